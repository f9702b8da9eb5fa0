/*
 * Converts points and rectangles between Qt's pixels and device pixels. Each conversion picks the
 * screen nearest the point, takes the offset from that screen's corner and scales only the offset
 * by its ratio. With no screen at all, coordinates pass through unchanged.
 */
#include "device_pixels.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// How far the point lies from the area: 0 inside it.
long long distanceSquared(QPoint point, const QRect &area)
{
    // QRect's right() and bottom() are the last pixels inside, so a point on the edge still counts
    // 0.
    const long long across = std::max({0, area.left() - point.x(), point.x() - area.right()});
    const long long down = std::max({0, area.top() - point.y(), point.y() - area.bottom()});
    return across * across + down * down;
}

// The screen whose area, as the getter gives it, lies nearest the point.
template <typename Area>
const QScreen *nearestScreen(QPoint point, Area area)
{
    const QScreen *nearest = QGuiApplication::primaryScreen();
    long long nearestDistance = std::numeric_limits<long long>::max();
    for (const QScreen *screen : QGuiApplication::screens()) {
        const long long distance = distanceSquared(point, area(*screen));
        if (distance < nearestDistance) {
            nearest = screen;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

// The corner is the same number in both.
QRect deviceGeometry(const QScreen &screen)
{
    return {screen.geometry().topLeft(), screen.geometry().size() * screen.devicePixelRatio()};
}

QPoint toDevicePixels(QPoint point)
{
    const QScreen *screen = nearestScreen(point, [](const QScreen &each) { return each.geometry(); });
    if (!screen)
        return point;
    const QPoint corner = screen->geometry().topLeft();
    // At ratio 2 with the corner at (1920, 0), the point (2020, 50) lies (100, 50) in and becomes
    // (2120, 100).
    return deviceGeometry(*screen).topLeft() + ((point - corner) * screen->devicePixelRatio());
}

QRect toDevicePixels(const QRect &rect)
{
    const QScreen *screen = nearestScreen(rect.topLeft(), [](const QScreen &each) { return each.geometry(); });
    const qreal ratio = screen ? screen->devicePixelRatio() : 1;
    return {toDevicePixels(rect.topLeft()), rect.size() * ratio};
}

QPoint fromDevicePixels(QPoint device)
{
    // The point is in device pixels, so it is matched against the screens' device areas; their Qt
    // areas, smaller at ratios above 1, could pick the wrong screen.
    const QScreen *screen = nearestScreen(device, deviceGeometry);
    if (!screen)
        return device;
    const QPoint corner = deviceGeometry(*screen).topLeft();
    return screen->geometry().topLeft() + ((device - corner) / screen->devicePixelRatio());
}

} // namespace platform
