// Where a top-level window stands on the screen, whether it is mapped and
// has the keyboard focus, as the X server and the window manager report it.
#pragma once

#include "screen_area.h"

#include <xcb/xcb.h>

#include <optional>

namespace responsiveness {

struct WindowPlace {
    Area frame;  // the client area grown by the manager's frame (_NET_FRAME_EXTENTS)
    Area client; // the client area alone
};

std::optional<WindowPlace> placeOf(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window);
bool isMapped(xcb_connection_t *connection, xcb_window_t window);
bool hasFocus(xcb_connection_t *connection, xcb_window_t window);
// Asks the window manager to activate the window, as a pager does.
void askToActivate(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window);

} // namespace responsiveness
