// Monitors are read and laid out with xrandr (scripts/set-monitors), the
// work area with xprop; the panel is a window of the test's own xcb connection.
#include "monitors.h"

#include "tools.h"
#include "xcb_display.h"
#include "tests/support/xcb_reply.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

namespace e2e {

namespace {

// Monitor changes are asynchronous, so setMonitors runs its script and then polls both xrandr's
// list and the manager's root properties until they agree and stay so. The other readers take one
// snapshot per call, and callers pass the resulting list on to outerMonitor or programShownOn. The
// pixel checks and EdgePanel talk to the X server directly through xcbDisplay, so their requests
// need an explicit flush or a reply to be sure of getting there.
constexpr int SettleTimeoutMs = 10000;
// A manager that lays out a newly connected output itself does so within
// this long of the change.
constexpr int HeldMs = 700;

QString geometryText(const QRect &rect)
{
    return QStringLiteral("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

// The values are what follows the equals sign: "= 0, 0, 1280, 1024" gives four numbers. The list
// is empty when xprop fails or prints no equals sign, as for a property that isn't set, so callers
// check the size before indexing.
QList<int> rootCardinals(const QString &property)
{
    const ToolResult root = runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), property});
    const QString text = QString::fromLocal8Bit(root.output);
    const int equals = text.indexOf(u'=');
    QList<int> values;
    if (!root.ok || equals < 0)
        return values;
    for (const QString &value : text.mid(equals + 1).split(u',', Qt::SkipEmptyParts))
        values << value.trimmed().toInt();
    return values;
}

// The position in layout is the number of the DUMMY output, and a null rectangle means that output
// is off. With the middle one of three null, DUMMY0 and DUMMY2 must be listed; the count at the
// end rejects any further monitor.
bool listsLayout(const QList<QRect> &layout, int primary)
{
    const QList<Monitor> listed = monitors();
    int shown = 0;
    for (int i = 0; i < layout.size(); ++i) {
        if (layout[i].isNull())
            continue;
        ++shown;
        const QString output = QStringLiteral("DUMMY%1").arg(i);
        const bool found = std::any_of(listed.begin(), listed.end(), [&](const Monitor &monitor) {
            return monitor.output == output && monitor.geometry == layout[i] && monitor.primary == (i == primary);
        });
        if (!found)
            return false;
    }
    return listed.size() == shown;
}

// Under Wayland the compositor shows each X11 window's own pixels as they
// are: a window of 32-bit pixels that are all fully transparent, or one that
// asks for no opacity, shows nothing there (the program watches the pointer
// through such a window at the edge). An X server of its own may draw such a
// window in any colour.
bool showsNothing(WindowId window)
{
    if (!monitorsPlacedByCompositor())
        return false;
    if (withoutOpacity(window))
        return true;
    xcb_connection_t *c = xcbDisplay().connection;
    const auto geometry = testsupport::owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    // Only a depth of 32 leaves room for alpha beside the colours. A failed query also counts as
    // showing something, so a doubtful window is reported rather than passed over.
    if (!geometry || geometry->depth != 32)
        return false;
    // The server refuses this for a window that is not viewable or reaches off the screen; the
    // null reply then makes the window count as shown.
    const auto image = testsupport::owned(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
        nullptr));
    if (!image || xcb_get_image_data_length(image.get()) != geometry->width * geometry->height * 4)
        return false;
    // Alpha is the top byte of each pixel, which comes first or last as the server orders bytes.
    const int alphaByte = xcb_get_setup(c)->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST ? 0 : 3;
    const uint8_t *pixels = xcb_get_image_data(image.get());
    for (int i = 0; i < xcb_get_image_data_length(image.get()); i += 4) {
        if (pixels[i + alphaByte] != 0)
            return false;
    }
    return true;
}

// The manager sets this property itself, so a match with the X server's size shows that it has
// caught up with the change.
bool managerHasScreenSize()
{
    const QList<int> geometry = rootCardinals(QStringLiteral("_NET_DESKTOP_GEOMETRY"));
    return geometry.size() == 2 && QSize(geometry[0], geometry[1]) == screenSize();
}

} // namespace

