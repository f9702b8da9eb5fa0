// Input goes through xdotool's XTEST events, so the program sees real device input.
#include "x11_input.h"

#include "tools.h"

#include <QElapsedTimer>

namespace e2e {

namespace {

constexpr int MoveTimeoutMs = 2000;

bool xdotool(const QStringList &arguments)
{
    return runTool(QStringLiteral("xdotool"), arguments).ok;
}

} // namespace

bool pressKeys(const QStringList &keys)
{
    // A short gap lets a menu that a key opens take the keyboard before the next key.
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + keys);
}

// xdotool's own --sync waits forever when the pointer is already there, so
// the move is confirmed by asking where the pointer is.
bool moveMouse(QPoint screenPosition)
{
    const QString x = QString::number(screenPosition.x());
    const QString y = QString::number(screenPosition.y());
    if (!xdotool({QStringLiteral("mousemove"), x, y}))
        return false;
    const QByteArray expected = QStringLiteral("x:%1 y:%2 ").arg(x, y).toLatin1();
    QElapsedTimer waited;
    waited.start();
    do {
        if (runTool(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")}).output.startsWith(expected))
            return true;
    } while (waited.elapsed() < MoveTimeoutMs);
    return false;
}

bool mouseDown(int button)
{
    return xdotool({QStringLiteral("mousedown"), QString::number(button)});
}

bool mouseUp(int button)
{
    return xdotool({QStringLiteral("mouseup"), QString::number(button)});
}

bool activateWindow(WindowId window)
{
    return xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
}

} // namespace e2e
