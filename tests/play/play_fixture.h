// A game on the recording platform with a fixed clock and a scripted score table.
#pragma once

#include "board/random_source.h"
#include "platform/fake/recording_platform.h"
#include "play/game.h"
#include "play/game_state.h"

#include <QMetaType>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace playtest {

class ScriptedScores : public play::ScoreGate {
public:
    int tenth = 0;
    std::optional<int> pending;

    int TenthScore() const override { return tenth; }
    void SetPendingScore(int score) override { pending = score; }
};

// The second that every seeding of the fixture's random source reads.
inline constexpr std::int64_t FixedSecond = 1000;

struct PlayFixture {
    platform::RecordingPlatform platform;
    play::GameState state;
    ScriptedScores scores;
    board::RandomSource random{[] { return FixedSecond; }};
    play::Game game{state, platform, scores, random};

    PlayFixture() { game.CreateCellButtons(); }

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
