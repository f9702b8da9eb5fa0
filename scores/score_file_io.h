// The score file on disk, through Qt: where it lies, reading it, and saving it whole.
#pragma once

#include "scores/score_file.h"

#include <QString>

namespace scores {

// "scores.dat" in the executable's folder, whatever the current directory is.
QString ScoreFilePath();

// Replaces the table with the file's contents; false, and the table untouched,
// when the file can't be read.
bool LoadScoreTable(const QString &path, ScoreTable &table);

// Writes the table to a new file that replaces the old one only when it is
// complete, so a failed or interrupted save leaves the old table whole.
SaveResult SaveScoreTable(const QString &path, const ScoreTable &table);

} // namespace scores
