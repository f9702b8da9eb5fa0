// TForm1, the main window: the board, its menu and status bar, docking, settings.
#pragma once

#include "main_window/logic.h"
#include "main_window/view.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"
#include "win32/Unit4.h"
#include "win32/score_disk.h"
#include "win32/win32_platform.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

// The Win32 front end of main_window::Logic: it makes the windows, turns
// their messages into the logic's calls and shows what the logic asks of its
// view.
class TForm1 : private main_window::View {
public:
    // Owned by the application's hidden tool window, so that it has no
    // taskbar button.
    explicit TForm1(HWND applicationWindow);

    // Settings, placement, cells, status bar and the table of scores. False
    // when the table of scores can't be read: the player has been told, and
    // the window must never be shown.
    bool FormCreate();
    // The three dialogs, made after the main window, hidden until they are needed.
    void CreateDialogs();
    void Show();
    HWND window() const { return window_; }

private:
    // What the logic shows through the form.
    void CheckItem(main_window::Item item, bool checked) override;
    void SetHideCaption(const std::string &caption) override;
    void StartTimer(int milliseconds) override;
    void StopTimer() override;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(int id);
    void FormDestroy();
    void LayOutStatusBar();
    void PaintPanel1();

    void ScreenChanged();
    void WatchMonitors();
    void DpiChanged(int dpi, const RECT &suggested);

    HWND applicationWindow_;
    HWND window_ = nullptr;
    HWND StatusBar1 = nullptr;
    HMENU MainMenu1 = nullptr;
    win32::DpiScale scale_;
    std::unique_ptr<win32::Win32Platform> platform_;
    win32::ScoreDisk scoreDisk_ = win32::ScoreDisk::ForThisProgram();
    std::unique_ptr<main_window::Logic> logic_;
    // The monitors the window was last placed for.
    std::vector<platform::Monitor> knownMonitors_;
    TFormAbout FormAbout;
    std::unique_ptr<TFormTable> FormTable;
    TFormName FormName;
};
