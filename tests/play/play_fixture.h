// A game on the recording platform with a fixed clock and a stub table of scores.
#pragma once

#include "platform/fake/recording_platform.h"
#include "tests/support/fixed_clock_game.h"

#include <QMetaType>
#include <QStringList>

#include <string>
#include <vector>

namespace playtest {

// The second that every seeding of the fixture's random source reads.
inline constexpr std::int64_t FixedSecond = 1000;

struct PlayFixture : testsupport::FixedClockGameOn<platform::RecordingPlatform> {
    PlayFixture() : FixedClockGameOn(FixedSecond) {}

    // A started game on this board with input on and a clean call log.
    void start(const QStringList &rows);

    // The button that was created for cell (row, column).
    static platform::ButtonId createdFor(int row, int column) { return row * board::BoardSize + column; }
};

// The first colours that a seeding at FixedSecond draws.
std::vector<int> seededColours(int count);

// Rows with the letters a, b, c, ... replaced by the given colours in turn.
QStringList withColours(QStringList rows, const std::vector<int> &colours);

// Calls as a list that QCOMPARE reports line by line.
QStringList lines(const std::vector<std::string> &calls);

// Test-side spelling of a recorded call, as RecordingPlatform writes it.
std::string placeCall(platform::ButtonId button, const platform::Rect &geometry);
std::string paintCall(platform::ButtonId button, int colour);

} // namespace playtest

// Readable failures for QCOMPARE on cells and geometry.
namespace board {
char *toString(const CellPos &cell);
}
namespace platform {
char *toString(const Rect &rect);
}

Q_DECLARE_METATYPE(board::CellPos)
