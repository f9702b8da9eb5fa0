// Which score file a start reads and a new entry is saved to.
#pragma once

namespace scores {

// The state of the player's own table, in the player's data folder.
enum class PlayerTable {
    Absent,
    Whole,   // twenty lines, every score a number
    Damaged, // present, but unreadable or not a table of ten entries
};

enum class ScoreFile { Installed, Player };

struct ScoreFilePlan {
    ScoreFile readFrom;
    ScoreFile saveTo;
    // A damaged table of the player's is moved aside before anything replaces it.
    bool keepDamagedAside;

    bool operator==(const ScoreFilePlan &other) const
    {
        return readFrom == other.readFrom && saveTo == other.saveTo
            && keepDamagedAside == other.keepDamagedAside;
    }
};

// A table the player can write is used as it is. Otherwise (a package, a
// system-wide install) every player keeps a table of their own: it starts as
// a copy of the installed one when the first score enters it, and is read
// from then on.
ScoreFilePlan PlanScoreFiles(bool installedWritable, PlayerTable player);

} // namespace scores
