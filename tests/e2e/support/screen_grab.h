// Screenshots straight from the X server, a few milliseconds each: fast
// enough to poll the screen while the program plays a move.
#pragma once

#include "screenshot.h"

#include <QList>
#include <QRect>

#include <functional>

namespace e2e {

// The root window's pixels in this area (the whole screen when the area is
// null); a null shot when the server can't be read.
Screenshot grabScreen(const QRect &area = QRect());

// Some rows of the screen between x = left and left + width, one image row
// each, read in one go: much faster than the whole area, so that a slide's
// frames, a few milliseconds each, are not missed. Null when unreadable.
QImage grabScreenRows(int left, int width, const QList<int> &rows);

// Grabs the area until a shot satisfies the test, and returns that shot; a
// null shot when none did within timeoutMs.
Screenshot grabUntil(const QRect &area, const std::function<bool(const Screenshot &)> &test, int timeoutMs);

// Grabs the area until it has shown the same pixels for stillMs.
Screenshot grabUntilStill(const QRect &area, int stillMs, int timeoutMs);

} // namespace e2e
