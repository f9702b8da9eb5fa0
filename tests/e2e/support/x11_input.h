// Real keyboard and pointer input (xdotool, or the compositor under Wayland), as the X server delivers
// it to whichever window has the focus or lies under the pointer.
#pragma once

#include "x11_windows.h"

#include <QPoint>
#include <QStringList>

namespace e2e {

// Key names as xdotool knows them: "Escape", "F2", "alt+g", "Return".
// Each key is pressed and released in turn.
bool pressKeys(const QStringList &keys);
// Types the text key by key, as a person does, into the focused window.
bool typeText(const QString &text);

// Puts the pointer there at once: the X server moves it as a program asks
// (a warp), not as a device moves it.
bool moveMouse(QPoint screenPosition);
// Moves the pointer there as a mouse does, from where it stands: the X server
// reports the device's motion. Under Wayland the compositor moves it, from
// where the last move put it.
bool moveMouseLikeADevice(QPoint screenPosition);
// Button 1 is the left, 2 the middle and 3 the right mouse button.
bool mouseDown(int button = 1);
bool mouseUp(int button = 1);

// Raises the window and gives it the keyboard focus, waiting until it has it.
bool activateWindow(WindowId window);

} // namespace e2e
