// Requests go out together and their replies are read afterwards, so a listing
// costs about one round trip however many windows there are.
#include "xcb_display.h"

#include <cstdlib>
#include <memory>

namespace e2e {

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> owned(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

} // namespace

XcbDisplay xcbDisplay()
{
    static const XcbDisplay opened = [] {
        XcbDisplay result;
        int screenNumber = 0;
        xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection))
            return result;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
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
    for (int i = 0; i < count; ++i) {
        attributes << xcb_get_window_attributes(c, children[i]);
        geometries << xcb_get_geometry(c, children[i]);
    }
    QList<TopLevel> shown;
    for (int i = 0; i < count; ++i) {
        const auto attribute = owned(xcb_get_window_attributes_reply(c, attributes[i], nullptr));
        const auto geometry = owned(xcb_get_geometry_reply(c, geometries[i], nullptr));
        if (!attribute || !geometry || attribute->map_state != XCB_MAP_STATE_VIEWABLE
            || attribute->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        const int border = geometry->border_width;
        shown << TopLevel{children[i], QRect(geometry->x + border, geometry->y + border, geometry->width,
                                              geometry->height)};
    }
    return shown;
}

} // namespace e2e
