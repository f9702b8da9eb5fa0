// The main window's menu bar: Hide on the bar itself, then Game, Options and Help.
#pragma once

#include "main_window/menu_rows.h"
#include "main_window/view.h"

#include <windows.h>

namespace win32 {

// Each command's identifier, in the order of the menu's rows.
constexpr int CommandId(const char *name)
{
    return 100 + main_window::CommandIndex(name);
}

enum MenuCommand : int {
    Hide1 = CommandId("Hide1"),
    new1 = CommandId("new1"),
    TableofScores1 = CommandId("TableofScores1"),
    exit1 = CommandId("exit1"),
    small1 = CommandId("small1"),
    medium1 = CommandId("medium1"),
    large1 = CommandId("large1"),
    x11 = CommandId("x11"),
    x21 = CommandId("x21"),
    x31 = CommandId("x31"),
    x41 = CommandId("x41"),
    x51 = CommandId("x51"),
    RightSide1 = CommandId("RightSide1"),
    LeftSide1 = CommandId("LeftSide1"),
    Contents1 = CommandId("Contents1"),
    www1 = CommandId("www1"),
    Otherourproducts1 = CommandId("Otherourproducts1"),
    About1 = CommandId("About1"),
};

// The Options items run from small1 to LeftSide1 in the order the shared
// main window names them.
constexpr int CommandOf(main_window::Item item)
{
    return small1 + int(item);
}
static_assert(CommandOf(main_window::Item::x11) == x11 && CommandOf(main_window::Item::LeftSide1) == LeftSide1);

// The bar with medium, x3 and the right side checked, and Hide as its
// default item, which the bar shows in bold.
HMENU BuildMainMenu(const wchar_t *webCaption);
// F1 and F2.
HACCEL BuildShortcuts();

} // namespace win32
