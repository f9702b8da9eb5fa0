// Loading and saving the player's settings through the platform's string store.
#include "settings.h"

#include <string>

namespace app {

namespace {

// The stored value as a number, when it is a single decimal digit: the store
// was once read into a two-byte buffer, so a longer value never fitted.
std::optional<int> StoredDigit(const platform::Platform &platform, const char *name)
{
    const std::optional<std::string> value = platform.readSetting(name);
    if (!value || value->size() != 1)
        return std::nullopt;
    const char digit = value->front();
    if (digit < '0' || digit > '9')
        return std::nullopt;
    return digit - '0';
}

std::optional<int> InRange(std::optional<int> value, int lowest, int highest)
{
    if (value && *value >= lowest && *value <= highest)
        return value;
    return std::nullopt;
}

} // namespace

StoredSettings ReadStoredSettings(const platform::Platform &platform)
{
    StoredSettings stored;
    stored.speed = InRange(StoredDigit(platform, "Speed"), 1, 5);
    if (const std::optional<int> orient = StoredDigit(platform, "Orient"))
        stored.leftSide = *orient != 0;
    stored.sizeCode = InRange(StoredDigit(platform, "Size"), 1, 3);
    return stored;
}

void SaveSettings(platform::Platform &platform, const play::GameState &state)
{
    platform.writeSetting("Orient", state.leftSide ? "1" : "0");
    platform.writeSetting("Size", std::to_string(state.sizeCode));
    platform.writeSetting("Speed", std::to_string(state.speed));
}

} // namespace app
