// Qt's X connection and atom lookups.
#include "connection.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace platform::x11 {

// Finds Qt's X connection and answers questions about the X server behind it: its atoms, a
// window's place on the root, who composites the screen and what the window manager is called.
// Callers take the connection here, check it for null and pass it to the other functions, which
// use it unchecked. Atom numbers and the XWayland answer are cached in function statics tied to
// the last connection seen, without a lock; the other answers are asked of the server at each
// call.
xcb_connection_t *connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_screen_t *screen(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

void internAtoms(xcb_connection_t *connection, const char *const *names, xcb_atom_t *result, std::size_t count)
{
    // Atom numbers belong to one server, so a different connection empties the cache before any
    // lookup.
    static xcb_connection_t *knownOn = nullptr;
    static QHash<QByteArray, xcb_atom_t> known;
    if (knownOn != connection) {
        known.clear();
        knownOn = connection;
    }
    std::vector<std::pair<std::size_t, xcb_intern_atom_cookie_t>> asked;
    for (std::size_t i = 0; i < count; ++i) {
        // The key borrows the caller's characters for the lookup only; the insert further down
        // makes its own copy, so the cache never points into caller memory.
        const auto found = known.constFind(QByteArray::fromRawData(names[i], static_cast<qsizetype>(std::strlen(names[i]))));
        if (found != known.cend()) {
            result[i] = *found;
            continue;
        }
        // The index travels with the cookie because known names leave gaps: of three names with
        // the second cached, indices 0 and 2 are asked. The 0 argument has the server create an
        // atom that does not exist yet.
        asked.emplace_back(i, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]));
    }
    for (const auto &[i, cookie] : asked) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        result[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        // A name the server could not answer for is asked for again next time.
        if (reply)
            known.insert(QByteArray(names[i]), reply->atom);
        std::free(reply);
    }
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    return atoms<1>(connection, {name})[0];
}

std::optional<Point> rootPosition(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_window_t root = screen(connection)->root;
    xcb_translate_coordinates_reply_t *reply =
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
    // No reply means the request failed, for instance because the window is already destroyed.
    if (!reply)
        return std::nullopt;
    const Point position{reply->dst_x, reply->dst_y};
    std::free(reply);
    return position;
}

namespace {

// XWayland's own extension comes first: the Wayland compositor may also
// announce itself as the X manager, yet it draws nothing into X. The server
// stays what it is while connected: it is asked once.
bool isXWayland(xcb_connection_t *connection)
{
    static xcb_connection_t *askedOn = nullptr;
    static bool xwayland = false;
    if (askedOn == connection)
        return xwayland;
    static constexpr char XWayland[] = "XWAYLAND";
    // The length leaves out the terminating zero: sizeof gives 9, the name has 8 characters.
    xcb_query_extension_reply_t *extension = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, sizeof XWayland - 1, XWayland), nullptr);
    xwayland = extension && extension->present;
    std::free(extension);
    // Older XWayland servers have no such extension, but name their outputs so.
    for (const QScreen *screen : QGuiApplication::screens())
        xwayland = xwayland || screen->name().startsWith(QLatin1String("XWAYLAND"));
    askedOn = connection;
    return xwayland;
}

} // namespace

Compositor compositor(xcb_connection_t *connection)
{
    if (isXWayland(connection))
        return Compositor::Wayland;
    // The S0 suffix means screen 0, the same screen that screen() returns.
    const xcb_atom_t selection = atom(connection, "_NET_WM_CM_S0");
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool announced = owner && owner->owner != XCB_NONE;
    std::free(owner);
    return announced ? Compositor::XManager : Compositor::None;
}

namespace {

// A window's property of this type, as its raw bytes.
QByteArray property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // The length counts 4-byte units, so at most 1024 bytes are read and a longer value is cut
    // there.
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 256), nullptr);
    QByteArray value;
    // A missing property or one of another type gives an empty array, as does a failed request.
    if (reply && reply->type == type)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

} // namespace

QString windowManagerName(xcb_connection_t *connection)
{
    const auto [check, name, utf8] =
        atoms<3>(connection, {"_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME", "UTF8_STRING"});
    const QByteArray checkWindow = property(connection, screen(connection)->root, check, XCB_ATOM_WINDOW);
    // Exactly one window id is expected; an absent property has size 0 and ends here.
    if (checkWindow.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t manager = XCB_NONE;
    std::memcpy(&manager, checkWindow.constData(), sizeof manager);
    return QString::fromUtf8(property(connection, manager, name, utf8));
}

} // namespace platform::x11
