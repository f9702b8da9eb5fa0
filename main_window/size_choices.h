// The three cell sizes of Options > Size, as the size commands apply them.
#pragma once

#include "main_window/view.h"

#include <array>

namespace main_window {

struct SizeChoice {
    Item item;
    int cellSize;
    const char *hideCaption;
    // What the settings store under "Size".
    int sizeCode;
};

// small1, medium1 and large1, by size code 1 to 3.
inline constexpr std::array<SizeChoice, 3> SizeChoices{{
    {Item::small1, 20, "Hi&de", 1},
    {Item::medium1, 30, "Hi&de(Esc)", 2},
    {Item::large1, 40, "Hi&de(Esc)", 3},
}};

} // namespace main_window
