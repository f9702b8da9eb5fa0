// A game on any platform layer whose clock always reads one second, beside a stub table of scores.
#pragma once

#include "board/random_source.h"
#include "platform/platform.h"
#include "play/game.h"
#include "play/game_state.h"

#include <cstdint>
#include <optional>

namespace testsupport {

// The table of scores as the end of a game sees it: the lowest entry is
// `tenth`, and the score handed to the name dialog is kept in `pending`.
class StubScores : public play::ScoreGate {
public:
    int tenth = 0;
    std::optional<int> pending;

    int TenthScore() const override { return tenth; }
    void SetPendingScore(int score) override { pending = score; }
};

// Every seeding reads the same second, so each deal and refill draws the same
// colours run after run. The cell buttons exist; no game is dealt yet.
struct FixedClockGame {
    FixedClockGame(platform::Platform &platform, std::int64_t second);

    play::GameState state;
    StubScores scores;
    board::RandomSource random;
    play::Game game;
};

// The platform layer of a fixed-clock game that owns it: a base of its own,
// so that it is made before the game that is made on it.
template <typename Platform>
struct OwnPlatform {
    Platform platform;
};

template <typename Platform>
struct FixedClockGameOn : OwnPlatform<Platform>, FixedClockGame {
    explicit FixedClockGameOn(std::int64_t second) : FixedClockGame(this->platform, second) {}
};

} // namespace testsupport
