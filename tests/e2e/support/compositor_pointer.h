// The pointer of a Wayland session as one compositor lets a client drive it.
#pragma once

#include <QList>
#include <QPoint>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

namespace e2e {

class CompositorPointer {
public:
    virtual ~CompositorPointer() = default;
    // Puts the pointer at a screen position; false when the compositor refused.
    virtual bool moveTo(QPoint screenPosition) = 0;
    // Moves the pointer there as a mouse does, in one motion of the device
    // from where the last move left it; false when no move placed it before.
    virtual bool moveLikeADevice(QPoint screenPosition) = 0;
    // A Linux input button code (BTN_LEFT ...).
    virtual bool press(quint32 button, bool pressed) = 0;
};

// The points a hand moving a mouse takes the pointer through on its way, in
// short steps, the last one the end. Xwayland hears nothing when the pointer
// leaves the X11 windows and keeps it where it last saw it: after a jump
// that can be anywhere in the window it left, also on the screen edge, and
// a program that asks the X server where the pointer is would be told so.
inline QList<QPoint> stepsOfAHand(QPoint from, QPoint to)
{
    constexpr int StepPx = 8;
    const QPoint way = to - from;
    const int steps = std::max(1, (std::max(std::abs(way.x()), std::abs(way.y())) + StepPx - 1) / StepPx);
    QList<QPoint> points;
    for (int step = 1; step <= steps; ++step)
        points << from + way * step / steps;
    return points;
}

// Each is made once and kept to the very end of the process, past the
// application object; null (the reason is logged) when the compositor gives none.
CompositorPointer *mutterPointer();
CompositorPointer *kwinPointer();

} // namespace e2e
