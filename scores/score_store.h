// The table of scores on disk: the installed file beside the program and,
// where the player can't write that one, the player's own copy.
#pragma once

#include "scores/score_file_io.h"
#include "scores/score_location.h"
#include "scores/score_storage.h"

#include <QString>

namespace scores {

// "scores.dat" in the player's data folder (QStandardPaths::AppDataLocation).
QString PlayerScoreFilePath();

// Tells the state of the player's table at this path.
PlayerTable InspectPlayerTable(const QString &path);

// Whether a save can replace this file: the file and its folder are writable.
bool CanReplaceFile(const QString &path);

class ScoreStore : public ScoreStorage {
public:
    ScoreStore(QString installedPath, QString playerPath, bool installedWritable);
    // The installed table beside the program and the player's in their data folder.
    static ScoreStore ForThisProgram();

    // Fills the table from the file the rules pick. False, with the table
    // untouched, when the installed table can't be read: without it the game
    // is not installed whole, even where the player has a table of their own.
    bool Load(ScoreTable &table) override;

    // Writes the table where the rules say, creating the player's data folder
    // when needed; the old file is replaced only by a complete new one.
    SaveResult Save(const ScoreTable &table) const override;

private:
    QString pathOf(ScoreFile file) const;
    void keepDamagedAside() const;

    QString installedPath_;
    QString playerPath_;
    bool installedWritable_;
    ScoreFilePlan plan_{ScoreFile::Installed, ScoreFile::Installed, false};
};

} // namespace scores
