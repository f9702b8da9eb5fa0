// The program's main window at its screen edge: where it docks, waiting for it there, its taskbar state, closing it.
#pragma once

#include "program_run.h"
#include "slide_observer.h"
#include "x11_windows.h"

#include <QPoint>
#include <QRect>
#include <QString>

namespace e2e {

// The top of the docked window's frame, at either edge.
inline constexpr int DockedTop = 150;

// Where a window of this frame stands when docked at the right edge.
QPoint rightDocked(WindowId window);

// Starts the run; its main window once docked at the right edge, or 0.
WindowId startDocked(ProgramRun &run, int timeoutMs = 10000);

// The window asks to stay off the taskbar and the pager.
bool hasNoTaskbarEntry(WindowId window);

// The program's settings, written into its home before it starts: the side
// it docks at, the cell size (0 to 3) and the animations' speed (1 to 5).
void storeDockSettings(const ProgramHome &home, DockSide side, int sizeCode, int speed);

// The run's main window that the manager manages (a window of the program
// under its title that it doesn't manage is something else), or 0.
WindowId managedMainWindow(const ProgramRun &run);
// Waits for the run's main window, and for the manager to manage it; 0 when
// it doesn't within timeoutMs.
WindowId waitForManagedMainWindow(ProgramRun &run, int timeoutMs = 5000);

// "266x302+1014+150", as X geometries are written, for comparisons that
// show both sides.
QString frameText(const QRect &frame);

// Asks the window manager to close the window, which then sends it
// WM_DELETE_WINDOW just as its close box does.
bool requestClose(WindowId window);

} // namespace e2e
