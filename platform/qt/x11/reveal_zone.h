// A strip at the screen edge that reports the pointer touching it, wherever
// the pointer comes from. Under XWayland the X server sees the pointer only
// over X11 windows, so over the desktop or a Wayland window the pointer's
// position can't be read; a window of our own over the strip sees it there.
#pragma once

#include "platform/platform.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QRect>

#include <xcb/xcb.h>

#include <functional>

namespace platform {

class RevealZoneWatch : public QAbstractNativeEventFilter {
public:
    RevealZoneWatch() = default;
    ~RevealZoneWatch() override;
    RevealZoneWatch(const RevealZoneWatch &) = delete;
    RevealZoneWatch &operator=(const RevealZoneWatch &) = delete;

    // Runs, from the event loop, when the pointer enters or moves in the strip.
    void setTouchedHandler(std::function<void()> touched) { touched_ = std::move(touched); }
    // Watches this strip of the screen (in device pixels); nothing stops
    // watching. Off X11 there is nothing to watch with.
    void watch(const std::optional<QRect> &zone);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void create();

    std::function<void()> touched_;
    QObject context_; // the touches are handed on from the event loop
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    xcb_colormap_t colormap_ = XCB_NONE;
};

} // namespace platform
