// Screenshots straight from the X server, a few milliseconds each: fast
// enough to poll the screen while the program plays a move.
#pragma once

#include "screenshot.h"

#include <QRect>

#include <functional>

namespace e2e {

// The root window's pixels in this area (the whole screen when the area is
// null); a null shot when the server can't be read.
Screenshot grabScreen(const QRect &area = QRect());

// Grabs the area until a shot satisfies the test, and returns that shot; a
// null shot when none did within timeoutMs.
Screenshot grabUntil(const QRect &area, const std::function<bool(const Screenshot &)> &test, int timeoutMs);

// Grabs the area until it has shown the same pixels for stillMs.
Screenshot grabUntilStill(const QRect &area, int stillMs, int timeoutMs);

} // namespace e2e
