// The compositor is told by the session: XDG_CURRENT_DESKTOP names KDE under
// Plasma, GNOME (or nothing the tests know) otherwise.
#include "wayland_pointer.h"

#include "compositor_pointer.h"

#include <QString>
#include <QStringList>

namespace e2e {

namespace {

CompositorPointer *sessionPointer()
{
    static CompositorPointer *const pointer =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':').contains(QStringLiteral("KDE")) ? kwinPointer()
                                                                                                 : mutterPointer();
    return pointer;
}

// Linux input button codes: BTN_LEFT, BTN_MIDDLE, BTN_RIGHT.
quint32 inputButtonCode(int button)
{
    switch (button) {
    case 2: return 0x112;
    case 3: return 0x111;
    default: return 0x110;
    }
}

} // namespace

bool pointerBelongsToWayland()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

bool moveWaylandPointer(QPoint screenPosition)
{
    CompositorPointer *pointer = sessionPointer();
    return pointer && pointer->moveTo(screenPosition);
}

bool moveWaylandPointerLikeADevice(QPoint screenPosition)
{
    CompositorPointer *pointer = sessionPointer();
    return pointer && pointer->moveLikeADevice(screenPosition);
}

bool pressWaylandButton(int button, bool pressed)
{
    CompositorPointer *pointer = sessionPointer();
    return pointer && pointer->press(inputButtonCode(button), pressed);
}

} // namespace e2e
