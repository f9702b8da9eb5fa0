// The dialogs' window class, their controls and their modal message loop.
#include "win32/tool_dialog.h"

namespace win32 {

namespace {

constexpr wchar_t DialogClass[] = L"TamblorToolDialog";
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD DialogExStyle = WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

} // namespace

// Each call makes a new GDI font that belongs to the caller: WM_SETFONT doesn't hand ownership to
// the control, and the font must outlive the controls that use it.
HFONT FormFont(const DpiScale &scale, int height, bool bold, bool underline)
{
    return CreateFontW(-scale.toDevice(height), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, underline, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
}

ToolDialog::ToolDialog(const wchar_t *caption, POINT designPosition, SIZE clientSize)
    : caption_(caption)
    , designPosition_(designPosition)
    , clientSize_(clientSize)
{
}

// The window is made without WS_VISIBLE and stays hidden until ShowModal. Build comes last because
// AddControl needs both window_ and scale_. Only a pointer to the scale is kept, so the scale must
// outlive the dialog.
void ToolDialog::Create(HWND owner, const DpiScale &scale)
{
    // The static initialiser runs once, so the window class is registered a single time however
    // many dialogs are created.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DialogProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = DialogClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    scale_ = &scale;
    owner_ = owner;
    // The scaled size is that of the client area. AdjustWindowRectEx moves the edges outward, left
    // and top below zero, so the outer size is taken as the differences of the edges.
    RECT frame{0, 0, scale.toDevice(clientSize_.cx), scale.toDevice(clientSize_.cy)};
    AdjustWindowRectEx(&frame, DialogStyle, FALSE, DialogExStyle);
    window_ = CreateWindowExW(DialogExStyle, DialogClass, caption_, DialogStyle, scale.toDevice(designPosition_.x),
                              scale.toDevice(designPosition_.y), frame.right - frame.left, frame.bottom - frame.top,
                              owner, nullptr, GetModuleHandleW(nullptr), this);
    Build();
}

// The right and bottom of the design rectangle hold a width and a height, not edges: {10, 20, 75,
// 25} is a control 75 wide and 25 high at 10, 20.
HWND ToolDialog::AddControl(const wchar_t *windowClass, const std::wstring &text, DWORD style, RECT design, int id,
                            HFONT font, DWORD extendedStyle)
{
    const DpiScale &s = *scale_;
    // For a child window the menu argument carries the control's identifier, which comes back in
    // WM_COMMAND and reaches Command.
    HWND control = CreateWindowExW(extendedStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                                   s.toDevice(design.left), s.toDevice(design.top), s.toDevice(design.right),
                                   s.toDevice(design.bottom), window_, reinterpret_cast<HMENU>(INT_PTR(id)),
                                   GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// Runs its own message loop until Close clears open_. Messages for other windows are dispatched
// here too, which keeps the disabled owner painting. The dialog is hidden afterwards, not
// destroyed, so it can be shown again.
void ToolDialog::ShowModal()
{
    EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    FormShow();
    open_ = true;
    MSG message{};
    bool quit = false;
    while (open_) {
        // GetMessageW returns 0 for WM_QUIT and -1 for an error; both end the loop.
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            quit = true;
            break;
        }
        // IsDialogMessageW handles Tab, Enter and Esc for the controls; a message it has processed
        // must not be dispatched a second time.
        if (!IsDialogMessageW(window_, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    open_ = false;
    // The owner is enabled before the dialog goes, so that it, and not some
    // other program, becomes the active window.
    EnableWindow(owner_, TRUE);
    ShowWindow(window_, SW_HIDE);
    // This loop has taken WM_QUIT off the queue, so it is posted again with its exit code for the
    // loop that called ShowModal.
    if (quit)
        PostQuitMessage(int(message.wParam));
}

// Only clears the flag: ShowModal leaves its loop once the message being handled is finished.
void ToolDialog::Close()
{
    open_ = false;
}

// Finds the object through the window's user data. Messages that arrive before WM_NCCREATE find
// none and go to the default procedure.
LRESULT CALLBACK ToolDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *dialog = static_cast<ToolDialog *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        // CreateWindowExW has not returned yet, but Message already needs the handle for the
        // remaining creation messages.
        dialog->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(dialog));
    }
    auto *dialog = reinterpret_cast<ToolDialog *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return dialog ? dialog->Message(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT ToolDialog::Message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // Returning without the default handling keeps the system from destroying the window,
        // which would make it useless for a later ShowModal.
        Close();
        return 0;
    case WM_COMMAND:
        // Esc asks for IDCANCEL: the dialogs have no cancel button, so it does nothing.
        if (LOWORD(wParam) != IDCANCEL)
            Command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    // IsDialogMessageW asks this when Enter is pressed. Zero means that no default button is
    // named.
    case DM_GETDEFID:
        return defaultButton_ ? MAKELRESULT(defaultButton_, DC_HASDEFID) : 0;
    case WM_CTLCOLORSTATIC: {
        HDC context = reinterpret_cast<HDC>(wParam);
        COLORREF colour = 0;
        // Transparent text lets the brush returned below show behind the letters. That brush
        // belongs to the system and must not be deleted.
        SetBkMode(context, TRANSPARENT);
        if (LabelColour(reinterpret_cast<HWND>(lParam), colour))
            SetTextColor(context, colour);
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DRAWITEM:
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam));
        return TRUE;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

} // namespace win32
