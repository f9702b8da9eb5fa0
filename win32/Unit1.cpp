// TForm1: builds the main window and wires its menu, timer and keys to the game.
#include "win32/Unit1.h"

#include "about/maker.h"
#include "main_window/main_form_layout.h"
#include "play/cell_geometry.h"
#include "win32/main_menu.h"
#include "win32/program_folder.h"
#include "win32/text.h"
#include "win32/tool_dialog.h"

#include <commctrl.h>

namespace {

// Turns window messages into calls on the game logic, and carries the logic's answers back to the
// menu and the game timer. A message enters at WindowProc, which finds the form stored in the
// window, and goes on to Message, Command or a monitor handler. Sizes and fonts here go through
// one shared scale_, so it is set before anything is laid out and again when the resolution
// changes. The constructor must finish first, as FormCreate, CreateDialogs and Show use the
// platform, logic or window it makes.
constexpr wchar_t Form1Class[] = L"TForm1";
constexpr DWORD Form1Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr UINT_PTR Timer1 = 1;
// Wine on an X server without a virtual desktop sends no WM_DISPLAYCHANGE
// when another program plugs, unplugs or moves a monitor (xrandr): the
// program looks at the monitors itself, once a second.
constexpr UINT_PTR MonitorWatch = 2;
constexpr UINT MonitorWatchMs = 1000;

// The monitor's resolution for this window, once the program is per-monitor aware.
int DpiOf(HWND window)
{
    using GetDpiForWindowFn = UINT(WINAPI *)(HWND);
    // Looked up by name once, on the first call, because a direct import would stop the program
    // from starting on a system whose user32.dll lacks the function.
    static const auto getDpi = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    // A null window, as in the constructor's first call, takes the fallback below and gets the
    // resolution of the whole screen's device context.
    if (getDpi && window)
        return int(getDpi(window));
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

} // namespace

TForm1::TForm1(HWND applicationWindow) : applicationWindow_(applicationWindow)
{
    // The static initialiser registers the class once per process, however many forms are
    // constructed; a second registration under the same name would fail.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
        windowClass.lpszClassName = Form1Class;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    // No window exists yet to ask about, so the screen's resolution serves until the window is
    // made and its own can be read.
    scale_.setDpi(DpiOf(nullptr));
    const std::wstring webCaption = L"&" + win32::Wide(about::MakerDomain);
    MainMenu1 = win32::BuildMainMenu(webCaption.c_str());
    // The last argument hands this form to WindowProc, which receives it in WM_NCCREATE before
    // this call returns. The window takes over MainMenu1 and destroys it along with itself.
    window_ = CreateWindowExW(0, Form1Class, win32::Wide(play::Title).c_str(), Form1Style, 0, main_window::DockedTop,
                              100, 100, applicationWindow_, MainMenu1, GetModuleHandleW(nullptr), this);
    scale_.setDpi(DpiOf(window_));

    StatusBar1 = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window_, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    SendMessageW(StatusBar1, WM_SETFONT, reinterpret_cast<WPARAM>(win32::FormFont(scale_, 13, true)), FALSE);
    platform_ = std::make_unique<win32::Win32Platform>(window_, StatusBar1, scale_);
    main_window::View &view = *this;
    // Setting logic_ is what opens Message to traffic: until then WindowProc gives each message
    // default handling. It comes after platform_, which the logic is built on and which several
    // message handlers use without a check.
    logic_ = std::make_unique<main_window::Logic>(*platform_, view, scoreDisk_);
    LayOutStatusBar();
}

// Runs after every change of scale or status bar font. The steps depend on each other: the minimum
// height takes effect at the next WM_SIZE, and only then is the bar measured, since the control
// adds its borders to the height asked for.
void TForm1::LayOutStatusBar()
{
    SendMessageW(StatusBar1, SB_SETMINHEIGHT, WPARAM(scale_.toDevice(main_window::StatusBarHeight)), 0);
    SendMessageW(StatusBar1, WM_SIZE, 0, 0);
    // Each entry is the right edge of a part, not its width; -1 runs the second part to the end of
    // the bar.
    const int parts[] = {scale_.toDevice(main_window::ScorePanelWidth), -1};
    SendMessageW(StatusBar1, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    RECT bar{};
    GetWindowRect(StatusBar1, &bar);
    platform_->setStatusBarHeight(bar.bottom - bar.top);
}

bool TForm1::FormCreate()
{
    // Taken before the logic starts, so that a monitor change during start-up still differs from
    // this list and is caught by the first WatchMonitors.
    knownMonitors_ = platform_->monitors();
    if (!logic_->FormCreate())
        return false;
    SetTimer(window_, MonitorWatch, MonitorWatchMs, nullptr);
    return true;
}

void TForm1::CreateDialogs()
{
    FormAbout.Create(window_, scale_);
    FormAbout.webAddressClicked = [this] { platform_->openUrl(std::string("https://") + about::MakerDomain); };
    FormAbout.mailAddressClicked = [this] { platform_->openUrl(std::string("mailto:") + about::MakerMailbox); };
    // The table dialog keeps a reference into the logic's scores, so logic_ must outlive it. The
    // order of the members in the class sees to that, as they are destroyed in reverse.
    FormTable = std::make_unique<TFormTable>(logic_->scoreTable());
    FormTable->Create(window_, scale_);
    FormName.Create(window_, scale_);
    FormName.nameConfirmed = [this](const std::string &name) { logic_->ConfirmName(name); };
    platform_->setDialog(platform::Dialog::About, [this] { FormAbout.ShowModal(); });
    platform_->setDialog(platform::Dialog::Table, [this] { FormTable->ShowModal(); });
    platform_->setDialog(platform::Dialog::Name, [this] { FormName.ShowModal(); });
}

void TForm1::Show()
{
    // ShowWindow sends WM_SHOWWINDOW before it returns, so the logic's FormShow has already run
    // when the focus is set.
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(window_);
}

void TForm1::FormDestroy()
{
    KillTimer(window_, MonitorWatch);
    logic_->FormDestroy();
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // CreateWindowExW has not returned yet, so window_ is filled in here for any code that runs
    // during creation. Messages that come even before this one find no form and get default
    // handling.
    if (message == WM_NCCREATE) {
        auto *form = static_cast<TForm1 *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto *form = reinterpret_cast<TForm1 *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form && form->logic_ ? form->Message(message, wParam, lParam)
                                : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TForm1::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        Command(LOWORD(wParam));
        return 0;
    case WM_DRAWITEM:
        return platform_->drawCell(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam));
    case WM_KEYDOWN: // FormKeyDown
        if (wParam == VK_ESCAPE)
            logic_->Hide1Click();
        return 0;
    case WM_TIMER:
        if (wParam == Timer1)
            logic_->Timer1Timer();
        else if (wParam == MonitorWatch)
            WatchMonitors();
        return 0;
    case WM_SIZE:
        SendMessageW(StatusBar1, WM_SIZE, 0, 0);
        // The class has no redraw-on-resize style, so Windows would repaint only newly uncovered
        // strips and leave the old bevel edge standing in the middle.
        InvalidateRect(window_, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        PaintPanel1();
        return 0;
    case WM_SHOWWINDOW: // FormShow
        if (wParam)
            logic_->FormShow();
        // Breaks rather than returns, so that default handling still follows; hiding the window,
        // with wParam zero, does not reach the logic.
        break;
    case WM_DISPLAYCHANGE:
        ScreenChanged();
        return 0;
    case WM_DPICHANGED:
        DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
        return 0;
    case WM_CLOSE:
        // DestroyWindow sends WM_DESTROY, which runs FormDestroy and posts the quit message that
        // ends the loop in WinMain. The exit1 command takes the same path.
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        FormDestroy();
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Panel1: the lowered bevel around the board area, behind the cells.
void TForm1::PaintPanel1()
{
    PAINTSTRUCT paint{};
    // BeginPaint also marks the area as painted; without it Windows would keep sending WM_PAINT.
    HDC context = BeginPaint(window_, &paint);
    const int cellSize = logic_->gameState().cellSize;
    RECT area{0, 0, scale_.toDevice(play::BoardAreaWidth(cellSize)), scale_.toDevice(play::BoardAreaHeight(cellSize))};
    DrawEdge(context, &area, BDR_SUNKENOUTER, BF_RECT);
    EndPaint(window_, &paint);
}

void TForm1::Command(int id)
{
    using namespace win32;
    // A command picked from a drop-down menu: let the menu vanish from the
    // screen before a blocking animation starts.
    RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    switch (id) {
    case Hide1:
        logic_->Hide1Click();
        break;
    case new1:
        logic_->new1Click();
        break;
    case TableofScores1:
        logic_->TableofScores1Click();
        break;
    case exit1:
        DestroyWindow(window_);
        break;
    case small1:
        logic_->small1Click();
        break;
    case medium1:
        logic_->medium1Click();
        break;
    case large1:
        logic_->large1Click();
        break;
    case x11:
    case x21:
    case x31:
    case x41:
    case x51:
        // Relies on the five ids being consecutive and ascending: x11 gives 1, x31 gives 3 and x51
        // gives 5.
        logic_->SpeedClick(id - x11 + 1);
        break;
    case RightSide1:
    case LeftSide1:
        // Both side items make the same call, so the logic is not told which of them was picked.
        logic_->RightSide1Click();
        break;
    case Contents1:
    case Otherourproducts1:
        platform_->openUrl(win32::Utf8(win32::ProgramFolder()) + "readme.htm");
        break;
    case www1:
        platform_->openUrl(std::string("https://") + about::MakerDomain);
        break;
    case About1:
        logic_->About1Click();
        break;
    default:
        break;
    }
}

void TForm1::CheckItem(main_window::Item item, bool checked)
{
    // Unchecking a side item also takes the plain CheckMenuItem path below; only checking one uses
    // the radio call, whose range runs from RightSide1 to LeftSide1.
    const UINT command = UINT(win32::CommandOf(item));
    // The side items are radio items: checking one shows its bullet and
    // clears the other.
    if (checked && (item == main_window::Item::RightSide1 || item == main_window::Item::LeftSide1))
        CheckMenuRadioItem(MainMenu1, win32::RightSide1, win32::LeftSide1, command, MF_BYCOMMAND);
    else
        CheckMenuItem(MainMenu1, command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void TForm1::SetHideCaption(const std::string &caption)
{
    ModifyMenuW(MainMenu1, win32::Hide1, MF_BYCOMMAND | MF_STRING, win32::Hide1, win32::Wide(caption).c_str());
    // Replacing the item resets its state, so it is made the default again. A changed menu bar is
    // not redrawn until DrawMenuBar is called.
    SetMenuDefaultItem(MainMenu1, win32::Hide1, FALSE);
    DrawMenuBar(window_);
}

void TForm1::StartTimer(int milliseconds)
{
    // Calling this while the timer runs replaces it and restarts the wait with the new interval;
    // no second timer appears.
    SetTimer(window_, Timer1, UINT(milliseconds), nullptr);
}

void TForm1::StopTimer()
{
    KillTimer(window_, Timer1);
}

// The monitors changed: a shown window docks at its new edge, and a hidden
// one waits beyond it, so the window is never lost off the screen.
void TForm1::ScreenChanged()
{
    // Stored before the logic reacts, so that the next WatchMonitors finds no difference and does
    // not place the window a second time for the same change.
    knownMonitors_ = platform_->monitors();
    logic_->MonitorsChanged();
}

// The monitors changed without a word from the window system.
void TForm1::WatchMonitors()
{
    if (platform_->monitors() != knownMonitors_)
        ScreenChanged();
}

// The window moved to a monitor of another resolution: fonts and layout follow.
void TForm1::DpiChanged(int dpi, const RECT &suggested)
{
    // The new scale comes first because the font, the bar and the cells are all sized from it. The
    // cell size itself stays the same and is applied again only to recompute the layout.
    scale_.setDpi(dpi);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(StatusBar1, WM_SETFONT, reinterpret_cast<WPARAM>(win32::FormFont(scale_, 13, true)), FALSE);
    LayOutStatusBar();
    logic_->ApplyCellSize(logic_->gameState().cellSize);
}
