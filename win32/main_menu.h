// The main window's menu bar: Hide on the bar itself, then Game, Options and Help.
#pragma once

#include "main_window/view.h"

#include <windows.h>

namespace win32 {

enum MenuCommand : int {
    Hide1 = 100,
    new1,
    TableofScores1,
    exit1,
    small1,
    medium1,
    large1,
    x11,
    x21,
    x31,
    x41,
    x51,
    RightSide1,
    LeftSide1,
    Contents1,
    www1,
    Otherourproducts1,
    About1,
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
