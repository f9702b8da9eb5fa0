// The animations whose pace is measured, set up alike on any platform layer.
#pragma once

#include "app/edge_dock.h"
#include "tests/support/fixed_clock_game.h"

namespace pacebench {

enum class Scenario {
    // Cell size 30: the horizontal swap of (2, 3) and (2, 4).
    Swap,
    // A vertical run of three in column 2, rows 3 to 5, shrinking away.
    Vanish,
    // The same run, already cleared: the falls, the refills and the pause that
    // ends each pass, until no run is left.
    Collapse,
    // The docked window sliding out over the right edge, and back in.
    SlideOut,
    SlideIn,
};

inline constexpr Scenario AllScenarios[] = {Scenario::Swap, Scenario::Vanish, Scenario::Collapse,
                                            Scenario::SlideOut, Scenario::SlideIn};

const char *nameOf(Scenario scenario);

// A started game at cell size 30 on the given platform layer, docked at the
// right edge. Its random source always reads the same second, so every
// collapse draws the same colours and runs the same passes.
class PaceGame {
public:
    explicit PaceGame(platform::Platform &platform);

    void setSpeed(int speed) { fixed_.state.speed = speed; }
    // Sets up the scenario's starting point: the board with every button at
    // rest, as after a finished move, and the window docked (or hidden at the
    // edge before a slide in). Preparing a collapse clears the run first.
    void prepare(Scenario scenario);
    void play(Scenario scenario);

private:
    testsupport::FixedClockGame fixed_;
    play::Game &game_ = fixed_.game;
    app::EdgeDock dock_;
};

} // namespace pacebench
