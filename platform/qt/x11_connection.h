// The X connection that Qt's xcb platform opened, and the few lookups every
// X11 helper of the platform layer needs.
#pragma once

#include <xcb/xcb.h>

namespace platform::x11 {

// Qt's connection to the X server; nothing off X11.
xcb_connection_t *connection();
// The first screen of the display, whose root the program's windows live on.
xcb_screen_t *screen(xcb_connection_t *connection);
xcb_atom_t atom(xcb_connection_t *connection, const char *name);
// Whether a compositing manager draws the screen (it owns _NET_WM_CM_S0).
bool compositorRuns(xcb_connection_t *connection);

} // namespace platform::x11
