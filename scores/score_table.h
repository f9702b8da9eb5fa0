// The ten best results, best first, as two parallel lists of text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace scores {

inline constexpr int TableSize = 10;
inline constexpr int MaxNameLength = 30;

// Names are UTF-8 text, scores decimal text; each front end converts at its
// own edge.
struct ScoreTable {
    std::vector<std::string> ScoreNames;  // index 0 is the best entry
    std::vector<std::string> ScoreValues; // decimal text, index i belongs to name i

    // The score of an entry as a number; 0 for an entry the table lacks.
    int scoreAt(int index) const;

    // Puts the pair at its rank, below any equal older scores, and keeps ten
    // entries. A score that beats no entry of a full table leaves it unchanged.
    void InsertScore(const std::string &name, int score);
};

// A decimal 32-bit integer, blanks around it allowed; nothing for any other text.
std::optional<int> ParseScore(const std::string &text);

// A name as the table keeps it: every control or line-separator character
// becomes a blank and the name is cut to MaxNameLength characters (counted in
// UTF-16 units, never splitting a character), so that a name always fits on
// one line of the score file. Bytes that are not UTF-8 become U+FFFD.
std::string SanitizeName(const std::string &name);

// The table dialog's grid: a heading row, then rank, name and score per entry.
using ScoreGridRow = std::array<std::string, 3>;
std::vector<ScoreGridRow> ScoreGridRows(const ScoreTable &table);

} // namespace scores
