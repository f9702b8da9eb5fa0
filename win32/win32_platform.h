// The platform layer over User32, GDI and Shell32: the main window, its cell
// buttons and status bar, boxes, the shell and the registry settings.
#pragma once

#include "platform/platform.h"

#include <windows.h>

#include <functional>
#include <map>
#include <vector>

namespace win32 {

// Layout is worked out in pixels at 96 dots per inch and scaled to the
// monitor's resolution here, at the edge, as the Qt build does.
class DpiScale {
public:
    void setDpi(int dpi) { dpi_ = dpi > 0 ? dpi : 96; }
    int dpi() const { return dpi_; }
    int toDevice(int logical) const { return MulDiv(logical, dpi_, 96); }
    int toLogical(int device) const { return MulDiv(device, 96, dpi_); }

private:
    int dpi_ = 96;
};

class Win32Platform : public platform::Platform {
public:
    Win32Platform(HWND window, HWND statusBar, DpiScale &scale);

    void setDialog(platform::Dialog dialog, std::function<void()> show) { dialogs_[dialog] = std::move(show); }
    // The height of the status bar below the board area, in device pixels.
    void setStatusBarHeight(int height) { statusBarHeight_ = height; }
    // WM_DRAWITEM of a cell button: its plain face, then its square.
    bool drawCell(const DRAWITEMSTRUCT &item);

    platform::ButtonId createCellButton(const platform::Rect &geometry) override;
    void placeCell(platform::ButtonId button, const platform::Rect &geometry) override;
    void updateCell(platform::ButtonId button) override;
    void paintSquare(platform::ButtonId button, platform::Colour colour) override;
    void showCell(platform::ButtonId button) override;
    void describeCell(platform::ButtonId button, const std::string &description) override;

    platform::Rect windowBounds() const override;
    void setWindowBounds(const platform::Rect &bounds) override;
    void setBoardAreaSize(int width, int height) override;
    void showWindow() override;
    void hideWindow() override;
    // SetWindowPos takes the window beyond the screen edge as it is, and a
    // window shown again takes input as soon as the slide is over.
    void beginWindowSlide() override {}
    void endWindowSlide() override;
    // The 300 ms timer reads the pointer; nothing else watches the edge.
    void watchRevealZone(const std::optional<platform::Rect> &) override {}
    bool watchNextPointerMove() override { return false; }
    void bringToForeground() override;
    void repaintWindow() override;
    void setStatusText(int panel, const std::string &text) override;
    platform::Point boardOrigin() const override;
    std::vector<platform::Monitor> monitors() const override;

    std::optional<platform::Point> cursorPos() const override;
    void sleep(int milliseconds) override;

    void messageBox(const platform::MessageBoxRequest &request) override;
    void showModal(platform::Dialog dialog) override;
    void openUrl(const std::string &url) override;

    std::optional<std::string> readSetting(const std::string &name) const override;
    void writeSetting(const std::string &name, const std::string &value) override;

private:
    struct Cell {
        HWND window;
        bool hasSquare = false;
        COLORREF square = 0;
    };
    static LRESULT CALLBACK CellProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR self);
    HBRUSH brushOf(COLORREF colour);

    HWND window_;
    HWND statusBar_;
    DpiScale &scale_;
    int statusBarHeight_ = 19;
    std::vector<Cell> cells_;
    // One solid brush per palette colour, made once and kept for the whole run.
    std::map<COLORREF, HBRUSH> brushes_;
    std::map<platform::Dialog, std::function<void()>> dialogs_;
};

} // namespace win32
