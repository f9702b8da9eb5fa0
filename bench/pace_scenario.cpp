// The swap, vanish, collapse and slides of the animation pace benchmark.
#include "pace_scenario.h"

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
    switch (scenario) {
    case Scenario::Swap: return "Swap";
    case Scenario::Vanish: return "Vanish";
    case Scenario::Collapse: return "Collapse";
    case Scenario::SlideOut: return "SlideOut";
    case Scenario::SlideIn: return "SlideIn";
    }
    return "";
}

PaceGame::PaceGame(platform::Platform &platform)
    : platform_(platform)
    , random_([] { return std::int64_t{1000}; })
    , game_(state_, platform, *this, random_)
    , dock_(state_, platform)
{
    state_.gameStarted = true;
    state_.screenWidth = platform.screenWidth();
    game_.CreateCellButtons();
}

void PaceGame::prepare(Scenario scenario)
{
    if (!state_.windowShown)
        platform_.showWindow();
    state_.windowShown = true;
    const platform::Rect bounds = platform_.windowBounds();
    platform_.setWindowBounds({app::DockedLeft(state_, bounds.width), bounds.top, bounds.width, bounds.height});

    game_.board() = columnRunBoard();
    board::FindRuns(game_.board(), game_.marks());
    game_.LayOutCells();
    if (scenario == Scenario::Collapse)
        game_.ClearMarkedCells();
    if (scenario == Scenario::SlideIn)
        dock_.SlideOut();
}

void PaceGame::play(Scenario scenario)
{
    switch (scenario) {
    case Scenario::Swap: game_.AnimateSwap({2, 3}, {2, 4}); break;
    case Scenario::Vanish: game_.ClearMarkedCells(); break;
    case Scenario::Collapse: game_.CollapseAndRefill(); break;
    case Scenario::SlideOut: dock_.SlideOut(); break;
    case Scenario::SlideIn: dock_.SlideIn(); break;
    }
}

} // namespace pacebench
