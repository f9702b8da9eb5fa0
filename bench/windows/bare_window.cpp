// The floor for the Windows program's start-up: a bare window of the same
// layout (menu bar, 64 buttons, a two-panel status bar) that does nothing.
#include <windows.h>
#include <commctrl.h>

#include <initializer_list>

namespace {

// Puts up one window with a menu bar, a grid of buttons and a status bar, then pumps messages
// until it is closed. Closing it leads to WM_DESTROY, whose quit message ends the loop in WinMain;
// all other messages get the system's default handling.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // Registers the status bar's class, which must exist before that control is created below.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);

    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_STRING, 100, L"Hi&de(Esc)");
    for (const wchar_t *caption : {L"&Game", L"Options", L"&Help"})
        AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), caption);
    // Created without WS_VISIBLE, so the children are in place before ShowWindow reveals it.
    HWND window = CreateWindowExW(0, L"BareWindow", L"Bare", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                                  1024 - 266, 150, 266, 324, nullptr, bar, instance, nullptr);
    // Eight to a row, 31 pixels apart: cell 9 is column 1, row 1, at (37, 37).
    for (int cell = 0; cell < 64; ++cell)
        CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE, (cell % 8) * 31 + 6, (cell / 8) * 31 + 6, 30, 30,
                        window, nullptr, instance, nullptr);
    HWND status = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window, nullptr,
                                  instance, nullptr);
    // Right edges of the panels; -1 runs the last one to the window's border.
    const int parts[] = {50, -1};
    SendMessageW(status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    ShowWindow(window, SW_SHOW);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
