// Read straight from the X server with xcb, one round trip per question.
#include "window_on_screen.h"

#include <cstdlib>
#include <cstring>

namespace responsiveness {

namespace {

// The 0 passed for only_if_exists lets the server create a name it does not know yet, so
// XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

// The order is that of the values in _NET_FRAME_EXTENTS, and frameExtents fills the members by
// position: reordering them would swap the sides.
struct Extents {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// All sides stay 0 when the property is absent or has another size, which makes the frame equal to
// the client area.
Extents frameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    Extents extents;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    // The request counts in 32-bit units and the reply in bytes: four values are 16 bytes.
    if (reply && xcb_get_property_value_length(reply) == 4 * 4) {
        const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        extents = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                   static_cast<int>(values[3])};
    }
    std::free(reply);
    return extents;
}

} // namespace

std::optional<WindowPlace> placeOf(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window)
{
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    // The geometry's own x and y are relative to the parent, which may be a window manager's
    // frame, so the window's corner (0, 0) is translated to root coordinates instead.
    xcb_translate_coordinates_reply_t *origin = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
    std::optional<WindowPlace> place;
    if (geometry && origin) {
        const Area client{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
        const Extents e = frameExtents(connection, window);
        // A 250 x 300 client at (1000, 200) with extents 1, 1, 20, 1 gives a frame at (999, 180)
        // of 252 x 321.
        place = WindowPlace{{client.x - e.left, client.y - e.top, client.width + e.left + e.right,
                             client.height + e.top + e.bottom},
                            client};
    }
    std::free(geometry);
    std::free(origin);
    return place;
}

// Viewable means that the window and all its ancestors are mapped; a mapped window inside an
// unmapped frame gives false, as does a failed request.
bool isMapped(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return mapped;
}

// Only the window itself counts: focus on one of its children gives false.
bool hasFocus(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_input_focus_reply_t *focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool focused = focus && focus->focus == window;
    std::free(focus);
    return focused;
}

// A request to the window manager, sent to the root window while message.window names the target.
// It returns without waiting for the outcome, so a caller has to poll hasFocus.
void askToActivate(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2; // from a pager, which managers always obey
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    // No reply is awaited here, so without the flush the message could stay in the output buffer.
    xcb_flush(connection);
}

} // namespace responsiveness
