// The main window's menu bar and its two shortcuts, built from the menu's rows.
#include "win32/main_menu.h"

#include "win32/text.h"

#include <string>
#include <vector>

namespace win32 {

using main_window::MenuKey;
using main_window::MenuRows;

namespace {

const wchar_t *KeyName(MenuKey key)
{
    return key == MenuKey::F1 ? L"F1" : L"F2";
}

WORD VirtualKey(MenuKey key)
{
    return key == MenuKey::F1 ? VK_F1 : VK_F2;
}

} // namespace

HMENU BuildMainMenu(const wchar_t *webCaption)
{
    using namespace main_window;
    // Where the rows of each depth go: the bar, a drop-down, its submenu.
    std::vector<HMENU> parents{CreateMenu()};
    for (std::size_t i = 0; i < MenuRows.size(); ++i) {
        const MenuRow &row = MenuRows[i];
        parents.resize(std::size_t(row.depth) + 1);
        HMENU parent = parents.back();
        if (IsSeparator(row)) {
            AppendMenuW(parent, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring caption = row.caption ? Wide(row.caption) : webCaption;
        if (OpensSubmenu(i)) {
            HMENU menu = CreatePopupMenu();
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(menu), caption.c_str());
            parents.push_back(menu);
            continue;
        }
        if (row.key != MenuKey::None)
            caption += std::wstring(L"\t") + KeyName(row.key);
        const UINT command = UINT(CommandId(row.name));
        const bool checkBox = row.mark == MenuMark::Check && row.checked;
        AppendMenuW(parent, MF_STRING | (checkBox ? MF_CHECKED : 0), command, caption.c_str());
        // A radio item shows a bullet, once it is checked as one.
        if (row.mark == MenuMark::Radio && row.checked)
            CheckMenuRadioItem(parent, command, command, command, MF_BYCOMMAND);
    }
    SetMenuDefaultItem(parents.front(), Hide1, FALSE);
    return parents.front();
}

HACCEL BuildShortcuts()
{
    std::vector<ACCEL> keys;
    for (const main_window::MenuRow &row : MenuRows) {
        if (row.key != MenuKey::None)
            keys.push_back({FVIRTKEY, VirtualKey(row.key), WORD(CommandId(row.name))});
    }
    return CreateAcceleratorTableW(keys.data(), int(keys.size()));
}

} // namespace win32
