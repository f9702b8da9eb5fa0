// Where the table of scores is kept between runs, as the main window uses it:
// read once at start, written after every new entry.
#pragma once

#include "scores/score_file.h"
#include "scores/score_table.h"

namespace scores {

class ScoreStorage {
public:
    // Fills the table. False, with the table untouched, when the installed
    // table can't be read: without it the game is not installed whole.
    virtual bool Load(ScoreTable &table) = 0;
    virtual SaveResult Save(const ScoreTable &table) const = 0;

protected:
    ~ScoreStorage() = default;
};

} // namespace scores
