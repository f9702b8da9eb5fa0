// EWMH state requests through xcb, which Qt's X11 support already uses.
#include "x11_window_state.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// All names are asked for before the first answer is awaited: one round trip
// to the X server, however many atoms.
template <std::size_t Count>
std::array<xcb_atom_t, Count> atoms(xcb_connection_t *connection, const std::array<const char *, Count> &names)
{
    std::array<xcb_intern_atom_cookie_t, Count> cookies{};
    for (std::size_t i = 0; i < Count; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, Count> result{};
    for (std::size_t i = 0; i < Count; ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        result[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
    }
    return result;
}

// Read on every frame of a slide: the name is asked for once per connection.
xcb_atom_t frameExtentsAtom(xcb_connection_t *connection)
{
    static xcb_connection_t *askedOn = nullptr;
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (askedOn != connection) {
        atom = atoms<1>(connection, {"_NET_FRAME_EXTENTS"})[0];
        askedOn = connection;
    }
    return atom;
}

} // namespace

void skipTaskbarAndPager(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window)
        return;
    const auto windowId = static_cast<xcb_window_t>(window->winId());
    const auto [wmState, skipTaskbar, skipPager] =
        atoms<3>(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    const std::array<xcb_atom_t, 2> states{skipTaskbar, skipPager};

    // A window that is not mapped yet is read at map time from its property;
    // a mapped one takes a client message to the root window.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, windowId, wmState, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());

    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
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
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto cookie = xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()),
                                         frameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0, 4);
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

void flushWindowSystem()
{
    if (xcb_connection_t *connection = x11Connection())
        xcb_flush(connection);
}

} // namespace platform
