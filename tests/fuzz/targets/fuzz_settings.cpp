// Fuzz target: whatever the store holds, the settings read from it are in range and save back whole.
#include "app/settings.h"
#include "platform/fake/recording_platform.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void require(bool holds, const char *broken)
{
    if (!holds) {
        std::fprintf(stderr, "settings: %s\n", broken);
        std::abort();
    }
}

// The input reads like the settings file: lines "Speed=...", "Orient=..." and
// "Size=...", values of any bytes but LF. A name without a line is missing;
// other lines are ignored, and a later line of the same name wins.
void store(platform::RecordingPlatform &platform, const std::string &input)
{
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        const std::string line = input.substr(start, end - start);
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos)
            platform.settings[line.substr(0, eq)] = line.substr(eq + 1);
        start = end + 1;
    }
}

// The rule the reader promises: one decimal digit, within the setting's range.
std::optional<int> expectedDigit(const platform::RecordingPlatform &platform, const char *name, int lowest,
                                 int highest)
{
    const auto value = platform.settings.find(name);
    if (value == platform.settings.end() || value->second.size() != 1)
        return std::nullopt;
    const int digit = value->second[0] - '0';
    if (digit < lowest || digit > highest)
        return std::nullopt;
    return digit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    platform::RecordingPlatform stored;
    store(stored, std::string(reinterpret_cast<const char *>(data), size));

    const app::StoredSettings read = app::ReadStoredSettings(stored);
    require(!read.speed || (*read.speed >= 1 && *read.speed <= 5), "speed out of range");
    require(!read.sizeCode || (*read.sizeCode >= 1 && *read.sizeCode <= 3), "size code out of range");
    require(read.speed == expectedDigit(stored, "Speed", 1, 5), "speed taken from an unusable value");
    require(read.sizeCode == expectedDigit(stored, "Size", 1, 3), "size taken from an unusable value");
    const std::optional<int> orient = expectedDigit(stored, "Orient", 0, 9);
    require(read.leftSide.has_value() == orient.has_value(), "side taken from an unusable value");
    require(!orient || *read.leftSide == (*orient != 0), "side differs from the stored digit");

    // What the game applies is saved at exit and must come back unchanged.
    play::GameState state;
    state.speed = read.speed.value_or(state.speed);
    state.leftSide = read.leftSide.value_or(state.leftSide);
    state.sizeCode = read.sizeCode.value_or(state.sizeCode);
    platform::RecordingPlatform saved;
    app::SaveSettings(saved, state);
    const app::StoredSettings reread = app::ReadStoredSettings(saved);
    require(reread.speed == state.speed, "saved speed does not load back");
    require(reread.leftSide == state.leftSide, "saved side does not load back");
    require(reread.sizeCode == state.sizeCode, "saved size does not load back");
    return 0;
}
