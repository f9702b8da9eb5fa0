// A damage object on the root window, reporting every rectangle drawn on the
// screen (not the ones drawn into a composited window's own pixmap).
#include "screen_redraw.h"

#include "connection.h"

#include <QCoreApplication>

#include <cstdlib>

namespace platform {

namespace {

// The extension answers only clients that told it which version they speak.
bool damageExtensionReady(xcb_connection_t *connection)
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!extension || !extension->present)
        return false;
    xcb_damage_query_version_reply_t *version = xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr);
    const bool ready = version != nullptr;
    std::free(version);
    return ready;
}

} // namespace

ScreenRedrawWatch::ScreenRedrawWatch(const QRect &area)
    : connection_(x11::connection())
    , area_(area)
{
    if (!connection_ || area.isEmpty() || !damageExtensionReady(connection_))
        return;
    const xcb_screen_t *screen = x11::screen(connection_);
    // Nothing is drawn beyond the screen.
    area_ &= QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    notifyEvent_ = xcb_get_extension_data(connection_, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    damage_ = xcb_generate_id(connection_);
    const xcb_void_cookie_t created =
        xcb_damage_create(connection_, damage_, screen->root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // The first report, sent as the damage object is made, is of the whole
    // root window as it stood then.
    countedFrom_ = static_cast<uint16_t>(created.sequence + 1);
    xcb_flush(connection_);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void ScreenRedrawWatch::startOverAfter(xcb_void_cookie_t request)
{
    drawn_ = QRegion();
    countedFrom_ = static_cast<uint16_t>(request.sequence);
}

ScreenRedrawWatch::~ScreenRedrawWatch()
{
    if (damage_ == XCB_NONE)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_damage_destroy(connection_, damage_);
    xcb_flush(connection_);
}

bool ScreenRedrawWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != notifyEvent_)
        return false;
    const auto *notify = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
    if (notify->damage != damage_)
        return false;
    // An event carries the low bits of the sequence number of the last
    // request of ours that the server had carried out when it was sent.
    const bool counted = static_cast<uint16_t>(notify->sequence - countedFrom_) < 0x8000;
    if (counted)
        drawn_ += QRect(notify->area.x, notify->area.y, notify->area.width, notify->area.height);
    return true;
}

} // namespace platform
