// The code both front ends share, checked the same way on each: board rules
// and the random source, the score table and its file, the settings values
// and the docking slides over the recording platform.
#include "app/edge_dock.h"
#include "app/settings.h"
#include "board/board.h"
#include "board/generation.h"
#include "board/random_source.h"
#include "platform/fake/recording_platform.h"
#include "scores/score_file.h"
#include "tests/shared/check.h"
#include "tests/support/score_tables.h"

#include <string>
#include <vector>

namespace {

// Needs at least BoardSize rows of BoardSize digits, as the indexing is unchecked. The character
// '3' becomes colour 3.
board::Board BoardOf(const std::vector<std::string> &rows)
{
    board::Board board;
    for (int row = 0; row < board::BoardSize; ++row)
        for (int column = 0; column < board::BoardSize; ++column)
            board.at(row, column) = rows[std::size_t(row)][std::size_t(column)] - '0';
    return board;
}

// Every call passed in must start with "bounds ". stoi stops at the first character that can't
// belong to the number, so only the left coordinate after the prefix is read.
std::vector<int> LeftsOf(const std::vector<std::string> &calls)
{
    std::vector<int> lefts;
    for (const std::string &call : calls)
        lefts.push_back(std::stoi(call.substr(std::string("bounds ").size())));
    return lefts;
}

} // namespace

// The same seed gives the same colours whatever compiler and library built the
// program: the standard engine with the program's own bounded draw.
SHARED_TEST(randomColoursAreTheSameOnEveryBuild)
{
    board::RandomSource random([] { return std::int64_t(0); });
    random.seed(20261216);
    std::string drawn;
    // Each colour is written as one character, which gives a digit as long as ColourCount is at
    // most 10.
    for (int i = 0; i < 24; ++i)
        drawn += char('0' + random.RandomColour(board::ColourCount));
    CHECK_EQUAL(drawn, std::string("330287783002431407251115"));
}

SHARED_TEST(runsAreFoundInRowsAndColumns)
{
    // The three 1s at the start of row 0 are the only run. Each later row is 1 to 8 in turn,
    // shifted by one, so no column repeats a colour next to itself.
    const board::Board board = BoardOf({"11123456", "23456781", "34567812", "45678123",
                                        "56781234", "67812345", "78123456", "81234567"});
    board::RunMarks marks;
    CHECK(board::FindRuns(board, marks));
    CHECK(marks.marked(0, 0) && marks.marked(0, 1) && marks.marked(0, 2));
    // The cell just past the run's end and the cell just below its start must stay unmarked.
    CHECK(!marks.marked(0, 3) && !marks.marked(1, 0));
}

SHARED_TEST(aDealtBoardHasAMoveAndNoRun)
{
    board::RandomSource random([] { return std::int64_t(0); });
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        random.seed(seed);
        board::Board board;
        board::RunMarks marks;
        board::FillNewBoard(board, marks, random);
        CHECK(!board::FindRuns(board, marks));
        CHECK(board::HasMove(board, marks));
    }
}

SHARED_TEST(scoresEnterBelowEqualOlderScores)
{
    scores::ScoreTable table = testsupport::scoreTableOf({500, 400, 400, 300, 250, 200, 150, 100, 50, 10});
    // The new 400 goes below both older ones, to index 3. The 300 moves down to index 4, and the
    // 10 drops off the end, leaving 50 last.
    table.InsertScore("New", 400);
    CHECK_EQUAL(table.ScoreNames[3], std::string("New"));
    CHECK_EQUAL(table.ScoreValues[4], std::string("300"));
    CHECK_EQUAL(table.ScoreNames.size(), std::size_t(scores::TableSize));
    // Lower than the last score, now 50, so the table must stay as it is.
    table.InsertScore("Out", 10);
    CHECK_EQUAL(table.ScoreValues.back(), std::string("50"));
}

SHARED_TEST(theScoreFileReadsAndWritesTwentyLines)
{
    // Eight lines with mixed line ends: an empty second name, a score with spaces around it and
    // one that is no number. The entries after the fourth are missing and must come out empty.
    const std::string file = "Ann Lee\r\n900\n\r\n800\r\nJ\xc3\xbcrgen\r\n 42 \r\nD\r\nabc\r\n";
    const scores::ScoreTable table = scores::ParseScoreTable(file);
    CHECK_EQUAL(table.ScoreNames[0], std::string("Ann Lee"));
    CHECK_EQUAL(table.ScoreNames[1], std::string());
    CHECK_EQUAL(table.ScoreNames[2], std::string("J\xc3\xbcrgen"));
    CHECK_EQUAL(table.ScoreValues[2], std::string("42"));
    CHECK_EQUAL(table.ScoreValues[3], std::string("0"));
    CHECK_EQUAL(table.ScoreNames[9], std::string());
    const std::string written = scores::FormatScoreTable(table);
    // The first 26 bytes: 9 for the name, 5 for 900, 2 for the empty name, 5 for 800 and 5 for
    // "J\xc3\xbcrg", where the u umlaut takes two. The bare LF after 900 has become CR LF.
    CHECK_EQUAL(written.substr(0, 26), std::string("Ann Lee\r\n900\r\n\r\n800\r\nJ\xc3\xbcrg"));
    CHECK(scores::IsWholeScoreFile(written));
    // The same text that ParseScoreTable accepts is not a whole file: reading is lenient, the
    // check is strict.
    CHECK(!scores::IsWholeScoreFile(file));
}

