// Tests of the swap animation: the frames call for call, frame counts, cell order, end geometry.
#include "play_fixture.h"

#include "play/cell_geometry.h"
#include "tests/support/board_text.h"

#include <QtTest>

using namespace playtest;
using board::CellPos;

namespace {

// One frame of both buttons along the swap axis, and whether a sleep follows.
struct Frame {
    // Start and length are left and width for a horizontal swap, top and height for a vertical
    // one. "Second" is the right or lower cell, listed first because its button is placed first in
    // each frame.
    int secondStart;
    int secondLength;
    int firstStart;
    int firstLength;
    bool sleeps;
};
using Frames = std::vector<Frame>;

// Cell size 30, speed 3: the squeeze phase, then the grow phase.
const Frames HorizontalExample{
    {130, 29, 100, 29, true}, {130, 23, 106, 23, true}, {130, 17, 112, 17, true}, {130, 11, 118, 11, true},
    {130, 5, 124, 5, true},   {130, 0, 129, 0, false},  {130, 1, 128, 1, true},   {130, 7, 122, 7, true},
    {130, 13, 116, 13, true}, {130, 19, 110, 19, true}, {130, 25, 104, 25, true}, {130, 31, 98, 31, false},
};
// The edges facing each other stay put while the outer ones move: the second button always starts
// at 99, and the first always ends at 98, as in 69 + 29 or 67 + 31. Lengths fall by 6 from 29 to
// 5, close at 0, then rise by 6 from 1 to 31, one pixel more than the cell size.
const Frames VerticalExample{
    {99, 29, 69, 29, true}, {99, 23, 75, 23, true}, {99, 17, 81, 17, true}, {99, 11, 87, 11, true},
    {99, 5, 93, 5, true},   {99, 0, 98, 0, false},  {99, 1, 97, 1, true},   {99, 7, 91, 7, true},
    {99, 13, 85, 13, true}, {99, 19, 79, 19, true}, {99, 25, 73, 25, true}, {99, 31, 67, 31, false},
};
// Index of the first grow frame in both examples; from there on the buttons are expected in each
// other's colour.
constexpr int SqueezeFrames = 6;

// Takes the rest position by value and overwrites only the two fields along the swap axis, so the
// expected rectangle keeps its rest place and size across that axis.
platform::Rect alongAxis(platform::Rect rest, bool horizontal, int start, int length)
{
    (horizontal ? rest.left : rest.top) = start;
    (horizontal ? rest.width : rest.height) = length;
    return rest;
}

} // namespace

// addColumn and QFETCH pass the values through Qt's meta-type system, which has to know these
// types. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(Frames)
Q_DECLARE_METATYPE(platform::Rect)

class TestSwapAnimation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExample_data();
    void workedExample();
    void frameCount_data();
    void frameCount();
    void orderOfCellsMakesNoDifference_data();
    void orderOfCellsMakesNoDifference();
    void finalGeometry_data();
    void finalGeometry();
};

void TestSwapAnimation::workedExample_data()
{
    QTest::addColumn<CellPos>("first");
    QTest::addColumn<CellPos>("second");
    QTest::addColumn<Frames>("frames");
    QTest::newRow("horizontal (2,3)-(2,4)") << CellPos{2, 3} << CellPos{2, 4} << HorizontalExample;
    QTest::newRow("vertical (2,3)-(3,3)") << CellPos{2, 3} << CellPos{3, 3} << VerticalExample;
}

