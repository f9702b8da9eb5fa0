// The pointer of a GNOME Wayland session. X clients can't move it there (the
// X server only learns where it is while it is over an X11 window); mutter's
// remote-desktop interface on the session bus can.
#pragma once

#include <QPoint>

namespace e2e {

// True under a Wayland session, where the pointer must go through mutter.
bool pointerBelongsToWayland();

// Puts the pointer at a screen position: pushed into the top-left corner,
// where it stops, then moved by the position. False when mutter refused.
bool moveWaylandPointer(QPoint screenPosition);

// Button 1 is the left, 2 the middle and 3 the right mouse button.
bool pressWaylandButton(int button, bool pressed);

} // namespace e2e
