// The main window as the program builds it, for widget tests on the offscreen platform.
#include "main_window_fixture.h"

#include "scores/score_file_io.h"
#include "tests/support/board_text.h"

#include <QAccessible>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QScreen>
#include <QTest>

#include <algorithm>

namespace mainwindowtest {

std::unique_ptr<TForm1> showMainWindow()
{
    auto form = std::make_unique<TForm1>();
    if (!form->FormCreate())
        return nullptr;
    // Docked once framed, as main() does: only then is the frame known.
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    form->DockAtEdge();
    form->activateWindow();
    return form;
}

bool scoreFileBeside()
{
    return QFileInfo(scores::ScoreFilePath()).isFile();
}

platform::CellButton *cellButton(TForm1 &form, int row, int column)
{
    return form.platformLayer().cellButton(form.game().cellHandles()[row][column]);
}

// The two panels, from left to right.
QLabel *statusPanel(TForm1 &form, int panel)
{
    QList<QLabel *> panels = form.findChild<QStatusBar *>(QStringLiteral("StatusBar1"))
                                 ->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    std::sort(panels.begin(), panels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    return panels.value(panel);
}

QString accessibleName(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

void startGameOnMoveBoard(TForm1 &form)
{
    form.menu().new1->trigger();
    form.game().board() = testsupport::boardFromRows(MoveBoard);
    form.game().RedrawBoard();
}

int dockedTop(const TForm1 &form, int wanted)
{
    return std::min(wanted, form.screen()->availableGeometry().bottom() + 1 - form.frameGeometry().height());
}

} // namespace mainwindowtest