// Builds the complete expected call log from the frame table and compares it with the real one, so
// an extra, absent or reordered call fails. Cell size and speed aren't set here: the tables hold
// only while the fixture supplies 30 and 3.
void TestSwapAnimation::workedExample()
{
    QFETCH(CellPos, first);
    QFETCH(CellPos, second);
    QFETCH(Frames, frames);
    PlayFixture f;
    f.start(testsupport::rowsOf(testsupport::stripes()));
    constexpr int Red = 2;
    constexpr int Blue = 6;
    // Two different colours are forced into the cells, as a swap of equal ones would hide a wrong
    // colour in the paint calls. The expected board is copied after this and before the animation,
    // which also has to exchange the two values on the game's board.
    f.game.board().at(first.row, first.column) = Red;
    f.game.board().at(second.row, second.column) = Blue;
    board::Board expectedBoard = f.game.board();
    std::swap(expectedBoard.at(first.row, first.column), expectedBoard.at(second.row, second.column));

    f.game.AnimateSwap(first, second);

    const bool horizontal = first.row == second.row;
    const platform::Rect firstRest = play::RestPosition(first.row, first.column, 30);
    const platform::Rect secondRest = play::RestPosition(second.row, second.column, 30);
    const platform::ButtonId firstButton = PlayFixture::createdFor(first.row, first.column);
    const platform::ButtonId secondButton = PlayFixture::createdFor(second.row, second.column);
    std::vector<std::string> expected;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const Frame &frame = frames[k];
        // The colours change places between the two phases.
        const bool squeezing = k < SqueezeFrames;
        // Each button goes through place, update and paint before the other one is touched, the
        // second button first. A sleep, where there is one, comes after both.
        expected.push_back(placeCall(secondButton, alongAxis(secondRest, horizontal, frame.secondStart, frame.secondLength)));
        expected.push_back("update " + std::to_string(secondButton));
        expected.push_back(paintCall(secondButton, squeezing ? Blue : Red));
        expected.push_back(placeCall(firstButton, alongAxis(firstRest, horizontal, frame.firstStart, frame.firstLength)));
        expected.push_back("update " + std::to_string(firstButton));
        expected.push_back(paintCall(firstButton, squeezing ? Red : Blue));
        if (frame.sleeps)
            expected.push_back("sleep 7");
    }
    QCOMPARE(lines(f.platform.calls), lines(expected));
    QCOMPARE(testsupport::rowsOf(f.game.board()), testsupport::rowsOf(expectedBoard));
}

void TestSwapAnimation::frameCount_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("loopFrames");
    // Rows follow the sizes 20, 30, 40 and columns the speeds 1 to 5. The counts agree with
    // lengths that start at size - 1 and drop by size / 10 + speed while above zero: size 20 at
    // speed 1 gives 19, 16, 13, 10, 7, 4, 1, which is 7 frames.
    const int table[3][5] = {{7, 5, 4, 4, 3}, {8, 6, 5, 5, 4}, {8, 7, 6, 5, 5}};
    const int sizes[3] = {20, 30, 40};
    for (int i = 0; i < 3; ++i) {
        for (int speed = 1; speed <= 5; ++speed) {
            QTest::addRow("size %d speed %d", sizes[i], speed) << sizes[i] << speed << table[i][speed - 1];
        }
    }
}

void TestSwapAnimation::frameCount()
{
    QFETCH(int, cellSize);
    QFETCH(int, speed);
    QFETCH(int, loopFrames);
    PlayFixture f;
    f.state.cellSize = cellSize;
    f.state.speed = speed;
    f.start(testsupport::rowsOf(testsupport::stripes()));

    f.game.AnimateSwap({4, 4}, {4, 5});

    // Each phase: its loop frames with a sleep each, and one closing frame without.
    QCOMPARE(int(f.platform.callsStartingWith("sleep 7").size()), 2 * loopFrames);
    // The looser prefix also counts sleeps of another length, so together the two checks prove
    // that every sleep is 7.
    QCOMPARE(int(f.platform.callsStartingWith("sleep").size()), 2 * loopFrames);
    // Two phases, two buttons, and the closing frame added to the loop frames. Size 30 at speed 3
    // gives 2 * 2 * 6 = 24 placements, matching the 12 frames of the worked example.
    QCOMPARE(int(f.platform.callsStartingWith("place").size()), 2 * 2 * (loopFrames + 1));
}

