// A small modal dialog with a tool-window frame, at its design position and
// client size, with controls placed in design pixels.
#pragma once

#include "win32/win32_platform.h"

#include <string>

namespace win32 {

// "MS Sans Serif" at a design height (negative: character height), scaled to the monitor.
HFONT FormFont(const DpiScale &scale, int height, bool bold = false, bool underline = false);

class ToolDialog {
public:
    ToolDialog(const wchar_t *caption, POINT designPosition, SIZE clientSize);
    virtual ~ToolDialog() = default;
    ToolDialog(const ToolDialog &) = delete;
    ToolDialog &operator=(const ToolDialog &) = delete;

    // Makes the hidden window and its controls, owned by the main window.
    void Create(HWND owner, const DpiScale &scale);
    // Shows the dialog and returns when it has been closed; the owner stays
    // disabled meanwhile, and its timer goes on ticking.
    void ShowModal();
    void Close();
    HWND window() const { return window_; }

protected:
    HWND AddControl(const wchar_t *windowClass, const std::wstring &text, DWORD style, RECT design, int id,
                    HFONT font, DWORD extendedStyle = 0);
    const DpiScale &scale() const { return *scale_; }
    // The button that Enter presses.
    void SetDefaultButton(int id) { defaultButton_ = id; }

    virtual void Build() = 0;
    virtual void FormShow() {}
    virtual void Command(int id, int code) = 0;
    // Colours of a label; nothing when the label keeps the dialog's own.
    virtual bool LabelColour(HWND, COLORREF &) { return false; }
    virtual void DrawItem(const DRAWITEMSTRUCT &) {}

private:
    static LRESULT CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);

    const wchar_t *caption_;
    POINT designPosition_;
    SIZE clientSize_;
    const DpiScale *scale_ = nullptr;
    HWND owner_ = nullptr;
    HWND window_ = nullptr;
    int defaultButton_ = 0;
    bool open_ = false;
};

} // namespace win32
