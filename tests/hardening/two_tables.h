// The two complete tables that the interrupted-save helper writes in turns.
#pragma once

#include "scores/score_table.h"

namespace hardening {

// Different names, scores and file lengths, so that any mixture of the two, or
// a cut-off copy of either, differs from both.
inline scores::ScoreTable TableInTurn(int turn)
{
    scores::ScoreTable table;
    for (int i = 0; i < scores::TableSize; ++i) {
        if (turn % 2 == 0) {
            table.ScoreNames.append(QStringLiteral("Player %1").arg(i + 1));
            table.ScoreValues.append(QString::number(5000 - 400 * i));
        } else {
            table.ScoreNames.append(QStringLiteral("Challenger number %1").arg(i + 1));
            table.ScoreValues.append(QString::number(987654 - 3 * i));
        }
    }
    return table;
}

} // namespace hardening
