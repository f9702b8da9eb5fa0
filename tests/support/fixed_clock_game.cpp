// The fixed-clock game's set-up.
#include "tests/support/fixed_clock_game.h"

namespace testsupport {

FixedClockGame::FixedClockGame(platform::Platform &platform, std::int64_t second)
    : random([second] { return second; })
    , game(state, platform, scores, random)
{
    game.CreateCellButtons();
}

} // namespace testsupport
