#include "desktop_layout_watch.h"

#include "connection.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>
#include <utility>

namespace platform {

DesktopLayoutWatch::DesktopLayoutWatch(std::function<void()> changed) : changed_(std::move(changed))
{
    connection_ = x11::connection();
    if (!connection_)
        return;
    root_ = x11::screen(connection_)->root;
    desktopGeometry_ = x11::atom(connection_, "_NET_DESKTOP_GEOMETRY");
    workArea_ = x11::atom(connection_, "_NET_WORKAREA");
    // Added to what Qt already asks of the root window: a client has one
    // event mask per window, and a new one replaces the old.
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, root_), nullptr);
    const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DesktopLayoutWatch::~DesktopLayoutWatch()
{
    if (connection_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DesktopLayoutWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if (property->window == root_ && (property->atom == desktopGeometry_ || property->atom == workArea_))
        QTimer::singleShot(0, &context_, [this] { changed_(); });
    // Qt reads the work area from the same event.
    return false;
}

} // namespace platform
