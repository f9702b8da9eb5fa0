// A panel for the Wine tests: a dock window on the X display standing at one
// monitor's left or right edge, reserving its width there with
// _NET_WM_STRUT_PARTIAL, as a desktop's panel does.
//
//   tamblor_edge_panel left|right WIDTH MONITOR_LEFT MONITOR_TOP MONITOR_WIDTH MONITOR_HEIGHT
//
// It prints "mapped" once the window is on the screen, then stands until its
// standard input closes.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

xcb_atom_t Atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name),
                                                           nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

int Usage()
{
    std::fprintf(stderr, "usage: tamblor_edge_panel left|right WIDTH MONITOR_LEFT MONITOR_TOP MONITOR_WIDTH "
                         "MONITOR_HEIGHT\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 7 || (std::string(argv[1]) != "left" && std::string(argv[1]) != "right"))
        return Usage();
    const bool left = std::string(argv[1]) == "left";
    const int width = std::atoi(argv[2]);
    const int monitorLeft = std::atoi(argv[3]);
    const int monitorTop = std::atoi(argv[4]);
    const int monitorWidth = std::atoi(argv[5]);
    const int monitorHeight = std::atoi(argv[6]);
    if (width <= 0 || monitorWidth <= 0 || monitorHeight <= 0)
        return Usage();

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "tamblor_edge_panel: cannot open the display\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {0x00406080, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    const int x = left ? monitorLeft : monitorLeft + monitorWidth - width;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, int16_t(x), int16_t(monitorTop), uint16_t(width),
                      uint16_t(monitorHeight), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const xcb_atom_t dock = Atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // Struts count from the root window's edges, which a monitor's need not be.
    const uint32_t fromLeft = uint32_t(monitorLeft + width);
    const uint32_t fromRight = uint32_t(screen->width_in_pixels - (monitorLeft + monitorWidth) + width);
    const uint32_t first = uint32_t(monitorTop);
    const uint32_t last = uint32_t(monitorTop + monitorHeight - 1);
    const uint32_t strut[12] = {left ? fromLeft : 0, left ? 0 : fromRight, 0, 0,
                                left ? first : 0, left ? last : 0, left ? 0 : first, left ? 0 : last,
                                0, 0, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                        strut);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
    // Where it asks to stand, or the window manager places it as it likes.
    enum : uint32_t { USPosition = 1, USSize = 2, PPosition = 4, PSize = 8, PMinSize = 16, PMaxSize = 32 };
    const uint32_t hints[18] = {USPosition | USSize | PPosition | PSize | PMinSize | PMaxSize,
                                uint32_t(x), uint32_t(monitorTop), uint32_t(width), uint32_t(monitorHeight),
                                uint32_t(width), uint32_t(monitorHeight), uint32_t(width), uint32_t(monitorHeight)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                        hints);
    const char name[] = "tamblor edge panel";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof name - 1, name);
    xcb_map_window(c, window);
    xcb_flush(c);

    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped)
            break;
    }
    std::printf("mapped\n");
    std::fflush(stdout);
    char buffer[64];
    while (read(0, buffer, sizeof buffer) > 0) {
    }
    xcb_destroy_window(c, window);
    xcb_flush(c);
    xcb_disconnect(c);
    return 0;
}
