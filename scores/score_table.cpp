// Ranking of new entries and the forms in which names and entries are shown.
#include "scores/score_table.h"

namespace scores {

void ScoreTable::InsertScore(const QString &name, int score)
{
    qsizetype rank = 0;
    while (rank < ScoreValues.size() && scoreAt(rank) >= score)
        ++rank;
    if (rank >= TableSize)
        return;
    ScoreNames.insert(rank, SanitizeName(name));
    ScoreValues.insert(rank, QString::number(score));
    while (ScoreNames.size() > TableSize)
        ScoreNames.removeLast();
    while (ScoreValues.size() > TableSize)
        ScoreValues.removeLast();
}

QString SanitizeName(const QString &name)
{
    QString clean = name.left(MaxNameLength);
    // A surrogate pair cut in half would not survive the trip through the file.
    if (!clean.isEmpty() && clean.back().isHighSurrogate())
        clean.chop(1);
    for (QChar &c : clean) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            c = u' ';
    }
    return clean;
}

QList<QStringList> ScoreGridRows(const ScoreTable &table)
{
    QList<QStringList> rows{{QStringLiteral("#"), QStringLiteral("Name"), QStringLiteral("Score")}};
    for (int i = 0; i < TableSize; ++i)
        rows.append({QString::number(i + 1), table.ScoreNames.value(i), table.ScoreValues.value(i)});
    return rows;
}

} // namespace scores
