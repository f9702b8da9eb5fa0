// The player's three stored settings: side, cell size and speed, as string values.
#pragma once

#include "platform/platform.h"
#include "play/game_state.h"

#include <optional>

namespace app {

// What the store holds that may be applied; a setting that is missing or unusable
// stays empty, so the game keeps its current value for it.
struct StoredSettings {
    std::optional<int> speed;    // 1..5
    std::optional<bool> leftSide;
    std::optional<int> sizeCode; // 1 small, 2 medium, 3 large
};

// Reads "Speed", "Orient" and "Size". Only a value of exactly one character is
// used, and only when that character is a decimal digit; anything else counts
// as not a number and is ignored. Orient "0" means the right side, any other
// digit the left side. The main window (main_window::Logic) applies them
// through its commands in the order speed, side, size.
StoredSettings ReadStoredSettings(const platform::Platform &platform);

// Writes "Orient", "Size" and "Speed", in that order, as decimal strings.
void SaveSettings(platform::Platform &platform, const play::GameState &state);

} // namespace app
