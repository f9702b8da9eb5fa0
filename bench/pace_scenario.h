// The two animations whose pace is measured, set up alike on any platform layer.
#pragma once

#include "board/random_source.h"
#include "play/game.h"
#include "play/game_state.h"

namespace pacebench {

enum class Scenario {
    // Cell size 30: the horizontal swap of (2, 3) and (2, 4).
    Swap,
    // A vertical run of three in column 2, rows 3 to 5, cleared and refilled.
    Cascade,
};

const char *nameOf(Scenario scenario);

// A started game at cell size 30 on the given platform layer. Its random
// source always reads the same second, so every cascade draws the same
// colours and runs the same passes.
class PaceGame : public play::ScoreGate {
public:
    explicit PaceGame(platform::Platform &platform);

    int TenthScore() const override { return 0; }
    void SetPendingScore(int) override {}

    void setSpeed(int speed) { state_.speed = speed; }
    // The scenario's board with every button at rest, as after a finished move.
    void prepare(Scenario scenario);
    void play(Scenario scenario);

private:
    play::GameState state_;
    board::RandomSource random_;
    play::Game game_;
};

// The milliseconds of sleep that the scenario prescribes at this speed,
// counted on the recording platform.
int prescribedSleep(Scenario scenario, int speed);

} // namespace pacebench
