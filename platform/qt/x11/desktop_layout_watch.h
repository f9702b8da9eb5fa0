// Tells when the window manager has taken in a new layout of the monitors: it
// announces the desktop's size (_NET_DESKTOP_GEOMETRY) and work area
// (_NET_WORKAREA) on the root window once it has. Qt reports new monitors as
// soon as the X server does, and a manager that still holds the old layout
// then keeps a window placed for the new one within the old (kwin did).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <xcb/xcb.h>

#include <functional>

namespace platform {

class DesktopLayoutWatch : public QAbstractNativeEventFilter {
public:
    // Runs changed from the event loop after each announcement; off X11, never.
    explicit DesktopLayoutWatch(std::function<void()> changed);
    ~DesktopLayoutWatch() override;
    DesktopLayoutWatch(const DesktopLayoutWatch &) = delete;
    DesktopLayoutWatch &operator=(const DesktopLayoutWatch &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    std::function<void()> changed_;
    QObject context_; // the change is handed on from the event loop
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t desktopGeometry_ = XCB_NONE;
    xcb_atom_t workArea_ = XCB_NONE;
};

} // namespace platform
