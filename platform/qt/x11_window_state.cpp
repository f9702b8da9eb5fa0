// EWMH state, frame and position of the main window through xcb, which Qt's X11 support already uses.
#include "x11_window_state.h"
#include "x11_connection.h"

#include <QWidget>

#include <array>
#include <cstdlib>

namespace platform {

void skipTaskbarAndPager(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window)
        return;
    const auto windowId = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t wmState = x11::atom(connection, "_NET_WM_STATE");
    const std::array<xcb_atom_t, 2> states{x11::atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                           x11::atom(connection, "_NET_WM_STATE_SKIP_PAGER")};

    // A window that is not mapped yet is read at map time from its property;
    // a mapped one takes a client message to the root window.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, windowId, wmState, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());

    xcb_screen_t *screen = x11::screen(connection);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = windowId;
    message.type = wmState;
    message.data.data32[0] = 1; // _NET_WM_STATE_ADD
    message.data.data32[1] = states[0];
    message.data.data32[2] = states[1];
    message.data.data32[3] = 1; // a normal application asks
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

std::optional<FrameExtents> frameExtents(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto cookie = xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()),
                                         x11::atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<FrameExtents> extents;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4 * 4) {
        // The window manager counts device pixels; the program places its
        // window in Qt's device-independent ones.
        const auto *value = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        const qreal ratio = window->devicePixelRatio();
        const auto logical = [ratio](uint32_t pixels) { return qRound(pixels / ratio); };
        extents = FrameExtents{logical(value[0]), logical(value[1]), logical(value[2]), logical(value[3])};
    }
    std::free(reply);
    return extents;
}

std::optional<Point> clientPosition(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window || !window->isVisible() || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto cookie = xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window->winId()),
                                                  x11::screen(connection)->root, 0, 0);
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    const qreal ratio = window->devicePixelRatio();
    const Point position{qRound(reply->dst_x / ratio), qRound(reply->dst_y / ratio)};
    std::free(reply);
    return position;
}

void requestClientPosition(QWidget *window, Point position)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window)
        return;
    const qreal ratio = window->devicePixelRatio();
    const uint32_t devicePosition[] = {static_cast<uint32_t>(qRound(position.x * ratio)),
                                       static_cast<uint32_t>(qRound(position.y * ratio))};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, devicePosition);
    xcb_flush(connection);
}

void flushWindowSystem()
{
    if (xcb_connection_t *connection = x11::connection())
        xcb_flush(connection);
}

} // namespace platform