void TestSwapAnimation::orderOfCellsMakesNoDifference_data()
{
    QTest::addColumn<CellPos>("first");
    QTest::addColumn<CellPos>("second");
    QTest::newRow("horizontal") << CellPos{5, 1} << CellPos{5, 2};
    QTest::newRow("vertical") << CellPos{6, 7} << CellPos{7, 7};
}

// Two separate games start from the same stripes, and only the order of the arguments differs.
// Equal logs mean AnimateSwap decides by position which button goes first, not by which argument
// it was given.
void TestSwapAnimation::orderOfCellsMakesNoDifference()
{
    QFETCH(CellPos, first);
    QFETCH(CellPos, second);
    PlayFixture forward;
    PlayFixture backward;
    forward.start(testsupport::rowsOf(testsupport::stripes()));
    backward.start(testsupport::rowsOf(testsupport::stripes()));

    forward.game.AnimateSwap(first, second);
    backward.game.AnimateSwap(second, first);

    QCOMPARE(lines(backward.platform.calls), lines(forward.platform.calls));
    QCOMPARE(testsupport::rowsOf(backward.game.board()), testsupport::rowsOf(forward.game.board()));
}

void TestSwapAnimation::finalGeometry_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<CellPos>("upperLeft");
    QTest::addColumn<CellPos>("lowerRight");
    QTest::addColumn<platform::Rect>("upperLeftEnds");
    QTest::addColumn<platform::Rect>("lowerRightEnds");
    // One pixel longer along the axis: into the margin in column 0 and row 0,
    // past the last rest edge in column 7 and row 7.
    QTest::newRow("column 0") << 30 << CellPos{3, 0} << CellPos{3, 1} << platform::Rect{5, 99, 31, 30}
                              << platform::Rect{37, 99, 31, 30};
    QTest::newRow("row 0") << 30 << CellPos{0, 4} << CellPos{1, 4} << platform::Rect{130, 5, 30, 31}
                           << platform::Rect{130, 37, 30, 31};
    // Column 6 rests at 192..221 and ends at 191..221; column 7 rests at 223..252 and ends at
    // 223..253. The pixel is gained on the outer side, so the buttons never overlap.
    QTest::newRow("column 7") << 30 << CellPos{5, 6} << CellPos{5, 7} << platform::Rect{191, 161, 31, 30}
                              << platform::Rect{223, 161, 31, 30};
    // With size 20 the step between cells is 21, so row 7 rests at 6 + 147 = 153 and ends one
    // pixel lower than its rest edge, at 153 + 21 = 174.
    QTest::newRow("row 7, size 20") << 20 << CellPos{6, 2} << CellPos{7, 2} << platform::Rect{48, 131, 20, 21}
                                    << platform::Rect{48, 153, 20, 21};
}

void TestSwapAnimation::finalGeometry()
{
    QFETCH(int, cellSize);
    QFETCH(CellPos, upperLeft);
    QFETCH(CellPos, lowerRight);
    QFETCH(platform::Rect, upperLeftEnds);
    QFETCH(platform::Rect, lowerRightEnds);
    PlayFixture f;
    f.state.cellSize = cellSize;
    f.start(testsupport::rowsOf(testsupport::stripes()));

    f.game.AnimateSwap(upperLeft, lowerRight);

    // The animation leaves the buttons one pixel too long; it doesn't put them back to their rest
    // positions.
    QCOMPARE(f.platform.cellGeometry[PlayFixture::createdFor(upperLeft.row, upperLeft.column)], upperLeftEnds);
    QCOMPARE(f.platform.cellGeometry[PlayFixture::createdFor(lowerRight.row, lowerRight.column)], lowerRightEnds);
}

QTEST_GUILESS_MAIN(TestSwapAnimation)
#include "test_swap_animation.moc"