QList<Monitor> monitors()
{
    // " 0: +*DUMMY0 1280/339x1024/271+0+0  DUMMY0"
    static const QRegularExpression line(
        QStringLiteral("^\\s*\\d+: \\+(\\*?)(\\S+) (\\d+)/-?\\d+x(\\d+)/-?\\d+\\+(-?\\d+)\\+(-?\\d+)"),
        QRegularExpression::MultilineOption);
    const ToolResult listed = runTool(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
    QList<Monitor> result;
    if (!listed.ok)
        return result;
    for (const QRegularExpressionMatch &match : line.globalMatch(QString::fromLocal8Bit(listed.output))) {
        result << Monitor{match.captured(2),
                          QRect(match.captured(5).toInt(), match.captured(6).toInt(), match.captured(3).toInt(),
                                match.captured(4).toInt()),
                          !match.captured(1).isEmpty()};
    }
    // Shorter names go first, which puts DUMMY2 before DUMMY10; plain text order would turn them
    // round.
    std::sort(result.begin(), result.end(), [](const Monitor &a, const Monitor &b) {
        return a.output.size() != b.output.size() ? a.output.size() < b.output.size() : a.output < b.output;
    });
    return result;
}

QString monitorsText(const QList<Monitor> &listed)
{
    QStringList parts;
    for (const Monitor &monitor : listed)
        parts << monitor.output + u' ' + geometryText(monitor.geometry) + (monitor.primary ? QStringLiteral("*") : QString());
    return parts.join(QStringLiteral(", "));
}

bool setMonitors(const QList<QRect> &layout, int primary)
{
    QStringList arguments{QStringLiteral("--primary"), QString::number(primary)};
    // An output that is off still takes up an argument, so the rectangles after it keep their
    // numbers.
    for (const QRect &monitor : layout)
        arguments << (monitor.isNull() ? QStringLiteral("off") : geometryText(monitor));
    QElapsedTimer waited;
    waited.start();
    // The limit is looked at only between rounds, so the last round can run past it.
    while (waited.elapsed() < SettleTimeoutMs) {
        const ToolResult set = runTool(QStringLiteral(TAMBLOR_SET_MONITORS), arguments);
        if (!set.ok) {
            qWarning("set-monitors failed: %s", qPrintable(set.problem));
            return false;
        }
        // Held once the manager has taken it in and not laid out anew since.
        bool held = false;
        QElapsedTimer settling;
        settling.start();
        // The layout has 2700 ms to appear. Once it does, the clock restarts and it must last 700
        // ms; if it is lost before that, the loop ends and the script runs again.
        while (settling.elapsed() < HeldMs + 2000) {
            const bool now = listsLayout(layout, primary) && managerHasScreenSize();
            if (!now && held)
                break;
            if (now && !held) {
                held = true;
                settling.restart();
            }
            if (held && settling.elapsed() >= HeldMs)
                return true;
            QThread::msleep(50);
        }
    }
    qWarning("the monitors are %s", qPrintable(monitorsText(monitors())));
    return false;
}

bool monitorsPlacedByCompositor()
{
    // Set but empty counts as set.
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

QList<QRect> geometriesOf(const QList<Monitor> &listed)
{
    QList<QRect> geometries;
    for (const Monitor &monitor : listed)
        geometries << monitor.geometry;
    return geometries;
}

QRect outerMonitor(const QList<Monitor> &listed, DockSide side)
{
    QRect outer;
    for (const Monitor &monitor : listed) {
        const bool fartherOut = side == DockSide::Right ? monitor.geometry.right() > outer.right()
                                                        : monitor.geometry.left() < outer.left();
        // The null test lets the first monitor in: one with left() at 0 would not beat the 0 of an
        // empty rectangle. On a tie the earlier monitor stays, and an empty list gives a null
        // rectangle.
        if (outer.isNull() || fartherOut)
            outer = monitor.geometry;
    }
    return outer;
}

std::optional<QRect> workArea()
{
    const QList<int> area = rootCardinals(QStringLiteral("_NET_WORKAREA"));
    // The property holds x, y, width and height for each desktop in turn; the first desktop's four
    // are used.
    if (area.size() < 4)
        return std::nullopt;
    return QRect(area[0], area[1], area[2], area[3]);
}

// Describes what is still to be seen of the program, for a test's failure message; empty when
// nothing is. A mapped main window is reported wherever it stands, without looking at the
// monitors.
QString programShownOn(WindowId mainWindow, const QList<Monitor> &listed)
{
    const auto onAMonitor = [&](const QRect &rect) {
        return std::any_of(listed.begin(), listed.end(),
                           [&](const Monitor &monitor) { return monitor.geometry.intersects(rect); });
    };
    if (isMapped(mainWindow))
        return QStringLiteral("the main window, mapped at ") + geometryText(outerFrame(mainWindow));
    const XcbDisplay display = xcbDisplay();
    if (!display.connection)
        return QStringLiteral("no connection to the X server");
    // Every window of one client has an id with the same bits outside the mask.
    const quint32 mask = xcb_get_setup(display.connection)->resource_id_mask;
    QStringList shown;
    for (const TopLevel &top : viewableTopLevels()) {
        // With a mask of 0x1fffff, 0x600006 belongs to client 0x600000 and 0x800004 to another,
        // 0x800000. The pixel check comes last because it may fetch the whole window's image.
        if ((top.window & ~quint64(mask)) == (mainWindow & ~quint64(mask)) && onAMonitor(top.rect)
            && !showsNothing(top.window))
            shown << QStringLiteral("window 0x%1 at %2").arg(top.window, 0, 16).arg(geometryText(top.rect));
    }
    return shown.join(QStringLiteral(", "));
}

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 0 asks the server to create the atom if no one has yet. Each call waits for a reply.
    const auto reply = testsupport::owned(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

EdgePanel::EdgePanel(const QRect &monitor, int width)
{
    const XcbDisplay display = xcbDisplay();
    if (!display.screen)
        return;
    xcb_connection_t *c = display.connection;
    const QSize screen(display.screen->width_in_pixels, display.screen->height_in_pixels);
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {0x00406080};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, display.screen->root, int16_t(monitor.right() + 1 - width),
                      int16_t(monitor.top()), uint16_t(width), uint16_t(monitor.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, values);
    const xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t dock = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, type, XCB_ATOM_ATOM, 32, 1, &dock);
    // Counted from the screen's right edge, which the monitor's edge may not be.
    const uint32_t right = uint32_t(screen.width() - 1 - monitor.right() + width);
    // The order is left, right, top, bottom, then a start and end for each side. The seventh and
    // eighth values keep the right strut to this monitor's rows.
    const uint32_t strut[12] = {0, right, 0, 0, 0, 0, uint32_t(monitor.top()), uint32_t(monitor.bottom()), 0, 0, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32,
                        12, strut);
    // The older property is the first four values alone, without the row range, for managers that
    // don't read the partial one.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
    const char name[] = "edge panel";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof name - 1, name);
    const char windowClass[] = "edgepanel\0EdgePanel";
    // WM_CLASS is two strings, each ended by a null byte, so the full size is sent here, while the
    // name above goes without its terminator.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof windowClass,
                        windowClass);
    // Placed by the program, not the manager: kwin_x11 took no strut from a
    // dock that said nothing of its place.
    enum : uint32_t { UserPosition = 1, UserSize = 2, ProgramPosition = 4, ProgramSize = 8 };
    // Flags first, then x, y, width and height; the remaining words stay zero.
    uint32_t sizeHints[18] = {UserPosition | UserSize | ProgramPosition | ProgramSize,
                              uint32_t(monitor.right() + 1 - width), uint32_t(monitor.top()), uint32_t(width),
                              uint32_t(monitor.height())};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                        sizeHints);
    const uint32_t hints[9] = {1 /* input given */, 0 /* takes no focus */};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
    // Mapping comes after all the properties, because a manager reads them when it takes the
    // window on.
    xcb_map_window(c, window);
    xcb_flush(c);
    window_ = window;
}

EdgePanel::~EdgePanel()
{
    const XcbDisplay display = xcbDisplay();
    if (!window_ || !display.connection)
        return;
    // The connection stays open, so the panel and its strut would outlive this object without an
    // explicit destroy, and the flush sends it at once.
    xcb_destroy_window(display.connection, window_);
    xcb_flush(display.connection);
}

} // namespace e2e
