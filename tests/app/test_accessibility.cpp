// What assistive technology learns from the program, asked through QAccessible:
// the cells and their colours, the score, the menu commands and the dialogs.
#include "main_window_fixture.h"

#include "about/Unit2.h"
#include "about/links.h"
#include "play/palette.h"
#include "scores/Unit3.h"
#include "scores/Unit4.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace mainwindowtest;

namespace {

// Board indices start at 0 and spoken ones at 1, so cell (3, 3) is "row 4, column 4".
QString cellName(int row, int column)
{
    return QStringLiteral("row %1, column %2").arg(row + 1).arg(column + 1);
}

// Every cell named after the colour the board holds there.
void verifyCellNamesFollowTheBoard(TForm1 &form)
{
    for (int row = 0; row < board::BoardSize; ++row) {
        for (int column = 0; column < board::BoardSize; ++column) {
            const int colour = form.game().board().at(row, column);
            // A failing comparison returns from this helper only; the calling test is marked as
            // failed but goes on.
            QCOMPARE(accessibleName(cellButton(form, row, column)),
                     cellName(row, column) + ", " + play::Palette[colour].name);
        }
    }
}

// The menu's items as assistive technology lists them, one line each,
// indented by depth: the name, or "-" for a separator.
void spokenOutline(QAccessibleInterface *menu, const QString &indent, QStringList &lines)
{
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface *item = menu->child(i);
        lines << indent + (item->role() == QAccessible::Separator ? QStringLiteral("-") : item->text(QAccessible::Name));
        // An item that opens a drop-down has that menu as its single child, and the recursion
        // lists the menu's own items two blanks deeper. Other items end the branch.
        if (item->childCount() == 1)
            spokenOutline(item->child(0), indent + "  ", lines);
    }
}

} // namespace

// Each test works on a main window of its own, built by init and destroyed by cleanup, so a game
// or speed chosen in one test does not carry over to the next.
class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void cellsNamedByPlaceAndColour();
    void scorePanelSaysWhatItCounts();
    void menuCommandsAreNamed();
    void dialogControlsAreNamed_data();
    void dialogControlsAreNamed();
    void nameEditIsLabelledByItsLabel();

private:
    // Null when the window could not be created or was not exposed in time; init then fails before
    // the test body uses it.
    std::unique_ptr<TForm1> form_;
};

void TestAccessibility::initTestCase()
{
    // A failure here ends the whole run before a main window is built, so no test gets stuck at a
    // message box.
    QVERIFY2(scoreFileBeside(), "the build copies scores.dat beside the tests");
}

void TestAccessibility::init()
{
    form_ = showMainWindow();
    QVERIFY(form_);
}

void TestAccessibility::cleanup()
{
    form_.reset();
}

void TestAccessibility::cellsNamedByPlaceAndColour()
{
    // Before the first game a cell has a place but no colour.
    for (int row = 0; row < board::BoardSize; ++row)
        for (int column = 0; column < board::BoardSize; ++column)
            QCOMPARE(accessibleName(cellButton(*form_, row, column)), cellName(row, column));

    form_->menu().speeds[4]->trigger();
    startGameOnMoveBoard(*form_);
    verifyCellNamesFollowTheBoard(*form_);

    // The fall moves buttons between cells: each takes its new cell's name.
    form_->game().HandleCellClick(3, 3);
    // Swapping the two cells brings the 2 of row 4 up beside the two 2s of row 3, giving a run in
    // columns 1 to 3. The cells above then fall, which is what could leave a button with an
    // outdated name.
    form_->game().HandleCellClick(4, 3);
    // No first cell is still waiting for its partner, so the pair of clicks has been dealt with
    // before the names are compared.
    QVERIFY(form_->gameState().previousCell.isNone());
    verifyCellNamesFollowTheBoard(*form_);
}

