// The program's main window at its screen edge: where it docks, waiting for it there, its taskbar state, closing it.
#pragma once

#include "program_run.h"
#include "x11_windows.h"

#include <QPoint>

namespace e2e {

// The top of the docked window's frame, at either edge.
inline constexpr int DockedTop = 150;

// Where a window of this frame stands when docked at the right edge.
QPoint rightDocked(WindowId window);

// Starts the run; its main window once docked at the right edge, or 0.
WindowId startDocked(ProgramRun &run, int timeoutMs = 10000);

// The window asks to stay off the taskbar and the pager.
bool hasNoTaskbarEntry(WindowId window);

// Asks the window manager to close the window, which then sends it
// WM_DELETE_WINDOW just as its close box does.
bool requestClose(WindowId window);

} // namespace e2e
