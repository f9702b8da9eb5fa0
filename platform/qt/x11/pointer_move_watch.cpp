#include "pointer_move_watch.h"

#include "connection.h"

#include <QCoreApplication>
#include <QTimer>

#include <xcb/xinput.h>

#include <cstdlib>

namespace platform {

PointerMoveWatch::~PointerMoveWatch()
{
    if (support_ != Support::Yes || x11::connection() != connection_)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (watching_) {
        selectRawMotion(false, false);
        xcb_flush(connection_);
    }
}

// The first request is checked: a server that can't send raw motion says so
// once, and the program reads the pointer on every tick.
bool PointerMoveWatch::startFirstWatch()
{
    connection_ = x11::connection();
    if (!connection_)
        return false;
    // Qt has already asked the server for XInput, so this needs no round trip.
    const xcb_query_extension_reply_t *input = xcb_get_extension_data(connection_, &xcb_input_id);
    if (!input || !input->present)
        return false;
    inputOpcode_ = input->major_opcode;
    root_ = x11::screen(connection_)->root;
    if (!selectRawMotion(true, true))
        return false;
    QCoreApplication::instance()->installNativeEventFilter(this);
    watching_ = true;
    return true;
}

bool PointerMoveWatch::watchNextMove()
{
    if (support_ == Support::Unknown)
        support_ = startFirstWatch() ? Support::Yes : Support::No;
    if (support_ == Support::No)
        return false;
    if (!watching_) {
        selectRawMotion(true, false);
        xcb_flush(connection_);
        watching_ = true;
    }
    return true;
}

// Qt keeps its own XInput selection on the root window for all devices; this
// one is for the master devices, which the server keeps apart from it.
bool PointerMoveWatch::selectRawMotion(bool on, bool checked)
{
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, on ? uint32_t{XCB_INPUT_XI_EVENT_MASK_RAW_MOTION} : 0u};
    if (!checked) {
        xcb_input_xi_select_events(connection_, root_, 1, &selection.head);
        return true;
    }
    xcb_generic_error_t *error =
        xcb_request_check(connection_, xcb_input_xi_select_events_checked(connection_, root_, 1, &selection.head));
    const bool selected = error == nullptr;
    std::free(error);
    return selected;
}

bool PointerMoveWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_ge_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_GE_GENERIC || event->extension != inputOpcode_
        || event->event_type != XCB_INPUT_RAW_MOTION)
        return false;
    // The first move is enough: the rest of a burst is not asked for, though
    // those already on their way still come, and are passed over.
    if (watching_) {
        watching_ = false;
        selectRawMotion(false, false);
        xcb_flush(connection_);
        QTimer::singleShot(0, &context_, [this] {
            if (moved_)
                moved_();
        });
    }
    // Only this watch asks for raw motion.
    return true;
}

} // namespace platform
