// Qt's pixels and the window system's device pixels, screen by screen. Qt
// keeps each screen's corner where the device pixels put it and scales the
// rest of the screen from there by the screen's own factor: on two monitors
// at 200 %, or at 100 and 200 %, one factor for the whole desktop is wrong
// on all but the first monitor.
#pragma once

#include <QPoint>
#include <QRect>

class QScreen;

namespace platform {

// A point goes by the screen it lies on, or else by the nearest one.
QPoint toDevicePixels(QPoint point);
// A rectangle goes by the screen of its top left corner.
QRect toDevicePixels(const QRect &rect);
QPoint fromDevicePixels(QPoint device);
// A screen's whole area in device pixels.
QRect deviceGeometry(const QScreen &screen);

} // namespace platform
