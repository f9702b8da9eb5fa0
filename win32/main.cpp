// Entry point of the Windows program: one copy per session, then the forms and the message loop.
#include "win32/Unit1.h"
#include "win32/main_menu.h"

#include <windows.h>
#include <commctrl.h>

namespace {

constexpr wchar_t RunningCaption[] = L"Tamblor - WARNING!";
constexpr wchar_t RunningText[] = L"Tamblor is running already.\n\nTo restore the game window it is necessary\n"
                                  L"to bring the cursor of the mouse to the edge\nof the screen where the game is hidden.";

// Per-monitor aware, where the system knows of it: the program scales its
// layout itself rather than being stretched as a bitmap.
void DeclareDpiAwareness()
{
    using SetContextFn = BOOL(WINAPI *)(HANDLE);
    const auto setContext = reinterpret_cast<SetContextFn>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    const auto PerMonitorAwareV2 = reinterpret_cast<HANDLE>(INT_PTR(-4));
    if (!setContext || !setContext(PerMonitorAwareV2))
        SetProcessDPIAware();
}

// The application's own hidden window owns the main window; as a tool window
// it gives the program no taskbar button and no place in the task switcher.
HWND CreateApplicationWindow()
{
    WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TApplication";
    RegisterClassExW(&windowClass);
    return CreateWindowExW(WS_EX_TOOLWINDOW, L"TApplication", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    DeclareDpiAwareness();
    // Held for the whole run; the system releases it when the process ends.
    SetLastError(0);
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"TamblorOne");
    if (!mutex || GetLastError() != 0) {
        MessageBoxW(nullptr, RunningText, RunningCaption, MB_OK | MB_ICONWARNING);
        return 1;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    TForm1 Form1(CreateApplicationWindow());
    if (!Form1.FormCreate())
        return 0;
    Form1.CreateDialogs();
    Form1.Show();

    HACCEL shortcuts = win32::BuildShortcuts();
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!TranslateAcceleratorW(Form1.window(), shortcuts, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
