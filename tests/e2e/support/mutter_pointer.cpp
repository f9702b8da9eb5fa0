// One remote-desktop session for the whole test: mutter ends a session when
// the bus connection that made it goes away.
#include "wayland_pointer.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QtGlobal>

#include <memory>

namespace e2e {

namespace {

const QString Service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
// Far beyond any screen: the pointer stops at the screen's corner.
constexpr double ToCorner = -100000.0;

// Linux input button codes: BTN_LEFT, BTN_MIDDLE, BTN_RIGHT.
int inputButtonCode(int button)
{
    switch (button) {
    case 2: return 0x112;
    case 3: return 0x111;
    default: return 0x110;
    }
}

// The started session, or null when mutter can't give one (the reason is
// logged). It is kept to the very end of the process, past the application
// object, so it is never destroyed.
QDBusInterface *session()
{
    static QDBusInterface *const started = []() -> QDBusInterface * {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusInterface remoteDesktop(Service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), Service, bus);
        const QDBusReply<QDBusObjectPath> made = remoteDesktop.call(QStringLiteral("CreateSession"));
        if (!made.isValid()) {
            qWarning("no remote-desktop session: %s", qPrintable(made.error().message()));
            return nullptr;
        }
        auto created = std::make_unique<QDBusInterface>(Service, made.value().path(),
                                                        Service + QStringLiteral(".Session"), bus);
        const QDBusReply<void> start = created->call(QStringLiteral("Start"));
        if (!start.isValid()) {
            qWarning("remote-desktop session did not start: %s", qPrintable(start.error().message()));
            return nullptr;
        }
        return created.release();
    }();
    return started;
}

bool call(const QString &method, const QVariant &first, const QVariant &second)
{
    QDBusInterface *remote = session();
    if (!remote)
        return false;
    const QDBusReply<void> reply = remote->call(method, first, second);
    if (!reply.isValid())
        qWarning("%s: %s", qPrintable(method), qPrintable(reply.error().message()));
    return reply.isValid();
}

bool moveBy(double dx, double dy)
{
    return call(QStringLiteral("NotifyPointerMotionRelative"), dx, dy);
}

} // namespace

bool pointerBelongsToWayland()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

bool moveWaylandPointer(QPoint screenPosition)
{
    return moveBy(ToCorner, ToCorner) && moveBy(screenPosition.x(), screenPosition.y());
}

bool pressWaylandButton(int button, bool pressed)
{
    return call(QStringLiteral("NotifyPointerButton"), inputButtonCode(button), pressed);
}

} // namespace e2e
