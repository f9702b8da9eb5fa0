// A board on which one known move ends the game, whatever colours the move's
// refill draws from a clock seed in whole seconds.
#pragma once

#include "board/board.h"

#include <array>
#include <cstdint>
#include <optional>

namespace e2e {

// The ending move: (1, 2) then (0, 2) makes a run of row 0, columns 0 to 2.
// Nothing falls; the three new cells land where the run was. It scores 30.
inline constexpr board::CellPos EndingAnchor{1, 2};
inline constexpr board::CellPos EndingCompletion{0, 2};
inline constexpr int EndingMoveScore = 30;

using Refill = std::array<int, 3>;

// The first colours that a refill draws in a pass seeded at this second.
Refill refillColours(std::int64_t second);
// The board with the refill's colours in row 0, columns 0 to 2.
board::Board withRefill(board::Board board, const Refill &refill);

// A board whose ending move leaves no run and no move after either refill.
std::optional<board::Board> endingBoard(const std::array<Refill, 2> &refills);

// Returns just after the clock has turned to a new second, with that second;
// events are handled while it waits.
std::int64_t newSecond();

// The refills of a move made within about a second from now, and the ending
// board that either of them leaves without a move.
struct Ending {
    std::array<Refill, 2> refills{};
    board::Board board;
};
std::optional<Ending> endingForTheNextSecond();

} // namespace e2e