SHARED_TEST(namesKeepToOneLineAndThirtyCharacters)
{
    // Each control character becomes a space of its own, so CR LF leaves two.
    CHECK_EQUAL(scores::SanitizeName("Ann\r\nLee\t"), std::string("Ann  Lee "));
    CHECK_EQUAL(scores::SanitizeName(std::string(31, 'n')), std::string(30, 'n'));
    // A character beyond the basic plane counts twice and is never cut in half.
    CHECK_EQUAL(scores::SanitizeName(std::string(29, 'n') + "\xf0\x9f\x98\x80"), std::string(29, 'n'));
    // The literal is split because "\xffa" would be read as one hexadecimal escape. The byte that
    // is not valid UTF-8 becomes U+FFFD.
    CHECK_EQUAL(scores::SanitizeName("\xff" "a"), std::string("\xef\xbf\xbd" "a"));
}

SHARED_TEST(onlyOneDigitSettingsInRangeApply)
{
    platform::RecordingPlatform platform;
    // 9 is out of range for the speed and "12" has two digits, so both stay unset, while the valid
    // Orient between them still applies.
    platform.settings = {{"Speed", "9"}, {"Orient", "1"}, {"Size", "12"}};
    app::StoredSettings stored = app::ReadStoredSettings(platform);
    CHECK(!stored.speed && !stored.sizeCode);
    CHECK(stored.leftSide && *stored.leftSide);
    platform.settings = {{"Speed", "5"}, {"Orient", "0"}, {"Size", "1"}};
    stored = app::ReadStoredSettings(platform);
    CHECK_EQUAL(stored.speed.value_or(0), 5);
    CHECK_EQUAL(stored.sizeCode.value_or(0), 1);
    // The value must be present and false; testing leftSide alone would not tell a stored 0 from a
    // setting that is missing.
    CHECK(stored.leftSide && !*stored.leftSide);
}

// Cell size 30 at speed 3: hide steps of 24 and reveal steps of 18, 4 ms apart.
SHARED_TEST(slidesAtTheRightEdgeGoInTheirSteps)
{
    platform::RecordingPlatform platform;
    play::GameState state;
    platform.monitorList = {{{0, 0, 1024, 768}, {0, 0, 1024, 768}}};
    // 1024 - 266 puts the left side at 758, with the window's right side exactly on the monitor's
    // edge.
    platform.bounds = {1024 - 266, 150, 266, 322};
    app::EdgeDock dock(state, platform);

    dock.SlideOut();
    std::vector<int> expected;
    // Twelve positions, 758 to 1022, and then 1024 itself, since 266 is no multiple of 24. Twelve
    // pauses of 4 ms between the thirteen positions make the 48 ms below.
    for (int left = 758; left < 1024; left += 24)
        expected.push_back(left);
    expected.push_back(1024);
    CHECK(LeftsOf(platform.callsStartingWith("bounds ")) == expected);
    CHECK_EQUAL(platform.sleptMilliseconds(), 48);
    CHECK(!state.windowShown);

    // Starts the count of slept time again as well, or the 48 ms of hiding would be added to the
    // 60 expected below.
    platform.clearCalls();
    // The last pixel column of the screen, and one row below the window's last, 471; the reveal
    // must still happen there.
    platform.cursor = platform::Point{1023, 150 + 322};
    dock.RevealCheck();
    expected.clear();
    // Fifteen positions, 1024 down to 772, and then 758, the place the window started from:
    // fifteen pauses of 4 ms make 60.
    for (int inside = 0; inside < 266; inside += 18)
        expected.push_back(1024 - inside);
    expected.push_back(758);
    CHECK(LeftsOf(platform.callsStartingWith("bounds ")) == expected);
    CHECK_EQUAL(platform.sleptMilliseconds(), 60);
    CHECK(state.windowShown);
}

int main()
{
    return shared_check::RunAll();
}
