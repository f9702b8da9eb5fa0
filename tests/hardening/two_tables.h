// The two complete tables that the interrupted-save helper writes in turns.
#pragma once

#include "scores/score_table.h"

#include <string>

namespace hardening {

// Different names, scores and file lengths, so that any mixture of the two, or
// a cut-off copy of either, differs from both.
inline scores::ScoreTable TableInTurn(int turn)
{
    scores::ScoreTable table;
    for (int i = 0; i < scores::TableSize; ++i) {
        if (turn % 2 == 0) {
            table.ScoreNames.push_back("Player " + std::to_string(i + 1));
            table.ScoreValues.push_back(std::to_string(5000 - 400 * i));
        } else {
            table.ScoreNames.push_back("Challenger number " + std::to_string(i + 1));
            table.ScoreValues.push_back(std::to_string(987654 - 3 * i));
        }
    }
    return table;
}

} // namespace hardening
