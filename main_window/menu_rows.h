// The main menu as every front end builds it: its items in order, with their
// captions, shortcuts and check marks at start.
#pragma once

#include <array>
#include <string_view>

namespace main_window {

enum class MenuKey { None, F1, F2 };
enum class MenuMark { None, Check, Radio };

struct MenuRow {
    // 0 on the menu bar, 1 in a drop-down, 2 in a drop-down's submenu. A row
    // followed by a deeper one opens a submenu of those.
    int depth;
    const char *name;
    // "-" for a separator; nothing for www1, which shows the maker's web
    // address, its first letter the accelerator.
    const char *caption;
    MenuKey key = MenuKey::None;
    MenuMark mark = MenuMark::None;
    bool checked = false;
};

inline constexpr std::array<MenuRow, 28> MenuRows{{
    {0, "Hide1", "Hi&de(Esc)"},
    {0, "file1", "&Game"},
    {1, "new1", "&New Game", MenuKey::F2},
    {1, "N4", "-"},
    {1, "TableofScores1", "&Table of Scores"},
    {1, "N3", "-"},
    {1, "exit1", "E&xit"},
    {0, "Options1", "Options"},
    {1, "size1", "&Size"},
    {2, "small1", "&Small", MenuKey::None, MenuMark::Check},
    {2, "medium1", "&Medium", MenuKey::None, MenuMark::Check, true},
    {2, "large1", "&Large", MenuKey::None, MenuMark::Check},
    {1, "Speed1", "Speed"},
    {2, "x11", "x1", MenuKey::None, MenuMark::Check},
    {2, "x21", "x2", MenuKey::None, MenuMark::Check},
    {2, "x31", "x3", MenuKey::None, MenuMark::Check, true},
    {2, "x41", "x4", MenuKey::None, MenuMark::Check},
    {2, "x51", "x5", MenuKey::None, MenuMark::Check},
    {1, "Orientation1", "Orientation"},
    {2, "RightSide1", "Right Side", MenuKey::None, MenuMark::Radio, true},
    {2, "LeftSide1", "Left Side", MenuKey::None, MenuMark::Radio},
    {0, "Help1", "&Help"},
    {1, "Contents1", "&Contents", MenuKey::F1},
    {1, "N1", "-"},
    {1, "www1", nullptr},
    {1, "Otherourproducts1", "&Other our products"},
    {1, "N2", "-"},
    {1, "About1", "&About"},
}};

constexpr bool OpensSubmenu(std::size_t row)
{
    return row + 1 < MenuRows.size() && MenuRows[row + 1].depth > MenuRows[row].depth;
}

constexpr bool IsSeparator(const MenuRow &row)
{
    return row.caption && std::string_view(row.caption) == "-";
}

// A command is a row that is neither a separator nor opens a submenu; this
// counts the commands before the named one.
constexpr int CommandIndex(std::string_view name)
{
    int index = 0;
    for (std::size_t row = 0; row < MenuRows.size(); ++row) {
        if (IsSeparator(MenuRows[row]) || OpensSubmenu(row))
            continue;
        if (std::string_view(MenuRows[row].name) == name)
            return index;
        ++index;
    }
    return -1;
}

} // namespace main_window
