// The swap and the cascade of the animation pace benchmark, and their prescribed sleeps.
#include "pace_scenario.h"

#include "platform/fake/recording_platform.h"

namespace pacebench {

namespace {

// Diagonal stripes (no run, no move) with column 2 reading 2 3 4 1 1 1 8 0
// from the top: one vertical run of three in rows 3 to 5.
board::Board columnRunBoard()
{
    board::Board result;
    for (int row = 0; row < board::BoardSize; ++row)
        for (int column = 0; column < board::BoardSize; ++column)
            result.at(row, column) = (row + column) % board::ColourCount;
    for (int row = 3; row <= 5; ++row)
        result.at(row, 2) = 1;
    return result;
}

} // namespace

const char *nameOf(Scenario scenario)
{
    return scenario == Scenario::Swap ? "Swap" : "Cascade";
}

PaceGame::PaceGame(platform::Platform &platform)
    : random_([] { return std::int64_t{1000}; })
    , game_(state_, platform, *this, random_)
{
    state_.gameStarted = true;
    game_.CreateCellButtons();
}

void PaceGame::prepare(Scenario scenario)
{
    game_.board() = columnRunBoard();
    if (scenario == Scenario::Cascade)
        board::FindRuns(game_.board(), game_.marks());
    game_.LayOutCells();
}

void PaceGame::play(Scenario scenario)
{
    if (scenario == Scenario::Swap) {
        game_.AnimateSwap({2, 3}, {2, 4});
    } else {
        game_.ClearMarkedCells();
        game_.CollapseAndRefill();
    }
}

int prescribedSleep(Scenario scenario, int speed)
{
    platform::RecordingPlatform recording;
    PaceGame game(recording);
    game.setSpeed(speed);
    game.prepare(scenario);
    recording.clearCalls();
    game.play(scenario);
    return recording.sleptMilliseconds();
}

} // namespace pacebench
