// The X connection that Qt's xcb platform opened, and the few lookups every
// X11 helper of the platform layer needs.
#pragma once

#include "platform/platform.h"

#include <QString>

#include <xcb/xcb.h>

#include <array>
#include <cstddef>
#include <optional>

namespace platform::x11 {

// Qt's connection to the X server; nothing off X11.
xcb_connection_t *connection();
// The first screen of the display, whose root the program's windows live on.
xcb_screen_t *screen(xcb_connection_t *connection);
xcb_atom_t atom(xcb_connection_t *connection, const char *name);

// The atoms of these names, `count` of them, into `result`. An atom stays
// what it is while the server runs: each name is asked for once per
// connection, and all the names not yet known are asked for before the first
// answer is awaited (one round trip to the X server, however many atoms).
void internAtoms(xcb_connection_t *connection, const char *const *names, xcb_atom_t *result, std::size_t count);

template <std::size_t Count>
std::array<xcb_atom_t, Count> atoms(xcb_connection_t *connection, const std::array<const char *, Count> &names)
{
    std::array<xcb_atom_t, Count> result{};
    internAtoms(connection, names.data(), result.data(), Count);
    return result;
}
// Where a window's top-left corner stands on the screen, in device pixels.
std::optional<Point> rootPosition(xcb_connection_t *connection, xcb_window_t window);
enum class Compositor {
    None,
    // A compositing manager, owner of _NET_WM_CM_S0, draws the screen into
    // a window of its own: what it draws is seen on the root window.
    XManager,
    // The Wayland compositor of an XWayland server draws the screen out of
    // the X server's sight.
    Wayland,
};
// Who draws the screen.
Compositor compositor(xcb_connection_t *connection);
// The name the window manager announces (EWMH), empty where none does.
QString windowManagerName(xcb_connection_t *connection);

} // namespace platform::x11
