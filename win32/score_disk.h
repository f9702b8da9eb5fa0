// The table of scores on disk: scores.dat beside the program or, where that
// folder can't be written (as under Program Files), the player's own copy in
// %APPDATA%\Tamblor.
#pragma once

#include "scores/score_file.h"
#include "scores/score_location.h"
#include "scores/score_storage.h"

#include <string>

namespace win32 {

class ScoreDisk : public scores::ScoreStorage {
public:
    ScoreDisk(std::wstring installedPath, std::wstring playerPath);
    // scores.dat beside the program and in the player's data folder.
    static ScoreDisk ForThisProgram();

    // Fills the table from the file the location rules pick. False, with the
    // table untouched, when the installed table can't be read.
    bool Load(scores::ScoreTable &table) override;
    // Writes a new file beside the old one and puts it in the old one's place
    // only when it is complete.
    scores::SaveResult Save(const scores::ScoreTable &table) const override;

private:
    const std::wstring &pathOf(scores::ScoreFile file) const;

    std::wstring installedPath_;
    std::wstring playerPath_;
    scores::ScoreFilePlan plan_{scores::ScoreFile::Installed, scores::ScoreFile::Installed, false};
};

} // namespace win32
