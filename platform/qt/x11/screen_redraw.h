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
    // Whether all of the area has been drawn since the watch began, or since
    // it last started over. The reports come through the event loop.
    bool areaDrawn() const { return QRegion(area_).subtracted(drawn_).isEmpty(); }
    // Forgets what was drawn, and from now on counts only what the X server
    // reports after it has carried out this request of ours: drawing that
    // was under way as the request went out is left out.
    void startOverAfter(xcb_void_cookie_t request);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    xcb_connection_t *connection_ = nullptr;
    xcb_damage_damage_t damage_ = XCB_NONE;
    uint8_t notifyEvent_ = 0;
    // Reports are counted from the request of this sequence number on.
    uint16_t countedFrom_ = 0;
    QRect area_;
    QRegion drawn_;
};

} // namespace platform
