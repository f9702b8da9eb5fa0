// Which buttons the swaps of a game may have left out of line. A swap leaves
// its two buttons one pixel long; a button keeps that until a run takes it
// away or a fall places it again, which the screen alone can't tell.
#pragma once

#include "board_reader.h"

#include <map>
#include <optional>
#include <utility>

namespace e2e {

class SwapLeftovers {
public:
    // An animated swap has been played.
    void record(const Move &swap);

    // Empty when every cell's square stands where its button rests, or where
    // the latest swap of that cell left it; otherwise what is wrong with the
    // first cell that stands elsewhere.
    QString squaresOffGrid(const Screenshot &shot, const BoardLayout &layout) const;

private:
    std::map<std::pair<int, int>, Move> latestSwap_;
};

// The same check after a single move: the two cells of its swap, if any, may
// also stand where the swap animation leaves them.
QString squaresOffGrid(const Screenshot &shot, const BoardLayout &layout, const std::optional<Move> &lastSwap = {});

// Empty when a button standing at this rectangle shows its square there,
// whole, and not a pixel of its colour right around it.
QString buttonSquareProblem(const Screenshot &shot, const QRect &button);

} // namespace e2e
