// Tables of scores for tests, in plain C++ so that the checks the Windows
// build runs use them too.
#pragma once

#include "scores/score_table.h"

#include <string>
#include <vector>

namespace testsupport {

// Entries named "A", "B", "C", ... with these scores, in this order.
inline scores::ScoreTable scoreTableOf(const std::vector<int> &values)
{
    scores::ScoreTable table;
    for (std::size_t i = 0; i < values.size(); ++i) {
        table.ScoreNames.push_back(std::string(1, char('A' + i)));
        table.ScoreValues.push_back(std::to_string(values[i]));
    }
    return table;
}

} // namespace testsupport
