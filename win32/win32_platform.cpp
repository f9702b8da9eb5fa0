// The platform layer's operations as direct User32, GDI and Shell32 calls.
#include "win32/win32_platform.h"

#include "play/cell_geometry.h"
#include "win32/registry_settings.h"
#include "win32/text.h"

#include <commctrl.h>
#include <shellapi.h>

namespace win32 {

// The scale is held by reference, so a new resolution set in the same object applies to later
// calls; the object must outlive the platform.
Win32Platform::Win32Platform(HWND window, HWND statusBar, DpiScale &scale)
    : window_(window)
    , statusBar_(statusBar)
    , scale_(scale)
{
}

platform::ButtonId Win32Platform::createCellButton(const platform::Rect &geometry)
{
    // The identifier is the button's index in cells_, and the control's identifier is 1000 more,
    // so the first cell is 0 here and 1000 in drawCell. Cells are never removed, which keeps the
    // numbers valid.
    const auto id = platform::ButtonId(cells_.size());
    HWND button = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_OWNERDRAW,
                                  scale_.toDevice(geometry.left), scale_.toDevice(geometry.top),
                                  scale_.toDevice(geometry.width), scale_.toDevice(geometry.height), window_,
                                  reinterpret_cast<HMENU>(INT_PTR(1000 + id)), GetModuleHandleW(nullptr), nullptr);
    SetWindowSubclass(button, CellProc, 0, reinterpret_cast<DWORD_PTR>(this));
    cells_.push_back({button});
    return id;
}

