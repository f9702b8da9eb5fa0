// The swap, vanish, collapse and slides of the animation pace benchmark.
#include "pace_scenario.h"

#include "tests/support/board_text.h"

namespace pacebench {

namespace {

constexpr std::int64_t FixedSecond = 1000;

// The stripes with column 2 reading 2 3 4 1 1 1 8 0 from the top: one
// vertical run of three in rows 3 to 5.
board::Board columnRunBoard()
{
    board::Board result = testsupport::stripes();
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
    : fixed_(platform, FixedSecond)
    , dock_(fixed_.state, platform)
{
    fixed_.state.gameStarted = true;
}

void PaceGame::prepare(Scenario scenario)
{
    // Every scenario starts docked. The dock begins hidden, as the game has
    // shown no window yet, and is hidden again after a slide out: the window
    // comes back through the dock's own reveal, or the dock, still hidden,
    // would refuse the next slide out.
    if (dock_.state() == app::EdgeDock::State::Hidden)
        dock_.SlideIn();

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
