// The score file "scores.dat": twenty lines, a name and a score per entry.
#pragma once

#include "scores/score_table.h"

#include <string>

namespace scores {

// Reads the file's bytes as a table of exactly ten entries, whatever they hold.
// Lines end at LF, and a CR before the LF is dropped. Names are UTF-8, the
// local 8-bit encoding on Linux (a front end whose files hold another encoding
// converts the bytes first), and are sanitised like typed names. A score line
// that is not a decimal 32-bit integer (blanks around it allowed) counts as 0.
// Entries that the file lacks are filled with an empty name and score 0; lines
// after the twentieth are ignored.
ScoreTable ParseScoreTable(const std::string &bytes);

// Whether the bytes are a table as this program writes it: twenty lines,
// every second one a decimal 32-bit integer, and nothing after them.
bool IsWholeScoreFile(const std::string &bytes);

// The file's bytes for a table: name line and score line per entry, each
// ending with CR LF, names sanitised.
std::string FormatScoreTable(const ScoreTable &table);

struct SaveResult {
    bool ok = false;
    std::string path;   // as the system names it
    std::string reason; // why the save failed; empty after a success
};

// The warning box for a failed save, naming the file and the cause.
inline constexpr char SaveWarningCaption[] = "Tamblor - WARNING!";
std::string SaveWarningText(const SaveResult &result);

} // namespace scores
