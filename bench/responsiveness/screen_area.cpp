// Reads the root window with GetImage; a 24-bit screen comes back as 32-bit pixels.
#include "screen_area.h"

#include <cstdlib>
#include <cstring>

namespace responsiveness {

// part is in screen coordinates and each picture subtracts its own origin, so the two may cover
// different areas. Nothing checks that part lies inside both. An unread picture matches nothing
// here, though operator== finds two empty ones equal.
bool Picture::sameWithin(const Picture &other, const Area &part) const
{
    if (empty() || other.empty())
        return false;
    for (int row = part.y; row < part.y + part.height; ++row) {
        // For an area at (100, 10) of width 50, a part at (110, 12) starts at pixel 2 * 50 + 10 =
        // 110.
        const std::uint32_t *mine = &pixels[(row - area.y) * area.width + (part.x - area.x)];
        const std::uint32_t *theirs = &other.pixels[(row - other.area.y) * other.area.width + (part.x - other.area.x)];
        if (std::memcmp(mine, theirs, sizeof(std::uint32_t) * part.width) != 0)
            return false;
    }
    return true;
}

Picture readScreen(xcb_connection_t *connection, xcb_window_t root, const Area &area)
{
    Picture picture{area, {}};
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(area.x),
                      static_cast<std::int16_t>(area.y), static_cast<std::uint16_t>(area.width),
                      static_cast<std::uint16_t>(area.height), ~0u),
        nullptr);
    // The server refuses an area reaching beyond the screen; the picture then keeps its area but
    // has no pixels.
    if (!reply)
        return picture;
    const std::size_t expected = static_cast<std::size_t>(area.width) * area.height;
    // A 30 x 30 area must bring 3600 bytes; another pixel size leaves the picture empty.
    if (static_cast<std::size_t>(xcb_get_image_data_length(reply)) == expected * sizeof(std::uint32_t)) {
        picture.pixels.resize(expected);
        std::memcpy(picture.pixels.data(), xcb_get_image_data(reply), expected * sizeof(std::uint32_t));
    }
    std::free(reply);
    return picture;
}

} // namespace responsiveness
