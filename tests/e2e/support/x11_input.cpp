// Input goes through xdotool's XTEST events, so the program sees real device
// input; under Wayland the pointer goes through the compositor instead.
#include "x11_input.h"

#include "tools.h"
#include "wayland_pointer.h"
#include "xcb_display.h"
#include "tests/support/xcb_reply.h"

#include <QElapsedTimer>
#include <QThread>

namespace e2e {

namespace {

constexpr int MoveTimeoutMs = 2000;
// Long enough for the compositor to have handled a motion nobody can confirm.
constexpr int UnconfirmedMoveMs = 150;
// Long enough for Xwayland to have heard of a motion over one of its windows.
constexpr int WaylandMoveSeenMs = 300;

bool xdotool(const QStringList &arguments)
{
    return runTool(QStringLiteral("xdotool"), arguments).ok;
}

bool xServerSeesPointerAt(QPoint screenPosition, int timeoutMs)
{
    const QByteArray expected = QStringLiteral("x:%1 y:%2 ")
                                    .arg(screenPosition.x())
                                    .arg(screenPosition.y())
                                    .toLatin1();
    QElapsedTimer waited;
    waited.start();
    do {
        if (runTool(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")}).output.startsWith(expected))
            return true;
    } while (waited.elapsed() < timeoutMs);
    return false;
}

QPoint xServerPointer()
{
    const XcbDisplay x = xcbDisplay();
    if (!x.connection)
        return {};
    const auto reply = testsupport::owned(
        xcb_query_pointer_reply(x.connection, xcb_query_pointer(x.connection, x.screen->root), nullptr));
    return reply ? QPoint(reply->root_x, reply->root_y) : QPoint();
}

bool overAnX11Window(QPoint screenPosition)
{
    for (const TopLevel &top : viewableTopLevels()) {
        if (top.rect.contains(screenPosition))
            return true;
    }
    return false;
}

// The X server learns of the move only when the pointer lands on an X11
// window; elsewhere the move can only be given time.
bool waylandMoveSettled(QPoint screenPosition)
{
    if (overAnX11Window(screenPosition))
        return xServerSeesPointerAt(screenPosition, MoveTimeoutMs);
    QThread::msleep(UnconfirmedMoveMs);
    return true;
}

// The compositor tells Xwayland where the pointer is only when it moves, so a
// window that slides beneath it leaves the X server's idea behind: a move it
// doesn't confirm is made again, from a pixel away, until it does.
bool moveWaylandPointerChecked(QPoint screenPosition)
{
    const QPoint besides = screenPosition + QPoint(0, screenPosition.y() > 0 ? -1 : 1);
    QElapsedTimer waited;
    waited.start();
    for (bool again = false;; again = true) {
        if ((again && !moveWaylandPointer(besides)) || !moveWaylandPointer(screenPosition))
            return false;
        if (!overAnX11Window(screenPosition)) {
            QThread::msleep(UnconfirmedMoveMs);
            return true;
        }
        if (xServerSeesPointerAt(screenPosition, WaylandMoveSeenMs))
            return true;
        if (waited.elapsed() >= MoveTimeoutMs)
            return false;
    }
}

} // namespace

bool pressKeys(const QStringList &keys)
{
    // A short gap lets a menu that a key opens take the keyboard before the next key.
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + keys);
}

bool typeText(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// xdotool's own --sync waits forever when the pointer is already there, so
// the move is confirmed by asking where the pointer is.
bool moveMouse(QPoint screenPosition)
{
    if (pointerBelongsToWayland())
        return moveWaylandPointerChecked(screenPosition);
    return xdotool({QStringLiteral("mousemove"), QString::number(screenPosition.x()),
                    QString::number(screenPosition.y())})
           && xServerSeesPointerAt(screenPosition, MoveTimeoutMs);
}

bool moveMouseLikeADevice(QPoint screenPosition)
{
    if (pointerBelongsToWayland())
        return moveWaylandPointerLikeADevice(screenPosition) && waylandMoveSettled(screenPosition);
    const QPoint from = xServerPointer();
    return xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"),
                    QString::number(screenPosition.x() - from.x()), QString::number(screenPosition.y() - from.y())})
           && xServerSeesPointerAt(screenPosition, MoveTimeoutMs);
}

bool mouseDown(int button)
{
    if (pointerBelongsToWayland())
        return pressWaylandButton(button, true);
    return xdotool({QStringLiteral("mousedown"), QString::number(button)});
}

bool mouseUp(int button)
{
    if (pointerBelongsToWayland())
        return pressWaylandButton(button, false);
    return xdotool({QStringLiteral("mouseup"), QString::number(button)});
}

bool activateWindow(WindowId window)
{
    return xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
}

} // namespace e2e
