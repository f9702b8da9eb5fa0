// Pixels of an area of the screen as the X server holds them: what the
// compositor drew where one runs, the windows themselves where none does.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace responsiveness {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// One reading of an area: 32-bit pixels, row by row. Empty when the server
// could not be read.
struct Picture {
    Area area;
    std::vector<std::uint32_t> pixels;

    bool empty() const { return pixels.empty(); }
    // Whether both pictures show the same pixels within part (a sub-area of both).
    bool sameWithin(const Picture &other, const Area &part) const;
    bool operator==(const Picture &other) const { return pixels == other.pixels; }
    bool operator!=(const Picture &other) const { return !(*this == other); }
};

Picture readScreen(xcb_connection_t *connection, xcb_window_t root, const Area &area);

} // namespace responsiveness
