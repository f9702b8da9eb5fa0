// Benchmarks of the board rules: run finding, the full move search, dealing a board.
#include "board/generation.h"
#include "tests/support/board_text.h"

#include <benchmark/benchmark.h>

namespace {

using namespace board;

// A freshly dealt board, as the game scans after every move.
Board typicalBoard()
{
    RandomSource random;
    random.seed(1);
    Board result;
    RunMarks marks;
    FillNewBoard(result, marks, random);
    return result;
}

void BM_FindRuns(benchmark::State &state)
{
    const Board board = typicalBoard();
    RunMarks marks;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindRuns(board, marks));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FindRuns);

void BM_HasMoveWithoutMove(benchmark::State &state)
{
    // The stripes hold no move, so the search tries all 192 exchanges.
    Board board = testsupport::stripes();
    RunMarks marks;
    for (auto _ : state) {
        benchmark::DoNotOptimize(HasMove(board, marks));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HasMoveWithoutMove);

void BM_FillNewBoard(benchmark::State &state)
{
    RandomSource random;
    random.seed(1);
    Board board;
    RunMarks marks;
    for (auto _ : state) {
        FillNewBoard(board, marks, random);
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_FillNewBoard);

} // namespace
