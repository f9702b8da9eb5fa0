// Helper of the interrupted-save test: saves two tables in turns to one file
// until it is killed, and says "saving" once both have been written.
#include "scores/score_file_io.h"
#include "tests/hardening/two_tables.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_loop <score file>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const scores::ScoreTable tables[] = {hardening::TableInTurn(0), hardening::TableInTurn(1)};
    for (unsigned long turn = 0;; ++turn) {
        const scores::SaveResult saved = scores::SaveScoreTable(path, tables[turn % 2]);
        if (!saved.ok) {
            std::fprintf(stderr, "save failed: %s\n", saved.reason.c_str());
            return 1;
        }
        if (turn == 1) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
