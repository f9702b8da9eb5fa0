// Reading and writing the score file's contents.
#include "scores/score_file.h"

#include <vector>

namespace scores {

namespace {

// Converts between the score file's bytes and a ScoreTable, with an entry's name on one line and
// its score on the next. ParseScoreTable is lenient and yields a full table from any input, while
// IsWholeScoreFile judges the same kind of split lines strictly. FormatScoreTable writes the form
// that the strict check accepts.
constexpr int LinesPerEntry = 2;

// Stops after the wanted number of lines, so the rest of a long file is not split. A last line
// without LF still counts, but a final LF adds no empty line: "a\nb" and "a\nb\n" both give two
// lines.
std::vector<std::string> splitLines(const std::string &bytes, int wanted)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (lines.size() < std::size_t(wanted) && start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string lineAt(const std::vector<std::string> &lines, int index)
{
    return std::size_t(index) < lines.size() ? lines[std::size_t(index)] : std::string();
}

} // namespace

ScoreTable ParseScoreTable(const std::string &bytes)
{
    const std::vector<std::string> lines = splitLines(bytes, TableSize * LinesPerEntry);
    ScoreTable table;
    for (int entry = 0; entry < TableSize; ++entry) {
        // No character takes more than four bytes, so this keeps every name
        // character while a damaged, huge line is never decoded whole.
        const std::string name = lineAt(lines, entry * LinesPerEntry).substr(0, MaxNameLength * 4);
        const std::string score = lineAt(lines, entry * LinesPerEntry + 1);
        table.ScoreNames.push_back(SanitizeName(name));
        table.ScoreValues.push_back(std::to_string(ParseScore(score).value_or(0)));
    }
    return table;
}

bool IsWholeScoreFile(const std::string &bytes)
{
    const int lineCount = TableSize * LinesPerEntry;
    // One line more than needed is asked for, so that anything after the twentieth shows up as a
    // wrong count.
    const std::vector<std::string> lines = splitLines(bytes, lineCount + 1);
    if (lines.size() != std::size_t(lineCount))
        return false;
    for (int entry = 0; entry < TableSize; ++entry) {
        if (!ParseScore(lines[std::size_t(entry * LinesPerEntry + 1)]))
            return false;
    }
    return true;
}

std::string FormatScoreTable(const ScoreTable &table)
{
    std::string bytes;
    for (int entry = 0; entry < TableSize; ++entry) {
        const std::size_t at = std::size_t(entry);
        // A line break left in a name would shift all the lines after it. Missing entries are
        // written as an empty name and 0, which keeps the count at twenty.
        bytes += SanitizeName(at < table.ScoreNames.size() ? table.ScoreNames[at] : std::string()) + "\r\n";
        bytes += std::to_string(table.scoreAt(entry)) + "\r\n";
    }
    return bytes;
}

std::string SaveWarningText(const SaveResult &result)
{
    return "The table of scores could not be saved to\n" + result.path + "\n(" + result.reason
        + ").\nThe new entry stays in the table and is saved with the next one.";
}

} // namespace scores
