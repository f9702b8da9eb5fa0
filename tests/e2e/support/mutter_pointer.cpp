// mutter's remote-desktop interface: one session for the whole test, since
// mutter ends a session when the bus connection that made it goes away.
#include "compositor_pointer.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <memory>

namespace e2e {

namespace {

const QString Service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
// Far beyond any screen: the pointer stops at the screen's corner.
constexpr double ToCorner = -100000.0;

class MutterPointer final : public CompositorPointer {
public:
    explicit MutterPointer(std::unique_ptr<QDBusInterface> session) : session_(std::move(session)) {}

    // The pointer is pushed into the top-left corner, where it stops, then
    // moved by the position.
    bool moveTo(QPoint screenPosition) override
    {
        return moveBy(ToCorner, ToCorner) && moveBy(screenPosition.x(), screenPosition.y());
    }

    bool press(quint32 button, bool pressed) override
    {
        return call(QStringLiteral("NotifyPointerButton"), int(button), pressed);
    }

private:
    bool call(const QString &method, const QVariant &first, const QVariant &second)
    {
        const QDBusReply<void> reply = session_->call(method, first, second);
        if (!reply.isValid())
            qWarning("%s: %s", qPrintable(method), qPrintable(reply.error().message()));
        return reply.isValid();
    }

    bool moveBy(double dx, double dy)
    {
        return call(QStringLiteral("NotifyPointerMotionRelative"), dx, dy);
    }

    std::unique_ptr<QDBusInterface> session_;
};

} // namespace

CompositorPointer *mutterPointer()
{
    static CompositorPointer *const started = []() -> CompositorPointer * {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusInterface remoteDesktop(Service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), Service, bus);
        const QDBusReply<QDBusObjectPath> made = remoteDesktop.call(QStringLiteral("CreateSession"));
        if (!made.isValid()) {
            qWarning("no remote-desktop session: %s", qPrintable(made.error().message()));
            return nullptr;
        }
        auto session = std::make_unique<QDBusInterface>(Service, made.value().path(),
                                                        Service + QStringLiteral(".Session"), bus);
        const QDBusReply<void> start = session->call(QStringLiteral("Start"));
        if (!start.isValid()) {
            qWarning("remote-desktop session did not start: %s", qPrintable(start.error().message()));
            return nullptr;
        }
        return new MutterPointer(std::move(session));
    }();
    return started;
}

} // namespace e2e
