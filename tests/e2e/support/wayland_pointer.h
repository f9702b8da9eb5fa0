// The pointer of a Wayland session. X clients can't move it there (the X
// server only learns where it is while it is over an X11 window); the
// compositor can, each in its own way: mutter through its remote-desktop
// interface on the session bus, kwin through its fake-input protocol.
#pragma once

#include <QPoint>

namespace e2e {

// True under a Wayland session, where the pointer must go through the compositor.
bool pointerBelongsToWayland();

// Puts the pointer at a screen position. False when the compositor refused.
bool moveWaylandPointer(QPoint screenPosition);

// Moves the pointer there from where the last move left it, in one motion
// of the device; false when no move placed it before.
bool moveWaylandPointerLikeADevice(QPoint screenPosition);

// Button 1 is the left, 2 the middle and 3 the right mouse button.
bool pressWaylandButton(int button, bool pressed);

} // namespace e2e
