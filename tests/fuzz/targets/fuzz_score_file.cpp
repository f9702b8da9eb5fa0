// Fuzz target: any bytes read as a score file give a sound table that a save and a reload keep.
#include "scores/score_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <QString>

namespace {

void require(bool holds, const char *broken)
{
    if (!holds) {
        std::fprintf(stderr, "score file: %s\n", broken);
        std::abort();
    }
}

// Digits without leading zeros and a minus sign only before a negative number,
// so that a score compares and prints the same after any number of reloads.
bool isPlainDecimal(const std::string &text)
{
    const std::optional<int> value = scores::ParseScore(text);
    return value && std::to_string(*value) == text;
}

bool breaksLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85)
        || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const scores::ScoreTable table = scores::ParseScoreTable(bytes);

    require(table.ScoreNames.size() == std::size_t(scores::TableSize), "not ten names");
    require(table.ScoreValues.size() == std::size_t(scores::TableSize), "not ten scores");
    for (int i = 0; i < scores::TableSize; ++i) {
        const QString name = QString::fromStdString(table.ScoreNames.at(i));
        require(name.size() <= scores::MaxNameLength, "name longer than 30 characters");
        require(std::none_of(name.begin(), name.end(), breaksLine), "line break in a name");
        require(isPlainDecimal(table.ScoreValues.at(i)), "score text is not a plain decimal integer");
    }

    const QByteArray saved = QByteArray::fromStdString(scores::FormatScoreTable(table));
    require(saved.endsWith("\r\n"), "saved file does not end with CR LF");
    require(saved.count("\r\n") == 2 * scores::TableSize, "saved file is not twenty CR LF lines");
    require(saved.count('\n') == 2 * scores::TableSize, "LF inside a saved line");
    require(saved.count('\r') == 2 * scores::TableSize, "CR inside a saved line");

    const scores::ScoreTable reloaded = scores::ParseScoreTable(saved.toStdString());
    require(reloaded.ScoreNames == table.ScoreNames, "names change through a save and reload");
    require(reloaded.ScoreValues == table.ScoreValues, "scores change through a save and reload");
    return 0;
}
