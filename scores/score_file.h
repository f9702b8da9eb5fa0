// The score file "scores.dat": twenty lines, a name and a score per entry.
#pragma once

#include "scores/score_table.h"

#include <QByteArray>
#include <QString>

namespace scores {

// "scores.dat" in the executable's folder, whatever the current directory is.
QString ScoreFilePath();

// Reads the file's bytes as a table of exactly ten entries, whatever they hold.
// Lines end at LF, and a CR before the LF is dropped. Names are decoded from
// the local 8-bit encoding (UTF-8 on Linux and macOS, the ANSI code page on
// Windows) and sanitised like typed names. A score line that is not a decimal
// 32-bit integer (blanks around it allowed) counts as 0. Entries that the file
// lacks are filled with an empty name and score 0; lines after the twentieth
// are ignored.
ScoreTable ParseScoreTable(const QByteArray &bytes);

// Whether the bytes are a table as this program writes it: twenty lines,
// every second one a decimal 32-bit integer, and nothing after them.
bool IsWholeScoreFile(const QByteArray &bytes);

// The file's bytes for a table: name line and score line per entry, each
// ending with CR LF, names sanitised and written in the local 8-bit encoding.
QByteArray FormatScoreTable(const ScoreTable &table);

// Replaces the table with the file's contents; false, and the table untouched,
// when the file can't be read.
bool LoadScoreTable(const QString &path, ScoreTable &table);

struct SaveResult {
    bool ok = false;
    QString path;
    QString reason; // why the save failed; empty after a success
};

// Writes the table to a new file that replaces the old one only when it is
// complete, so a failed or interrupted save leaves the old table whole.
SaveResult SaveScoreTable(const QString &path, const ScoreTable &table);

// The warning box for a failed save, naming the file and the cause.
inline constexpr char SaveWarningCaption[] = "Tamblor - WARNING!";
QString SaveWarningText(const SaveResult &result);

} // namespace scores
