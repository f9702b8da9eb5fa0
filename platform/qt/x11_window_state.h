// Keeps a top-level window out of the taskbar and the pager on X11.
#pragma once

class QWidget;

namespace platform {

// Asks the window manager for _NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER. A
// hide clears them, so this is asked again after every show. Does nothing
// off X11.
void skipTaskbarAndPager(QWidget *window);

// Sends the requests made so far to the X server, so that a window moved or
// painted inside a blocking loop reaches the screen at once.
void flushWindowSystem();

} // namespace platform
