// The test's one xcb connection to the X server under test, and the top-level
// windows it shows, read straight from the server.
#pragma once

#include "x11_windows.h"

#include <QList>
#include <QRect>

#include <xcb/xcb.h>

namespace e2e {

// Opened on first use and kept for the whole test; xcb connections may be
// used from several threads. Null members when the server can't be reached.
struct XcbDisplay {
    xcb_connection_t *connection = nullptr;
    xcb_screen_t *screen = nullptr;
};
XcbDisplay xcbDisplay();

struct TopLevel {
    WindowId window = 0;
    QRect rect; // inside of the border, in screen pixels
};

// The root's children that are mapped and viewable, InputOutput, bottom of the
// stack first: what a rootless X server (Xwayland) hands to the compositor.
QList<TopLevel> viewableTopLevels();

// Whether the top-level window, or the window a manager framed in it, asks
// the compositor to show it fully transparent (_NET_WM_WINDOW_OPACITY 0).
bool withoutOpacity(WindowId topLevel);

} // namespace e2e
