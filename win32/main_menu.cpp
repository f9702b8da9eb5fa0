// The main window's menu bar and its two shortcuts.
#include "win32/main_menu.h"

namespace win32 {

namespace {

HMENU Submenu(HMENU bar, const wchar_t *caption)
{
    HMENU menu = CreatePopupMenu();
    AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(menu), caption);
    return menu;
}

void Item(HMENU menu, int command, const wchar_t *caption, bool checked = false)
{
    AppendMenuW(menu, MF_STRING | (checked ? MF_CHECKED : 0), UINT_PTR(command), caption);
}

} // namespace

HMENU BuildMainMenu(const wchar_t *webCaption)
{
    HMENU bar = CreateMenu();
    Item(bar, Hide1, L"Hi&de(Esc)");
    SetMenuDefaultItem(bar, Hide1, FALSE);

    HMENU file1 = Submenu(bar, L"&Game");
    Item(file1, new1, L"&New Game\tF2");
    AppendMenuW(file1, MF_SEPARATOR, 0, nullptr);
    Item(file1, TableofScores1, L"&Table of Scores");
    AppendMenuW(file1, MF_SEPARATOR, 0, nullptr);
    Item(file1, exit1, L"E&xit");

    HMENU Options1 = Submenu(bar, L"Options");
    HMENU size1 = Submenu(Options1, L"&Size");
    Item(size1, small1, L"&Small");
    Item(size1, medium1, L"&Medium", true);
    Item(size1, large1, L"&Large");
    HMENU Speed1 = Submenu(Options1, L"Speed");
    const wchar_t *speeds[] = {L"x1", L"x2", L"x3", L"x4", L"x5"};
    for (int i = 0; i < 5; ++i)
        Item(Speed1, x11 + i, speeds[i], x11 + i == x31);
    HMENU Orientation1 = Submenu(Options1, L"Orientation");
    Item(Orientation1, RightSide1, L"Right Side");
    Item(Orientation1, LeftSide1, L"Left Side");
    CheckMenuRadioItem(Orientation1, RightSide1, LeftSide1, RightSide1, MF_BYCOMMAND);

    HMENU Help1 = Submenu(bar, L"&Help");
    Item(Help1, Contents1, L"&Contents\tF1");
    AppendMenuW(Help1, MF_SEPARATOR, 0, nullptr);
    Item(Help1, www1, webCaption);
    Item(Help1, Otherourproducts1, L"&Other our products");
    AppendMenuW(Help1, MF_SEPARATOR, 0, nullptr);
    Item(Help1, About1, L"&About");
    return bar;
}

HACCEL BuildShortcuts()
{
    ACCEL keys[] = {
        {FVIRTKEY, VK_F2, WORD(new1)},
        {FVIRTKEY, VK_F1, WORD(Contents1)},
    };
    return CreateAcceleratorTableW(keys, 2);
}

} // namespace win32
