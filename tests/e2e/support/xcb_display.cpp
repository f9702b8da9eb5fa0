// Requests go out together and their replies are read afterwards, so a listing
// costs about one round trip however many windows there are.
#include "xcb_display.h"

#include "tests/support/xcb_reply.h"


namespace e2e {

using testsupport::owned;

XcbDisplay xcbDisplay()
{
    // The initialiser runs once, even when several threads call first, and its outcome is kept:
    // after a failed connect, later calls return the same null members without trying again.
    static const XcbDisplay opened = [] {
        XcbDisplay result;
        int screenNumber = 0;
        xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
        // xcb_connect reports failure through the connection's error state, not by returning null.
        if (xcb_connection_has_error(connection))
            return result;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // Steps to the screen the display name selects: number 1 takes one step from the first. If
        // the list ends sooner, rem is 0 and screen stays null although connection is set.
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        result.connection = connection;
        result.screen = screens.rem ? screens.data : nullptr;
        return result;
    }();
    return opened;
}

QList<TopLevel> viewableTopLevels()
{
    const XcbDisplay display = xcbDisplay();
    if (!display.screen)
        return {};
    xcb_connection_t *c = display.connection;
    const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, display.screen->root), nullptr));
    if (!tree)
        return {};
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());

    QList<xcb_get_window_attributes_cookie_t> attributes;
    QList<xcb_get_geometry_cookie_t> geometries;
    // Cookie i belongs to children[i], so the loop that reads the replies must keep the same
    // indices.
    for (int i = 0; i < count; ++i) {
        attributes << xcb_get_window_attributes(c, children[i]);
        geometries << xcb_get_geometry(c, children[i]);
    }
    QList<TopLevel> shown;
    for (int i = 0; i < count; ++i) {
        const auto attribute = owned(xcb_get_window_attributes_reply(c, attributes[i], nullptr));
        const auto geometry = owned(xcb_get_geometry_reply(c, geometries[i], nullptr));
        // A window destroyed since the tree was read gives a null reply and is skipped.
        if (!attribute || !geometry || attribute->map_state != XCB_MAP_STATE_VIEWABLE
            || attribute->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        // X gives the border's outer corner but a size without the border: x 10, border 2 and
        // width 100 become a rectangle from 12, still 100 wide.
        const int border = geometry->border_width;
        shown << TopLevel{children[i], QRect(geometry->x + border, geometry->y + border, geometry->width,
                                              geometry->height)};
    }
    return shown;
}

namespace {

xcb_get_property_cookie_t askOpacity(xcb_connection_t *c, xcb_window_t window, xcb_atom_t opacity)
{
    return xcb_get_property(c, 0, window, opacity, XCB_ATOM_CARDINAL, 0, 1);
}

// The window's _NET_WM_WINDOW_OPACITY, asked for with the cookie, is 0 (fully transparent).
bool transparent(xcb_connection_t *c, xcb_get_property_cookie_t cookie)
{
    const auto reply = owned(xcb_get_property_reply(c, cookie, nullptr));
    // A window without the property answers with format 0 and no bytes, so it counts as not
    // transparent.
    return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4
        && *static_cast<const uint32_t *>(xcb_get_property_value(reply.get())) == 0;
}

} // namespace

// Looks at the window and its direct children, no deeper; whatever can't be read counts as not
// transparent.
bool withoutOpacity(WindowId topLevel)
{
    xcb_connection_t *c = xcbDisplay().connection;
    if (!c)
        return false;
    static const xcb_atom_t opacity = [c] {
        const char name[] = "_NET_WM_WINDOW_OPACITY";
        // The protocol takes a counted name, so the terminating zero is left out. The 1 asks for
        // an existing atom only, with XCB_NONE as the answer when there is none.
        const auto reply =
            owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_NONE);
    }();
    if (opacity == XCB_NONE)
        return false;
    const xcb_get_property_cookie_t own = askOpacity(c, topLevel, opacity);
    const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, topLevel), nullptr));
    QList<xcb_get_property_cookie_t> children;
    if (tree) {
        const xcb_window_t *child = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            children << askOpacity(c, child[i], opacity);
    }
    bool result = transparent(c, own);
    // The call stands before the || so that every cookie's reply is fetched and freed, even once
    // the result is true.
    for (const xcb_get_property_cookie_t cookie : children)
        result = transparent(c, cookie) || result;
    return result;
}

} // namespace e2e
