// The rule that picks the score files to read and to save.
#include "scores/score_location.h"

namespace scores {

ScoreFilePlan PlanScoreFiles(bool installedWritable, PlayerTable player)
{
    if (installedWritable)
        return {ScoreFile::Installed, ScoreFile::Installed, false};
    switch (player) {
    case PlayerTable::Whole:
        return {ScoreFile::Player, ScoreFile::Player, false};
    case PlayerTable::Damaged:
        return {ScoreFile::Installed, ScoreFile::Player, true};
    case PlayerTable::Absent:
        break;
    }
    return {ScoreFile::Installed, ScoreFile::Player, false};
}

} // namespace scores
