/*
 * Pairs each sync request with the next ConfigureNotify of the same window, as native events pass
 * through the filter, and then asks that window's widget to paint.
 */
#include "sync_request_answer.h"

#include "connection.h"

#include <QCoreApplication>
#include <QWidget>

namespace platform {

SyncRequestAnswer::SyncRequestAnswer()
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return;
    const auto [protocols, syncRequest] = x11::atoms<2>(connection, {"WM_PROTOCOLS", "_NET_WM_SYNC_REQUEST"});
    protocols_ = protocols;
    syncRequest_ = syncRequest;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

SyncRequestAnswer::~SyncRequestAnswer()
{
    // Still XCB_ATOM_NONE where the constructor found no connection and so installed no filter.
    if (protocols_ != XCB_ATOM_NONE)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Qt handles each event after this filter has seen it: the paint asked for
// here comes after Qt has taken note of the ConfigureNotify.
bool SyncRequestAnswer::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client, as window managers' messages are; unmasked,
    // they would match no case.
    switch (event->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
        const auto *request = reinterpret_cast<const xcb_client_message_event_t *>(event);
        // WM_PROTOCOLS messages carry other protocols too; the first data word tells which.
        if (request->type == protocols_ && request->format == 32 && request->data.data32[0] == syncRequest_)
            awaitingConfigure_.insert(request->window);
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const xcb_window_t window = reinterpret_cast<const xcb_configure_notify_event_t *>(event)->window;
        // True only after a request, so ordinary moves and resizes cause no extra paint.
        if (awaitingConfigure_.remove(window)) {
            if (QWidget *widget = QWidget::find(static_cast<WId>(window)))
                widget->update();
        }
        break;
    }
    default:
        break;
    }
    // Qt must still see both events to answer the request itself.
    return false;
}

} // namespace platform
