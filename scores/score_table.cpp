// Ranking of new entries and the forms in which names and entries are shown.
#include "scores/score_table.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace scores {

namespace {

// Keeps names and scores as two parallel lists of strings and controls what enters them.
// InsertScore finds the rank by reading the scores through scoreAt and ParseScore, and passes the
// name through SanitizeName, which decodes the UTF-8, replaces control characters and encodes it
// again. It relies on the scores standing best first and does not sort them. ScoreGridRows turns
// the lists into rows of text for display.
constexpr char32_t Replacement = 0xFFFD;

// The next character of UTF-8 text; a byte that starts no valid sequence is
// taken alone as U+FFFD.
char32_t nextCodePoint(const std::string &text, std::size_t &at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t point = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, point = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, point = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, point = lead & 0x07, lowest = 0x10000;
    } else {
        ++at;
        return Replacement;
    }
    if (at + length > text.size()) {
        ++at;
        return Replacement;
    }
    for (int i = 1; i < length; ++i) {
        // Failures step over one byte only, so a good character after a broken lead survives: C3
        // 41 gives U+FFFD and then "A".
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return Replacement;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29 =
        // 0xE9.
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // A value below lowest was written with more bytes than it needs, as E0 80 AF for 0x2F, and is
    // not valid UTF-8; nor are surrogates.
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++at;
        return Replacement;
    }
    at += length;
    return point;
}

void appendUtf8(std::string &text, char32_t point)
{
    if (point < 0x80) {
        text += char(point);
    } else if (point < 0x800) {
        text += char(0xC0 | (point >> 6));
        text += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += char(0xE0 | (point >> 12));
        text += char(0x80 | ((point >> 6) & 0x3F));
        text += char(0x80 | (point & 0x3F));
    } else {
        text += char(0xF0 | (point >> 18));
        text += char(0x80 | ((point >> 12) & 0x3F));
        text += char(0x80 | ((point >> 6) & 0x3F));
        text += char(0x80 | (point & 0x3F));
    }
}

bool breaksLineOrControls(char32_t point)
{
    // U+2028 and U+2029 are Unicode's line and paragraph separators.
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

int ScoreTable::scoreAt(int index) const
{
    if (index < 0 || std::size_t(index) >= ScoreValues.size())
        return 0;
    return ParseScore(ScoreValues[index]).value_or(0);
}

void ScoreTable::InsertScore(const std::string &name, int score)
{
    std::size_t rank = 0;
    // Equal scores stay ahead of the new one: 40 entering 50, 40, 40, 30 gets index 3.
    while (rank < ScoreValues.size() && scoreAt(int(rank)) >= score)
        ++rank;
    if (rank >= std::size_t(TableSize))
        return;
    // The list of names may be shorter than the list of scores; the limit keeps the insertion
    // point inside it.
    ScoreNames.insert(ScoreNames.begin() + std::min(rank, ScoreNames.size()), SanitizeName(name));
    ScoreValues.insert(ScoreValues.begin() + rank, std::to_string(score));
    // In a full table the insertion pushes the last entry out.
    if (ScoreNames.size() > std::size_t(TableSize))
        ScoreNames.resize(TableSize);
    if (ScoreValues.size() > std::size_t(TableSize))
        ScoreValues.resize(TableSize);
}

std::optional<int> ParseScore(const std::string &text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    const std::string number = text.substr(first, last - first);
    std::size_t digits = 0;
    if (!number.empty() && (number[0] == '-' || number[0] == '+'))
        digits = 1;
    // Empty text, blanks alone and a lone sign end here.
    if (digits == number.size())
        return std::nullopt;
    // strtoll would stop quietly at the first other character and read "12x" as 12.
    for (std::size_t i = digits; i < number.size(); ++i)
        if (number[i] < '0' || number[i] > '9')
            return std::nullopt;
    // strtoll sets errno on overflow but does not clear it on success, so an older ERANGE would
    // reject a good number. A value such as 3000000000 fits long long and is caught by the int
    // limits instead.
    errno = 0;
    const long long value = std::strtoll(number.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

std::string SanitizeName(const std::string &name)
{
    std::string clean;
    int units = 0;
    for (std::size_t at = 0; at < name.size();) {
        char32_t point = nextCodePoint(name, at);
        // Characters beyond the basic plane take two UTF-16 units; one that
        // no longer fits whole is left out rather than cut in half.
        units += point >= 0x10000 ? 2 : 1;
        // The name ends here, even if a later, shorter character would still fit.
        if (units > MaxNameLength)
            break;
        // The characters replaced take one unit, like the space, so the count stays right.
        if (breaksLineOrControls(point))
            point = U' ';
        appendUtf8(clean, point);
    }
    return clean;
}

std::vector<ScoreGridRow> ScoreGridRows(const ScoreTable &table)
{
    std::vector<ScoreGridRow> rows{{"#", "Name", "Score"}};
    for (int i = 0; i < TableSize; ++i) {
        const std::size_t at = std::size_t(i);
        // A rank without an entry still gets its number, with the other cells empty.
        rows.push_back({std::to_string(i + 1), at < table.ScoreNames.size() ? table.ScoreNames[at] : std::string(),
                        at < table.ScoreValues.size() ? table.ScoreValues[at] : std::string()});
    }
    return rows;
}

} // namespace scores
