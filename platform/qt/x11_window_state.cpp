// EWMH state, frame and position of the main window, and X11 events, through
// xcb, which Qt's X11 support already uses.
#include "x11_window_state.h"
#include "x11_connection.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdlib>

namespace platform {

namespace {

// Watches the X11 events for WM_DELETE_WINDOW sent to a window behind a modal dialog.
class CloseRequestFilter : public QObject, public QAbstractNativeEventFilter {
public:
    // Both atoms are looked up once here because the filter runs for every native event. The
    // window is the QObject parent, so the filter is deleted with it, and the destructor of
    // QAbstractNativeEventFilter takes it off the application.
    CloseRequestFilter(QWidget *window, xcb_connection_t *connection)
        : QObject(window)
        , window_(window)
        , protocols_(x11::atom(connection, "WM_PROTOCOLS"))
        , deleteWindow_(x11::atom(connection, "WM_DELETE_WINDOW"))
    {
        qGuiApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        // The type name is tested first, since message may be read as an xcb event only under that
        // name. Without a modal window the request is left to Qt, which then delivers it itself.
        if (eventType != "xcb_generic_event_t" || !window_ || !QGuiApplication::modalWindow())
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks events made with SendEvent, as a window manager's client messages are:
        // 33 arrives as 161, and 161 & 0x7f is 33 again.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
        // WM_PROTOCOLS messages carry other protocols as well, told apart by the first data word;
        // whatever isn't a delete request for this very window goes on to Qt.
        if (client->window != static_cast<xcb_window_t>(window_->winId()) || client->format != 32
            || client->type != protocols_ || client->data.data32[0] != deleteWindow_)
            return false;
        // Sent, not posted: the close event reaches the window although the
        // modal dialog blocks what the window system delivers to it.
        window_->close();
        // True ends the handling of this event, even if the window's close handler refused to
        // close.
        return true;
    }

private:
    // Becomes null when the window is destroyed, which the filter checks before asking for
    // winId().
    QPointer<QWidget> window_;
    xcb_atom_t protocols_;
    xcb_atom_t deleteWindow_;
};

// The values are the action codes that EWMH defines for the first data word of a _NET_WM_STATE
// message.
enum class StateChange : uint32_t { Remove = 0, Add = 1 };

// Asks the window manager to add or remove up to two _NET_WM_STATE atoms. A
// window that is not mapped yet is read at map time from its property (Qt
// keeps what it finds there); a mapped one takes a client message to the
// root window.
void changeNetWmState(xcb_connection_t *connection, QWidget *window, xcb_atom_t wmState, StateChange change,
                      xcb_atom_t first, xcb_atom_t second)
{
    const auto windowId = static_cast<xcb_window_t>(window->winId());
    // Appending keeps the states already in the property. With XCB_ATOM_NONE as second atom the
    // count is 1, so that no empty entry is written. A removal leaves the property alone and
    // relies on the message below.
    if (change == StateChange::Add) {
        const std::array<xcb_atom_t, 2> states{first, second};
        const uint32_t count = second == XCB_ATOM_NONE ? 1 : 2;
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, windowId, wmState, XCB_ATOM_ATOM, 32, count,
                            states.data());
    }

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = windowId;
    message.type = wmState;
    message.data.data32[0] = static_cast<uint32_t>(change);
    message.data.data32[1] = first;
    message.data.data32[2] = second;
    message.data.data32[3] = 1; // a normal application asks
    // The event goes to the root window with the substructure masks because that is where a window
    // manager listens for such requests.
    xcb_send_event(connection, 0, x11::screen(connection)->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

} // namespace

void skipTaskbarAndPager(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window)
        return;
    const auto [wmState, skipTaskbar, skipPager] =
        x11::atoms<3>(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    changeNetWmState(connection, window, wmState, StateChange::Add, skipTaskbar, skipPager);
}

// One atom is enough here; XCB_ATOM_NONE fills the second slot, for adding and removing alike.
void keepBelowOtherWindows(QWidget *window, bool below)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window)
        return;
    const auto [wmState, stateBelow] = x11::atoms<2>(connection, {"_NET_WM_STATE", "_NET_WM_STATE_BELOW"});
    changeNetWmState(connection, window, wmState, below ? StateChange::Add : StateChange::Remove, stateBelow,
                     XCB_ATOM_NONE);
}

std::optional<FrameExtents> frameExtents(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    // The attribute is tested before winId(), which would otherwise create a native window just to
    // answer a query.
    if (!connection || !window || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto cookie = xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()),
                                         x11::atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<FrameExtents> extents;
    // An unset property still yields a reply, but with format 0 and no data, so format and length
    // are checked before the four values are read.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4 * 4) {
        // The window manager counts device pixels; the program places its
        // window in Qt's device-independent ones.
        const auto *value = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        const qreal ratio = window->devicePixelRatio();
        // At a ratio of 1.5, a title bar of 45 device pixels becomes 30.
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
    const std::optional<Point> device = x11::rootPosition(connection, static_cast<xcb_window_t>(window->winId()));
    if (!device)
        return std::nullopt;
    const qreal ratio = window->devicePixelRatio();
    // Each coordinate is rounded to the nearest whole unit: at a ratio of 1.5, device x 200 gives
    // 133.
    return Point{qRound(device->x / ratio), qRound(device->y / ratio)};
}

void requestClientPosition(QWidget *window, Point position)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window)
        return;
    const qreal ratio = window->devicePixelRatio();
    // The inverse of the scaling in clientPosition: at a ratio of 1.5, x 133 is sent as 200. A
    // negative coordinate is rounded as a signed int first and then keeps its bits in the cast.
    const uint32_t devicePosition[] = {static_cast<uint32_t>(qRound(position.x * ratio)),
                                       static_cast<uint32_t>(qRound(position.y * ratio))};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, devicePosition);
    xcb_flush(connection);
}

std::optional<int> rootWindowWidth(const QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window)
        return std::nullopt;
    xcb_screen_t *screen = x11::screen(connection);
    // Waits for the server's answer, so the width is the current one and not the one recorded when
    // the connection was opened.
    xcb_get_geometry_reply_t *reply = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, screen->root),
                                                             nullptr);
    std::optional<int> width;
    if (reply)
        width = qRound(reply->width / window->devicePixelRatio());
    std::free(reply);
    return width;
}

void honourCloseWhileBlocked(QWidget *window)
{
    if (xcb_connection_t *connection = x11::connection(); connection && window)
        new CloseRequestFilter(window, connection);
}

void flushWindowSystem()
{
    // The connection is shared with Qt, so requests that Qt has buffered on it go out too.
    if (xcb_connection_t *connection = x11::connection())
        xcb_flush(connection);
}

} // namespace platform
