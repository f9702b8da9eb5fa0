// The nine colours of the cells, by colour index, with their names in words.
#pragma once

#include "board/board.h"
#include "platform/platform.h"

#include <array>

namespace play {

struct PaletteEntry {
    platform::Colour colour;
    const char *name;
};

inline constexpr std::array<PaletteEntry, board::ColourCount> Palette{{
    {{0xFF, 0xCB, 0xFF}, "light pink"},
    {{0xF4, 0xFB, 0x0A}, "yellow"},
    {{0xCC, 0x33, 0x1F}, "red"},
    {{0xFF, 0xFF, 0xFF}, "white"},
    {{0x00, 0x9F, 0x3D}, "green"},
    {{0x00, 0xCC, 0xEE}, "light blue"},
    {{0x00, 0x00, 0xDF}, "blue"},
    {{0x00, 0x00, 0x00}, "black"},
    {{0xAA, 0x01, 0xAA}, "purple"},
}};

} // namespace play
