// The game's one pseudo-random source: seeded from the clock in whole seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace board {

class RandomSource {
public:
    // Seconds since the epoch; tests hand in their own clock.
    using Clock = std::function<std::int64_t()>;

    explicit RandomSource(Clock clock = systemClock());

    // Restarts the sequence from the current second: two seedings within the
    // same second give the same colours.
    void SeedRandom();
    void seed(std::uint32_t value) { engine_.seed(value); }

    // A value in 0..n-1, each equally likely; 0 without a draw when n is 0.
    std::int32_t RandomColour(std::int32_t n);

    static Clock systemClock();

private:
    Clock clock_;
    std::mt19937 engine_;
};

} // namespace board