void TestAccessibility::scorePanelSaysWhatItCounts()
{
    QLabel *caption = statusPanel(*form_, 0);
    QLabel *score = statusPanel(*form_, 1);
    QCOMPARE(accessibleName(caption), QStringLiteral("Score:"));
    // Before the first game the panel holds a hint, which is spoken as it stands, without the
    // "Score:" prefix.
    QCOMPARE(accessibleName(score), QStringLiteral("Press F2 for start the game"));

    form_->menu().speeds[4]->trigger();
    startGameOnMoveBoard(*form_);
    QCOMPARE(accessibleName(score), QStringLiteral("Score: 0"));

    form_->game().HandleCellClick(3, 3);
    form_->game().HandleCellClick(4, 3);
    // Read from the game rather than written out, so this test checks the wording and not the
    // scoring rules.
    const QString points = QString::number(form_->game().score());
    QCOMPARE(accessibleName(score), "Score: " + points);
    // What the panels show stays as it was.
    QCOMPARE(caption->text(), QStringLiteral("Score:"));
    // The prefix belongs to the spoken name alone; on screen the number stands next to its own
    // caption panel.
    QCOMPARE(score->text(), points);
}

void TestAccessibility::menuCommandsAreNamed()
{
    QStringList lines;
    // The walk starts at the menu bar, so the top-level items come out without indentation.
    spokenOutline(QAccessible::queryAccessibleInterface(form_->menuBar()), QString(), lines);
    const QStringList expected = {
        "Hide(Esc)",
        "Game",
        "  New Game",
        "  -",
        "  Table of Scores",
        "  -",
        "  Exit",
        "Options",
        "  Size",
        "    Small",
        "    Medium",
        "    Large",
        "  Speed",
        "    x1",
        "    x2",
        "    x3",
        "    x4",
        "    x5",
        "  Orientation",
        "    Right Side",
        "    Left Side",
        "Help",
        "  Contents",
        "  -",
        "  " + about::WebAddress(),
        "  Other our products",
        "  -",
        "  About",
    };
    // One comparison covers names, order, nesting and separators, so any change to the menus has
    // to be repeated in the list above.
    QCOMPARE(lines, expected);

    // The drop-downs themselves carry their item's name too.
    for (QMenu *menu : form_->menuBar()->findChildren<QMenu *>())
        QCOMPARE(accessibleName(menu), menu->title().remove('&'));
}

// Dialog and control are object names. Button1 occurs in all three dialogs, so a control is
// identified only together with its dialog.
void TestAccessibility::dialogControlsAreNamed_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("table grid") << "FormTable" << "StringGrid1" << "Table of Scores";
    QTest::newRow("table close") << "FormTable" << "Button1" << "Close";
    QTest::newRow("name edit") << "FormName" << "Edit1" << "Input your name:";
    QTest::newRow("name OK") << "FormName" << "Button1" << "OK";
    QTest::newRow("about picture") << "FormAbout" << "Image1" << "Tamblor picture";
    QTest::newRow("about web") << "FormAbout" << "Label2" << about::WebAddress();
    QTest::newRow("about mail") << "FormAbout" << "Label3" << about::MailAddress();
    QTest::newRow("about close") << "FormAbout" << "Button1" << "Close";
}

void TestAccessibility::dialogControlsAreNamed()
{
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QString, name);

    // The dialogs are children of the main window so that the lookup below finds them by name. As
    // locals they are destroyed before it and detach themselves, so it does not delete them again.
    TFormAbout about(form_.get());
    TFormTable table(form_->ScoreTable(), form_.get());
    TFormName nameForm(form_.get());
    // Two steps, because a direct search of the main window for Button1 could return the button of
    // another dialog.
    QWidget *widget = form_->findChild<QWidget *>(dialog)->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(accessibleName(widget), name);
}

void TestAccessibility::nameEditIsLabelledByItsLabel()
{
    TFormName nameForm;
    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(nameForm.Edit1);
    // Each entry pairs a related interface with the kind of relation; asking for Label yields the
    // objects that label the edit.
    const auto labels = edit->relations(QAccessible::Label);
    // Also guards the call of first() below, which needs a list that is not empty.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), nameForm.Label1);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
