// The ten best results, best first, as two parallel lists of text.
#pragma once

#include <QString>
#include <QStringList>

namespace scores {

inline constexpr int TableSize = 10;

struct ScoreTable {
    QStringList ScoreNames;  // index 0 is the best entry
    QStringList ScoreValues; // decimal text, index i belongs to name i

    int scoreAt(int index) const { return ScoreValues.at(index).toInt(); }

    // Puts the pair at its rank, below any equal older scores, and keeps ten entries.
    void InsertScore(const QString &name, int score);
};

} // namespace scores
