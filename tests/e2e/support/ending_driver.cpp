// Linked into a copy of the program for end-to-end tests: a line "end" on
// standard input deals a new game whose next move ends it, and plays that
// move through the game's own handlers, as two clicks would.
#include "app/Unit1.h"
#include "tests/e2e/support/ending_board.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

TForm1 *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<TForm1 *>(widget))
            return form;
    }
    return nullptr;
}

void playEndingMove()
{
    TForm1 *form = mainWindow();
    if (!form)
        return;
    form->menu().new1->trigger();
    const std::optional<e2e::Ending> ending = e2e::endingForTheNextSecond();
    if (!ending)
        return;
    form->game().board() = ending->board;
    form->game().RedrawBoard();
    form->game().HandleCellClick(e2e::EndingAnchor.row, e2e::EndingAnchor.column);
    form->game().HandleCellClick(e2e::EndingCompletion.row, e2e::EndingCompletion.column);
}

void installDriver()
{
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(input, &QSocketNotifier::activated, input, [input] {
        char line[64] = {};
        const ssize_t got = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (got <= 0) {
            input->setEnabled(false);
            return;
        }
        if (QByteArray(line).trimmed() == "end")
            playEndingMove();
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installDriver)
