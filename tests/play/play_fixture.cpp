// The play fixture's helpers.
#include "play_fixture.h"

#include "play/palette.h"
#include "tests/support/board_text.h"

#include <QByteArray>

namespace playtest {

void PlayFixture::start(const QStringList &rows)
{
    // The deal comes first because it fills and paints a board of its own; the given rows then
    // replace it, and the log is emptied last so that a test sees only the calls it causes.
    game.new1Click();
    game.board() = testsupport::boardFromRows(rows);
    platform.clearCalls();
}

std::vector<int> seededColours(int count)
{
    board::RandomSource source([] { return FixedSecond; });
    source.SeedRandom();
    std::vector<int> colours;
    for (int k = 0; k < count; ++k)
        colours.push_back(source.RandomColour(board::ColourCount));
    return colours;
}

QStringList withColours(QStringList rows, const std::vector<int> &colours)
{
    for (QString &row : rows) {
        for (QChar &cell : row) {
            // Digits lie below 'a' and get a negative index, so they stay as they are, as do
            // letters past the end of the list. With the colours 5, 0, 7 the row "cb3" becomes
            // "703".
            const int index = cell.unicode() - u'a';
            if (index >= 0 && index < int(colours.size()))
                cell = QChar(u'0' + colours[index]);
        }
    }
    return rows;
}

QStringList lines(const std::vector<std::string> &calls)
{
    QStringList result;
    for (const std::string &call : calls)
        result << QString::fromStdString(call);
    return result;
}

std::string placeCall(platform::ButtonId button, const platform::Rect &geometry)
{
    return "place " + std::to_string(button) + " " + platform::RecordingPlatform::describe(geometry);
}

std::string paintCall(platform::ButtonId button, int colour)
{
    return "paint " + std::to_string(button) + " " + platform::RecordingPlatform::describe(play::Palette[colour].colour);
}

} // namespace playtest

char *board::toString(const CellPos &cell)
{
    // QCOMPARE releases the returned text with delete[], so it has to be a heap copy made by
    // qstrdup, not a pointer into the temporary QByteArray.
    return qstrdup(QByteArray("(") + QByteArray::number(cell.row) + ", " + QByteArray::number(cell.column) + ")");
}

char *platform::toString(const Rect &rect)
{
    return qstrdup(RecordingPlatform::describe(rect).c_str());
}
