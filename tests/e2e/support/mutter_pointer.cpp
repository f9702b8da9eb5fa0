// mutter's remote-desktop interface: one session for the whole test, since
// mutter ends a session when the bus connection that made it goes away.
#include "compositor_pointer.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <memory>
#include <optional>

namespace e2e {

namespace {

const QString Service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
// Far beyond any screen: the pointer stops at a monitor's corner.
constexpr double ToCorner = -100000.0;
// More monitors than a session has (Xorg's dummy driver gives 16 outputs).
constexpr int MostMonitors = 16;

class MutterPointer final : public CompositorPointer {
public:
    explicit MutterPointer(std::unique_ptr<QDBusInterface> session) : session_(std::move(session)) {}

    // From where the last move left it, as a hand moves a mouse, in short
    // steps; the first move starts from the screen's top-left corner.
    bool moveTo(QPoint screenPosition) override
    {
        if (!position_ && !pushIntoTheCorner())
            return false;
        for (const QPoint at : stepsOfAHand(*position_, screenPosition)) {
            if (!moveLikeADevice(at))
                return false;
        }
        return true;
    }

    bool moveLikeADevice(QPoint screenPosition) override
    {
        const std::optional<QPoint> from = position_;
        position_.reset();
        if (!from || !motion(screenPosition.x() - from->x(), screenPosition.y() - from->y()))
            return false;
        position_ = screenPosition;
        return true;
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

    bool motion(double dx, double dy)
    {
        return call(QStringLiteral("NotifyPointerMotionRelative"), dx, dy);
    }

    // A motion that would take the pointer off every monitor leaves it at the
    // edge of the monitor it was on: pushed far up and left it stops in that
    // monitor's top-left corner, and a pixel further left or up takes it onto
    // a monitor beside or above, whose corner it is pushed into next. Where
    // no monitor lies there it stays: in the screen's corner.
    bool pushIntoTheCorner()
    {
        for (int monitor = 0; monitor < MostMonitors; ++monitor) {
            if (!motion(ToCorner, ToCorner) || !motion(-1, 0) || !motion(ToCorner, ToCorner) || !motion(0, -1))
                return false;
        }
        if (!motion(ToCorner, ToCorner))
            return false;
        position_ = QPoint(0, 0);
        return true;
    }

    std::unique_ptr<QDBusInterface> session_;
    // Where the moves put the pointer, known once pushed into the corner;
    // every move lands on a monitor, which mutter takes as it is asked.
    std::optional<QPoint> position_;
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
