// The game session's construction; its work lives in the files beside it.
#include "game.h"

namespace play {

Game::Game(GameState &state, platform::Platform &platform, ScoreGate &scores, board::RandomSource &random)
    : state_(state)
    , platform_(platform)
    , scores_(scores)
    , random_(random)
{
}

} // namespace play
