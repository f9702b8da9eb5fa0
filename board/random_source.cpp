// Deterministic colour draws: mt19937 with a rejection-sampled bound, so a seed
// gives the same colours with every compiler and no colour is favoured.
#include "random_source.h"

#include <ctime>
#include <limits>
#include <utility>

namespace board {

RandomSource::RandomSource(Clock clock)
    : clock_(std::move(clock))
{
}

RandomSource::Clock RandomSource::systemClock()
{
    return [] { return static_cast<std::int64_t>(std::time(nullptr)); };
}

void RandomSource::SeedRandom()
{
    engine_.seed(static_cast<std::uint32_t>(clock_()));
}

std::int32_t RandomSource::RandomColour(std::int32_t n)
{
    if (n <= 0)
        return 0;
    const std::uint64_t range = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1;
    const auto bound = static_cast<std::uint64_t>(n);
    // Values at or above the largest multiple of n would make the low colours likelier.
    const std::uint64_t limit = range - range % bound;
    std::uint64_t value;
    do {
        value = engine_();
    } while (value >= limit);
    return static_cast<std::int32_t>(value % bound);
}

} // namespace board
