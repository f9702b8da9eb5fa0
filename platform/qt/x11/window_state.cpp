// EWMH state, frame and position of the main window, and X11 events, through
// xcb, which Qt's X11 support already uses.
#include "window_state.h"
#include "connection.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace platform {

namespace {

// Watches the X11 events for WM_DELETE_WINDOW sent to a window behind a modal dialog.
class CloseRequestFilter : public QObject, public QAbstractNativeEventFilter {
public:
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
        if (eventType != "xcb_generic_event_t" || !window_ || !QGuiApplication::modalWindow())
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *client = reinterpret_cast<const xcb_client_message_event_t *>(event);
        if (client->window != static_cast<xcb_window_t>(window_->winId()) || client->format != 32
            || client->type != protocols_ || client->data.data32[0] != deleteWindow_)
            return false;
        // Sent, not posted: the close event reaches the window although the
        // modal dialog blocks what the window system delivers to it.
        window_->close();
        return true;
    }

private:
    QPointer<QWidget> window_;
    xcb_atom_t protocols_;
    xcb_atom_t deleteWindow_;
};

// A request about the window to the window manager, as EWMH has it: a client
// message to the root window.
void askWindowManager(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t type,
                      const std::array<uint32_t, 4> &data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(connection, 0, x11::screen(connection)->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

// Request sources of EWMH: the application itself, or a pager or taskbar
// acting for the user.
constexpr uint32_t FromApplication = 1;
constexpr uint32_t FromPager = 2;

// Asks the window manager to add two _NET_WM_STATE atoms. A window that is
// not mapped yet is read at map time from its property (Qt keeps what it
// finds there); a mapped one takes a client message to the root window.
void addNetWmState(xcb_connection_t *connection, QWidget *window, xcb_atom_t wmState, xcb_atom_t first,
                   xcb_atom_t second)
{
    const auto windowId = static_cast<xcb_window_t>(window->winId());
    const std::array<xcb_atom_t, 2> states{first, second};
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, windowId, wmState, XCB_ATOM_ATOM, 32, 2, states.data());
    constexpr uint32_t Add = 1;
    askWindowManager(connection, windowId, wmState, {Add, first, second, FromApplication});
}

// A hide clears the taskbar state: it is asked for as the window is shown,
// before it is mapped, every time.
class TaskbarStateKeeper : public QObject {
public:
    explicit TaskbarStateKeeper(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            skipTaskbarAndPager(static_cast<QWidget *>(watched));
        return false;
    }

private:
    static void skipTaskbarAndPager(QWidget *window)
    {
        xcb_connection_t *connection = x11::connection();
        if (!connection)
            return;
        const auto [wmState, skipTaskbar, skipPager] = x11::atoms<3>(
            connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
        addNetWmState(connection, window, wmState, skipTaskbar, skipPager);
    }
};

} // namespace

void keepOffTaskbarAndPager(QWidget *window)
{
    if (window)
        new TaskbarStateKeeper(window);
}

// The pointer that touched the screen edge is the player's own doing, but it
// reached no window of ours, so a manager that prevents focus stealing would
// keep the window below the active one. A request on the player's behalf, as
// a pager or a taskbar makes it, raises and activates it on every manager.
bool bringToFrontForThePlayer(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window || !window->testAttribute(Qt::WA_WState_Created)
        || x11::windowManagerName(connection).isEmpty())
        return false;
    const auto [activeWindow, restackWindow] =
        x11::atoms<2>(connection, {"_NET_ACTIVE_WINDOW", "_NET_RESTACK_WINDOW"});
    const auto windowId = static_cast<xcb_window_t>(window->winId());
    askWindowManager(connection, windowId, restackWindow, {FromPager, XCB_WINDOW_NONE, XCB_STACK_MODE_ABOVE, 0});
    askWindowManager(connection, windowId, activeWindow, {FromPager, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0});
    return true;
}

std::optional<bool> isInFrontForManager(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto [active, stacking] =
        x11::atoms<2>(connection, {"_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST_STACKING"});
    const xcb_window_t root = x11::screen(connection)->root;
    const auto activeAsked = xcb_get_property(connection, 0, root, active, XCB_ATOM_WINDOW, 0, 1);
    const auto stackingAsked = xcb_get_property(connection, 0, root, stacking, XCB_ATOM_WINDOW, 0, 1024);
    xcb_get_property_reply_t *activeReply = xcb_get_property_reply(connection, activeAsked, nullptr);
    xcb_get_property_reply_t *stackingReply = xcb_get_property_reply(connection, stackingAsked, nullptr);
    const auto lastWindow = [](xcb_get_property_reply_t *reply) -> std::optional<xcb_window_t> {
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply) < 4)
            return std::nullopt;
        const auto *windows = static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
        return windows[xcb_get_property_value_length(reply) / 4 - 1];
    };
    const std::optional<xcb_window_t> activeWindow = lastWindow(activeReply);
    const std::optional<xcb_window_t> topWindow = lastWindow(stackingReply);
    std::free(activeReply);
    std::free(stackingReply);
    if (!activeWindow)
        return std::nullopt;
    const auto ours = static_cast<xcb_window_t>(window->winId());
    return *activeWindow == ours && (!topWindow || *topWindow == ours);
}

bool hasInputFocus(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool ours = reply && reply->focus == static_cast<xcb_window_t>(window->winId());
    std::free(reply);
    return ours;
}

void tellFocusChange(QWidget *window, FocusChange change)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window || !window->testAttribute(Qt::WA_WState_Created))
        return;
    // Focus-in and focus-out events share one layout.
    xcb_focus_in_event_t event{};
    event.response_type = change == FocusChange::Gained ? XCB_FOCUS_IN : XCB_FOCUS_OUT;
    event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.event = static_cast<xcb_window_t>(window->winId());
    event.mode = XCB_NOTIFY_MODE_NORMAL;
    xcb_send_event(connection, 0, event.event, XCB_EVENT_MASK_FOCUS_CHANGE, reinterpret_cast<const char *>(&event));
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
        const auto *value = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        extents = FrameExtents{static_cast<int>(value[0]), static_cast<int>(value[1]), static_cast<int>(value[2]),
                               static_cast<int>(value[3])};
    }
    std::free(reply);
    return extents;
}

std::optional<Point> clientDevicePosition(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window || !window->isVisible() || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    return x11::rootPosition(connection, static_cast<xcb_window_t>(window->winId()));
}

void requestClientDevicePosition(QWidget *window, Point position)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window || !window->testAttribute(Qt::WA_WState_Created))
        return;
    // Coordinates go as 32-bit values, negative ones in two's complement.
    const uint32_t devicePosition[] = {static_cast<uint32_t>(position.x), static_cast<uint32_t>(position.y)};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, devicePosition);
    xcb_flush(connection);
}

std::optional<QSize> rootWindowSize()
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return std::nullopt;
    xcb_screen_t *screen = x11::screen(connection);
    xcb_get_geometry_reply_t *reply = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, screen->root),
                                                             nullptr);
    std::optional<QSize> size;
    if (reply)
        size = QSize(reply->width, reply->height);
    std::free(reply);
    return size;
}

void honourCloseWhileBlocked(QWidget *window)
{
    if (xcb_connection_t *connection = x11::connection(); connection && window)
        new CloseRequestFilter(window, connection);
}

void flushWindowSystem()
{
    if (xcb_connection_t *connection = x11::connection())
        xcb_flush(connection);
}

} // namespace platform
