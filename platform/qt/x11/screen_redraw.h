// Tells when a compositing manager has drawn an area of the screen anew. Such
// a manager draws the screen into a window of its own, above all others; its
// drawing damages the root window's area, which the X server reports.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QRect>
#include <QRegion>

#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace platform {

class ScreenRedrawWatch : public QAbstractNativeEventFilter {
public:
    // Watches this area of the screen, in device pixels, from now on.
    explicit ScreenRedrawWatch(const QRect &area);
    ~ScreenRedrawWatch() override;
    ScreenRedrawWatch(const ScreenRedrawWatch &) = delete;
    ScreenRedrawWatch &operator=(const ScreenRedrawWatch &) = delete;

    // Whether the X server can report drawing at all; without it, nothing is
    // ever seen drawn.
    bool watching() const { return damage_ != XCB_NONE; }
    // Whether all of the area has been drawn since the watch began. The
    // reports come through the event loop.
    bool areaDrawn() const { return QRegion(area_).subtracted(drawn_).isEmpty(); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    xcb_connection_t *connection_ = nullptr;
    xcb_damage_damage_t damage_ = XCB_NONE;
    uint8_t notifyEvent_ = 0;
    bool awaitingFirstReport_ = true;
    QRect area_;
    QRegion drawn_;
};

} // namespace platform
