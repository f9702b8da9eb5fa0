// Rows of a colour pattern that holds no two equal colours within three cells
// of a line have no move; a search over its colourings finds one that both
// refills leave so, and puts the ending run in front of it.
#include "ending_board.h"

#include "board/generation.h"
#include "board/random_source.h"
#include "tests/support/board_text.h"

#include <QTest>

#include <algorithm>
#include <ctime>
#include <numeric>
#include <random>

namespace e2e {

namespace {

// The colours a refill will draw follow from the clock second that seeds it, so they can be worked
// out before the move is made. endingForTheNextSecond waits for a fresh second, takes the refills
// of that second and the next, and has endingBoard search for a board that is dead after both. The
// search works backwards, from the board after the move to the one before it.
const board::RunMarks EndingRun = testsupport::marksFromRows(
    {"xxx.....", "........", "........", "........", "........", "........", "........", "........"});

} // namespace

Refill refillColours(std::int64_t second)
{
    board::RandomSource random([second] { return second; });
    random.SeedRandom();
    Refill colours{};
    for (int &colour : colours)
        colour = random.RandomColour(board::ColourCount);
    return colours;
}

board::Board withRefill(board::Board board, const Refill &refill)
{
    for (int column = 0; column < int(refill.size()); ++column)
        board.at(0, column) = refill[column];
    return board;
}

std::optional<board::Board> endingBoard(const std::array<Refill, 2> &refills)
{
    // The fixed seed makes the search repeatable: the same refills give the same board or the same
    // failure.
    std::mt19937 shuffler(1);
    std::array<int, board::ColourCount> colours;
    std::iota(colours.begin(), colours.end(), 0);
    board::RunMarks marks;
    for (int attempt = 0; attempt < 500; ++attempt) {
        std::shuffle(colours.begin(), colours.end(), shuffler);
        board::Board after;
        // One step right moves one place on in the shuffled colours, one step down three, so (1,
        // 0) repeats the colour of (0, 3).
        for (int row = 0; row < board::BoardSize; ++row)
            for (int column = 0; column < board::BoardSize; ++column)
                after.at(row, column) = colours[(column + 3 * row) % board::ColourCount];
        const bool ends = std::all_of(refills.begin(), refills.end(), [&](const Refill &refill) {
            board::Board ended = withRefill(after, refill);
            return !board::FindRuns(ended, marks) && !board::HasMove(ended, marks);
        });
        if (!ends)
            continue;
        const board::CellPos anchor = EndingAnchor;
        const board::CellPos completion = EndingCompletion;
        for (int run = 0; run < board::ColourCount; ++run) {
            board::Board before = after;
            // Swapping (1, 2) with (0, 2) undoes these changes outside the run: the run's third
            // cell goes up and the colour of after comes back down to (1, 2). With the three run
            // cells refilled, the board is the one tested above.
            before.at(0, 0) = before.at(0, 1) = before.at(anchor.row, anchor.column) = run;
            before.at(completion.row, completion.column) = after.at(anchor.row, anchor.column);
            // The marks must equal EndingRun exactly. If (0, 3) had the run's colour too, a fourth
            // cell would be cleared and the three predicted colours would not fill the gap.
            if (!board::FindRuns(before, marks)
                && board::TrySwapFindsRun(before, marks, anchor.row, anchor.column, completion.row,
                                          completion.column)
                && marks == EndingRun)
                return before;
        }
    }
    return std::nullopt;
}

std::int64_t newSecond()
{
    const std::time_t start = std::time(nullptr);
    std::time_t now = start;
    while (now == start) {
        QTest::qWait(1);
        now = std::time(nullptr);
    }
    return now;
}

std::optional<Ending> endingForTheNextSecond()
{
    for (int tries = 0; tries < 5; ++tries) {
        const std::int64_t second = newSecond();
        Ending ending;
        // The second refill covers a move that slips past the turn of the second.
        ending.refills = {refillColours(second), refillColours(second + 1)};
        if (const std::optional<board::Board> board = endingBoard(ending.refills)) {
            ending.board = *board;
            return ending;
        }
    }
    return std::nullopt;
}

} // namespace e2e
