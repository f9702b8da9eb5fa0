// A square is looked at with the ring of pixels around it: a button one
// pixel longer paints a square one pixel wider, which spills into the ring.
#include "swap_leftovers.h"

namespace e2e {

// Checks that the coloured squares on a screenshot of the board stand where their buttons belong.
// Recorded swaps give a cell a second permitted place, which is tried only after its resting place
// has failed. The map keeps one swap per cell, so a later swap of the same cell replaces the
// earlier one.
void SwapLeftovers::record(const Move &swap)
{
    for (const board::CellPos cell : {swap.first, swap.second})
        latestSwap_[{cell.row, cell.column}] = swap;
}

QString SwapLeftovers::squaresOffGrid(const Screenshot &shot, const BoardLayout &layout) const
{
    for (int row = 0; row < board::BoardSize; ++row) {
        for (int column = 0; column < board::BoardSize; ++column) {
            QString problem = buttonSquareProblem(shot, layout.cellRect(row, column));
            const auto swapped = latestSwap_.find({row, column});
            if (!problem.isEmpty() && swapped != latestSwap_.end()) {
                const Move &swap = swapped->second;
                // The whole square has to fit this second place as well; a square that fits
                // neither keeps the problem found at its resting place.
                if (buttonSquareProblem(shot, layout.swappedCellRect(swap.first, swap.second, {row, column})).isEmpty())
                    problem.clear();
            }
            if (!problem.isEmpty())
                return QStringLiteral("cell (%1, %2): %3").arg(row).arg(column).arg(problem);
        }
    }
    return {};
}

QString squaresOffGrid(const Screenshot &shot, const BoardLayout &layout, const std::optional<Move> &lastSwap)
{
    SwapLeftovers leftovers;
    if (lastSwap)
        leftovers.record(*lastSwap);
    return leftovers.squaresOffGrid(shot, layout);
}

QString buttonSquareProblem(const Screenshot &shot, const QRect &button)
{
    const QRect square = squareIn(button);
    // A square of 20 by 20 gets a ring rectangle of 22 by 22, which must lie wholly in the
    // screenshot because each of its pixels is read below.
    const QRect ring = square.adjusted(-1, -1, 1, 1);
    if (!shot.area().contains(ring))
        return QStringLiteral("outside the screenshot");
    const QRgb colour = shot.pixelAt(square.center());
    if (paletteIndexOf(colour) == NoColour)
        return QStringLiteral("no palette colour in the middle");
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (int x = ring.left(); x <= ring.right(); ++x) {
            const bool inSquare = square.contains(x, y);
            // Inside the square a pixel must have the centre's colour, and on the ring it must
            // not. An offset of -1 in the message therefore means the ring's left or top side.
            if (inSquare != (shot.pixelAt({x, y}) == colour)) {
                return QStringLiteral("the square's colour %1 at (%2, %3) of the square")
                    .arg(inSquare ? QStringLiteral("is missing") : QStringLiteral("spills over"))
                    .arg(x - square.x())
                    .arg(y - square.y());
            }
        }
    }
    return {};
}

} // namespace e2e