// The game reads the pointer itself when a button is pressed or released;
// Esc hides the window from a button that holds the focus, as from the form.
LRESULT CALLBACK Win32Platform::CellProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self)
{
    auto *platform = reinterpret_cast<Win32Platform *>(self);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // The game hears of a press before the button acts on it, but of a release only after the
        // button has handled it and let go of the mouse.
        platform->tell(&platform::PlatformEvents::cellPressed);
        // A double click is two presses to the game.
        return DefSubclassProc(window, WM_LBUTTONDOWN, wParam, lParam);
    case WM_LBUTTONUP: {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        platform->tell(&platform::PlatformEvents::cellReleased);
        return result;
    }
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            platform->tell(&platform::PlatformEvents::cellEscapePressed);
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// Looking up a new colour adds a null entry, which is filled at once. If the brush can't be made
// the entry stays null and the next call tries again.
HBRUSH Win32Platform::brushOf(COLORREF colour)
{
    HBRUSH &brush = brushes_[colour];
    if (!brush)
        brush = CreateSolidBrush(colour);
    return brush;
}

// Returns false for an item that is not one of the cells, with nothing drawn. Otherwise the whole
// face is painted first, pressed or raised, and the square goes over it, so the call needs nothing
// from an earlier painting.
bool Win32Platform::drawCell(const DRAWITEMSTRUCT &item)
{
    const int id = int(item.CtlID) - 1000;
    if (item.CtlType != ODT_BUTTON || id < 0 || id >= int(cells_.size()))
        return false;
    RECT face = item.rcItem;
    DrawFrameControl(item.hDC, &face, DFC_BUTTON,
                     DFCS_BUTTONPUSH | ((item.itemState & ODS_SELECTED) ? DFCS_PUSHED : 0));
    const Cell &cell = cells_[std::size_t(id)];
    if (cell.hasSquare) {
        // The square is worked out from the button's real size in device pixels, so it isn't
        // scaled again. It comes as a position and size, while FillRect wants edges: left 5 and
        // width 20 give a right edge of 25.
        const platform::Rect square = play::SquareInside(item.rcItem.right - item.rcItem.left,
                                                         item.rcItem.bottom - item.rcItem.top);
        const RECT area{square.left, square.top, square.left + square.width, square.top + square.height};
        FillRect(item.hDC, &area, brushOf(cell.square));
    }
    return true;
}

// Raises the button above its siblings, so a cell moved across others stays in front, and shows it
// if it was hidden. The window isn't activated. As in the other cell methods, an unknown
// identifier makes at() throw.
void Win32Platform::placeCell(platform::ButtonId button, const platform::Rect &geometry)
{
    SetWindowPos(cells_.at(std::size_t(button)).window, HWND_TOP, scale_.toDevice(geometry.left),
                 scale_.toDevice(geometry.top), scale_.toDevice(geometry.width), scale_.toDevice(geometry.height),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

// Paints whatever part of the button is already invalid at once instead of waiting for the message
// loop; with nothing invalid it does nothing.
void Win32Platform::updateCell(platform::ButtonId button)
{
    UpdateWindow(cells_.at(std::size_t(button)).window);
}

void Win32Platform::paintSquare(platform::ButtonId button, platform::Colour colour)
{
    Cell &cell = cells_.at(std::size_t(button));
    const COLORREF square = RGB(colour.red, colour.green, colour.blue);
    // The button paints its square itself whenever it repaints, so only a
    // new colour needs a repaint.
    if (cell.hasSquare && cell.square == square)
        return;
    // Black is also 0, the initial value of square, so this flag is what tells a black square from
    // none at all.
    cell.hasSquare = true;
    cell.square = square;
    // The background isn't erased because drawCell covers the whole face, which avoids flicker.
    // UpdateWindow then paints before returning, so the new colour is visible even if the caller
    // goes on to sleep.
    InvalidateRect(cell.window, nullptr, FALSE);
    UpdateWindow(cell.window);
}

void Win32Platform::showCell(platform::ButtonId button)
{
    // SW_SHOWNA shows the button without activating it.
    ShowWindow(cells_.at(std::size_t(button)).window, SW_SHOWNA);
}

// An owner-drawn button shows no text: its text is what assistive technology reads.
void Win32Platform::describeCell(platform::ButtonId button, const std::string &description)
{
    SetWindowTextW(cells_.at(std::size_t(button)).window, Wide(description).c_str());
}

// Position and size are each rounded to logical pixels, so away from 96 dots per inch the values
// can differ slightly from those given to setWindowBounds.
platform::Rect Win32Platform::windowBounds() const
{
    RECT frame{};
    GetWindowRect(window_, &frame);
    return {scale_.toLogical(frame.left), scale_.toLogical(frame.top), scale_.toLogical(frame.right - frame.left),
            scale_.toLogical(frame.bottom - frame.top)};
}

void Win32Platform::setWindowBounds(const platform::Rect &bounds)
{
    SetWindowPos(window_, nullptr, scale_.toDevice(bounds.left), scale_.toDevice(bounds.top),
                 scale_.toDevice(bounds.width), scale_.toDevice(bounds.height), SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Platform::setBoardAreaSize(int width, int height)
{
    // The status bar's height is already in device pixels and is added after scaling: a board of
    // 400 by 300 at 144 dots per inch with a bar of 19 needs a client area of 600 by 469.
    RECT frame{0, 0, scale_.toDevice(width), scale_.toDevice(height) + statusBarHeight_};
    // The frame is computed from the window's current styles, and TRUE adds room for a menu bar of
    // one row.
    AdjustWindowRectEx(&frame, DWORD(GetWindowLongPtrW(window_, GWL_STYLE)), TRUE,
                       DWORD(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Platform::showWindow()
{
    ShowWindow(window_, SW_SHOW);
}

void Win32Platform::hideWindow()
{
    ShowWindow(window_, SW_HIDE);
}

void Win32Platform::endWindowSlide()
{
    // A slide that ended with the window hidden hands nothing over, so the game is told only while
    // the window is visible.
    if (IsWindowVisible(window_))
        tell(&platform::PlatformEvents::windowHandedOver);
}

void Win32Platform::bringToForeground()
{
    SetForegroundWindow(window_);
}

void Win32Platform::repaintWindow()
{
    // Without RDW_INVALIDATE this paints only what is already invalid, in the window and its child
    // buttons, and does so before returning.
    RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    UpdateWindow(statusBar_);
}

void Win32Platform::setStatusText(int panel, const std::string &text)
{
    // SendMessageW returns only when the status bar has handled the text, so the temporary wide
    // string lives long enough.
    SendMessageW(statusBar_, SB_SETTEXTW, WPARAM(panel), reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

// The screen position of the client area's top left corner, below the caption and menu, in the
// same logical pixels as cursorPos, so the two can be subtracted.
platform::Point Win32Platform::boardOrigin() const
{
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    return {scale_.toLogical(origin.x), scale_.toLogical(origin.y)};
}

namespace {

// Carries the scale into the enumeration callback, which gets a single LPARAM, and collects the
// results.
struct MonitorList {
    const DpiScale &scale;
    std::vector<platform::Monitor> monitors;

    // Edges are scaled, not sizes: neighbouring monitors still meet.
    platform::Rect logical(const RECT &rect) const
    {
        // At 144 dots per inch, device edges 0, 1280 and 2560 become 0, 853 and 1707, so the
        // second monitor is 854 wide. Scaling its width alone would give 853 and leave a gap at
        // the right.
        const int left = scale.toLogical(rect.left);
        const int top = scale.toLogical(rect.top);
        return {left, top, scale.toLogical(rect.right) - left, scale.toLogical(rect.bottom) - top};
    }
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list)
{
    auto &monitors = *reinterpret_cast<MonitorList *>(list);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    // TRUE continues the enumeration, so a monitor that can't be queried is merely left out.
    if (!GetMonitorInfoW(monitor, &info))
        return TRUE;
    const platform::Monitor found{monitors.logical(info.rcMonitor), monitors.logical(info.rcWork)};
    // The primary monitor is put at the front; the others keep the order in which the system lists
    // them.
    if (info.dwFlags & MONITORINFOF_PRIMARY)
        monitors.monitors.insert(monitors.monitors.begin(), found);
    else
        monitors.monitors.push_back(found);
    return TRUE;
}

} // namespace

// Each monitor with its work area, which the taskbar and docked bars leave.
std::vector<platform::Monitor> Win32Platform::monitors() const
{
    MonitorList list{scale_, {}};
    // The enumeration finishes before the call returns, so handing the callback a pointer to a
    // local is sound.
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&list));
    return list.monitors;
}

std::optional<platform::Point> Win32Platform::cursorPos() const
{
    POINT pointer{};
    // The position can be unavailable, for instance while another desktop has the input, and then
    // the caller gets nothing rather than a false 0, 0.
    if (!GetCursorPos(&pointer))
        return std::nullopt;
    return platform::Point{scale_.toLogical(pointer.x), scale_.toLogical(pointer.y)};
}

// Blocks the calling thread, so its windows handle no posted messages meanwhile and anything to be
// seen must be painted beforehand. The value must not be negative: -1 becomes INFINITE.
void Win32Platform::sleep(int milliseconds)
{
    Sleep(DWORD(milliseconds));
}

void Win32Platform::messageBox(const platform::MessageBoxRequest &request)
{
    const UINT icon = request.icon == platform::BoxIcon::Warning ? MB_ICONWARNING : 0;
    // Without an owner the box doesn't disable the main window. Either way the call returns only
    // when the box is closed.
    MessageBoxW(request.ownedByMainWindow ? window_ : nullptr, Wide(request.text).c_str(),
                Wide(request.caption).c_str(), MB_OK | icon);
}

void Win32Platform::showModal(platform::Dialog dialog)
{
    // A dialog for which setDialog has registered nothing is silently passed over.
    const auto found = dialogs_.find(dialog);
    if (found != dialogs_.end())
        found->second();
}

// The help page opens in a normal window; the browser or mail program that an
// address starts decides for itself how it shows.
void Win32Platform::openUrl(const std::string &url)
{
    // Searching backwards from position 0 can match only at the start, so this is a prefix test,
    // and "http" covers https as well.
    const bool address = url.rfind("http", 0) == 0 || url.rfind("mailto:", 0) == 0;
    ShellExecuteW(nullptr, L"open", Wide(url).c_str(), nullptr, nullptr, address ? SW_HIDE : SW_SHOWNORMAL);
}

std::optional<std::string> Win32Platform::readSetting(const std::string &name) const
{
    return ReadRegistrySetting(name);
}

void Win32Platform::writeSetting(const std::string &name, const std::string &value)
{
    WriteRegistrySetting(name, value);
}

} // namespace win32
