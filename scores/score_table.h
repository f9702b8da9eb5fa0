// The ten best results, best first, as two parallel lists of text.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace scores {

inline constexpr int TableSize = 10;
inline constexpr int MaxNameLength = 30;

struct ScoreTable {
    QStringList ScoreNames;  // index 0 is the best entry
    QStringList ScoreValues; // decimal text, index i belongs to name i

    int scoreAt(int index) const { return ScoreValues.at(index).toInt(); }

    // Puts the pair at its rank, below any equal older scores, and keeps ten
    // entries. A score that beats no entry of a full table leaves it unchanged.
    void InsertScore(const QString &name, int score);
};

// A name as the table keeps it: every control or line-separator character
// becomes a blank and the name is cut to MaxNameLength characters, so that a
// name always fits on one line of the score file.
QString SanitizeName(const QString &name);

// The table dialog's grid: a heading row, then rank, name and score per entry.
QList<QStringList> ScoreGridRows(const ScoreTable &table);

} // namespace scores
