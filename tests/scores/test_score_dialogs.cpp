// Widget tests of the name dialog and the table dialog.
#include "scores/Unit3.h"
#include "scores/Unit4.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

using scores::ScoreTable;

namespace {

// Scores fall evenly from 1000 by 100 for each rank, without ties, so a test can tell from a score
// exactly where a new entry belongs.
ScoreTable sampleTable()
{
    ScoreTable table;
    for (int i = 0; i < scores::TableSize; ++i) {
        table.ScoreNames.push_back("Player " + std::to_string(i + 1));
        table.ScoreValues.push_back(std::to_string(1000 - 100 * i));
    }
    return table;
}

// Keyboard focus exists only in an active window, so tests that type or ask for the focus widget
// have to wait for this. It returns false when the window doesn't become active in time, and
// callers wrap it in QVERIFY to stop there.
bool showAndActivate(QDialog &dialog)
{
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

} // namespace

class TestScoreDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void frames_data();
    void frames();
    void controls_data();
    void controls();
    void nameDialogControls();
    void gridLooks();

    void enterConfirmsTheTypedName();
    void secondShowOffersTheOldNameSelected();
    void selectionStaysWhenFocusLeaves();
    void thirtyCharactersAtMost();
    void confirmedNameIsSanitised();
    void closeBoxDoesNotConfirm();
    void escapeDoesNothing_data();
    void escapeDoesNothing();

    void gridShowsTheTable();
    void gridFollowsTheTableOnEveryShow();
    void enterClosesTheTable();

private:
    QDialog *dialog(const QString &name);

    // The table dialog is built on this object and reads it again on show, so it has to outlive
    // the dialog and be changed in place.
    ScoreTable table_;
    TFormName *formName_ = nullptr;
    TFormTable *formTable_ = nullptr;
};

// Runs before every test function and every data row, so each one gets fresh dialogs and a
// refilled table; a score inserted by one test can't reach the next. The table is filled before
// the dialog is given it.
void TestScoreDialogs::init()
{
    table_ = sampleTable();
    formTable_ = new TFormTable(table_);
    formName_ = new TFormName;
}

// Qt calls this after a failed test as well, so the dialogs, which are given no parent to delete
// them, are freed either way.
void TestScoreDialogs::cleanup()
{
    delete formName_;
    delete formTable_;
}

QDialog *TestScoreDialogs::dialog(const QString &name)
{
    // Any name but "name" selects the table dialog. The cast gives both branches a common pointer
    // type, which the conditional operator can't find between two sibling classes.
    return name == "name" ? static_cast<QDialog *>(formName_) : formTable_;
}

void TestScoreDialogs::frames_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("name") << "name" << "Congratulations!!!" << QSize(211, 91) << QPoint(225, 144);
    QTest::newRow("table") << "table" << "Tamblor - Table of Scores" << QSize(301, 246) << QPoint(218, 109);
}

void TestScoreDialogs::frames()
{
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QFETCH(QPoint, position);

    // The fetched string hides the member function of the same name, hence the explicit this.
    QDialog *form = this->dialog(dialog);
    form->show();
    // The window's position is compared below, so the test first waits until the window system has
    // really shown it.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(form->size(), clientSize);
    // Minimum and maximum both equal to the size mean that the user can't resize the dialog.
    QCOMPARE(form->minimumSize(), clientSize);
    QCOMPARE(form->maximumSize(), clientSize);
    QCOMPARE(form->pos(), position);
    QCOMPARE(form->windowType(), Qt::Tool);
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // pixelSize() is -1 for a font set in points, so this also demands that the size was given in
    // pixels.
    QCOMPARE(form->font().pixelSize(), 11);
}

void TestScoreDialogs::controls_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("name Label1") << "name" << "Label1" << QRect(48, 8, 114, 16) << "Input your name:";
    QTest::newRow("name Edit1") << "name" << "Edit1" << QRect(8, 28, 197, 24) << "";
    QTest::newRow("name Button1") << "name" << "Button1" << QRect(68, 64, 75, 25) << "OK";
    QTest::newRow("table StringGrid1") << "table" << "StringGrid1" << QRect(0, 0, 301, 205) << "";
    QTest::newRow("table Button1") << "table" << "Button1" << QRect(112, 216, 75, 25) << "Close";
}

void TestScoreDialogs::controls()
{
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    // findChild searches by object name, so the controls must carry these names as object names
    // and not just as C++ members. It returns null when there is no such child.
    auto *widget = this->dialog(dialog)->findChild<QWidget *>(control);
    QVERIFY(widget);
    int cutOff = 0;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->text(), text);
        // Zero when the text fits. If a substitute font needs 120 pixels for the label's 114, the
        // cut-off is 6 and the expected width becomes 120, with the left edge unmoved.
        cutOff = std::max(0, label->fontMetrics().horizontalAdvance(text) - geometry.width());
    }
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    // A label is widened only as far as a wider substitute face needs.
    QCOMPARE(widget->geometry(), geometry.adjusted(0, 0, cutOff, 0));
}

void TestScoreDialogs::nameDialogControls()
{
    QCOMPARE(formName_->Label1->font().pixelSize(), 13);
    QVERIFY(formName_->Label1->font().bold());
    QCOMPARE(formName_->Edit1->font().pixelSize(), 13);
    QVERIFY(!formName_->Edit1->font().bold());
    QCOMPARE(formName_->Edit1->maxLength(), 30);
    // In a QDialog the default button is clicked when Enter is pressed in a line edit, which is
    // what lets Enter confirm the name.
    QVERIFY(formName_->Button1->isDefault());
    // The focus chain is a ring: Tab on the button leads back to the edit field.
    QCOMPARE(formName_->Button1->nextInFocusChain(), formName_->Edit1);
}

void TestScoreDialogs::gridLooks()
{
    QTableWidget *grid = formTable_->StringGrid1;
    // One row of headings and ten ranks. The headings are ordinary cells, as both real headers are
    // hidden.
    QCOMPARE(grid->rowCount(), 11);
    QCOMPARE(grid->columnCount(), 3);
    // The widths add up to 295, inside the grid's 301 pixels, so the columns fit although the
    // scroll bars are switched off.
    QCOMPARE((QList<int>{grid->columnWidth(0), grid->columnWidth(1), grid->columnWidth(2)}), (QList<int>{26, 199, 70}));
    for (int row = 0; row < grid->rowCount(); ++row)
        QCOMPARE(grid->rowHeight(row), 17);
    QVERIFY(grid->horizontalHeader()->isHidden());
    QVERIFY(grid->verticalHeader()->isHidden());
    QVERIFY(!grid->isEnabled());
    QCOMPARE(grid->focusPolicy(), Qt::NoFocus);
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->font().pixelSize(), 13);
    QVERIFY(grid->font().bold());
    // Disabled, yet drawn navy on the button face rather than greyed out.
    QCOMPARE(grid->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 128));
    // The disabled grid's background has to equal the dialog's active button colour, whatever the
    // current palette makes of it.
    QCOMPARE(grid->palette().color(QPalette::Disabled, QPalette::Base),
             formTable_->palette().color(QPalette::Active, QPalette::Button));
}

void TestScoreDialogs::enterConfirmsTheTypedName()
{
    QSignalSpy confirmed(formName_, &TFormName::nameConfirmed);
    QVERIFY(showAndActivate(*formName_));
    QCOMPARE(QApplication::focusWidget(), formName_->Edit1);

    QTest::keyClicks(formName_->Edit1, " Ann Lee ");
    QTest::keyClick(formName_->Edit1, Qt::Key_Return);

    // Exactly one signal: Enter in the field and the default button's click must not each confirm
    // the name.
    QCOMPARE(confirmed.size(), 1);
    // The first index picks the emission, the second its argument. The outer blanks have to
    // survive.
    QCOMPARE(confirmed.at(0).at(0).toString(), QStringLiteral(" Ann Lee "));
    QVERIFY(!formName_->isVisible());
    QCOMPARE(formName_->result(), int(QDialog::Accepted));
}

void TestScoreDialogs::secondShowOffersTheOldNameSelected()
{
    QSignalSpy confirmed(formName_, &TFormName::nameConfirmed);
    QVERIFY(showAndActivate(*formName_));
    QTest::keyClicks(formName_->Edit1, "Ann");
    // A click can leave the focus on the button, so the second show has to give it back to the
    // field itself.
    QTest::mouseClick(formName_->Button1, Qt::LeftButton);
    QVERIFY(!formName_->isVisible());

    QVERIFY(showAndActivate(*formName_));
    QCOMPARE(QApplication::focusWidget(), formName_->Edit1);
    QCOMPARE(formName_->Edit1->selectedText(), QStringLiteral("Ann"));
    // Typing replaces the selected old name; without the selection the result would be "AnnBo".
    QTest::keyClicks(formName_->Edit1, "Bo");
    // Key_Enter is the keypad key, distinct from Key_Return, and has to confirm as well.
    QTest::keyClick(formName_->Edit1, Qt::Key_Enter);

    QCOMPARE(confirmed.size(), 2);
    QCOMPARE(confirmed.at(0).at(0).toString(), QStringLiteral("Ann"));
    QCOMPARE(confirmed.at(1).at(0).toString(), QStringLiteral("Bo"));
}

void TestScoreDialogs::selectionStaysWhenFocusLeaves()
{
    // setText leaves nothing selected, so the selection checked below comes from showing the
    // dialog. A plain QLineEdit drops its selection when Tab moves the focus away, so the dialog
    // needs handling of its own to keep it.
    formName_->Edit1->setText(QStringLiteral("Ann"));
    QVERIFY(showAndActivate(*formName_));
    QTest::keyClick(formName_, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), formName_->Button1);
    QCOMPARE(formName_->Edit1->selectedText(), QStringLiteral("Ann"));
}

void TestScoreDialogs::thirtyCharactersAtMost()
{
    QVERIFY(showAndActivate(*formName_));
    // With 29 letters in place, "b" is the thirtieth and is taken; "c" would be the thirty-first
    // and is refused.
    QTest::keyClicks(formName_->Edit1, QString(29, u'a') + "bc");
    QCOMPARE(formName_->Edit1->text(), QString(29, u'a') + "b");
}

void TestScoreDialogs::confirmedNameIsSanitised()
{
    QSignalSpy confirmed(formName_, &TFormName::nameConfirmed);
    // Set from code because these characters don't come from ordinary typing. The tab and the line
    // end each turn into one blank, and the last blank isn't trimmed.
    formName_->Edit1->setText(QStringLiteral("Ann\tLee\n"));
    QVERIFY(showAndActivate(*formName_));
    QTest::keyClick(formName_->Edit1, Qt::Key_Return);
    QCOMPARE(confirmed.size(), 1);
    QCOMPARE(confirmed.at(0).at(0).toString(), QStringLiteral("Ann Lee "));
    // The field itself is rewritten too, so the next show offers the same text that was confirmed.
    QCOMPARE(formName_->Edit1->text(), QStringLiteral("Ann Lee "));
}

void TestScoreDialogs::closeBoxDoesNotConfirm()
{
    QSignalSpy confirmed(formName_, &TFormName::nameConfirmed);
    QVERIFY(showAndActivate(*formName_));
    QTest::keyClicks(formName_->Edit1, "Ann");
    // close() sends the same close event as the title bar's box, and returns true only if the
    // dialog accepted it.
    QVERIFY(formName_->close());
    QVERIFY(!formName_->isVisible());
    QCOMPARE(confirmed.size(), 0);
}

void TestScoreDialogs::escapeDoesNothing_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("name") << "name";
    QTest::newRow("table") << "table";
}

void TestScoreDialogs::escapeDoesNothing()
{
    QFETCH(QString, dialog);
    QSignalSpy confirmed(formName_, &TFormName::nameConfirmed);
    QDialog *form = this->dialog(dialog);
    QVERIFY(showAndActivate(*form));
    // QDialog rejects itself on Escape by default, and a key its focus widget ignores travels up
    // to the dialog. Both dialogs therefore have to swallow it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(form->isVisible());
    QCOMPARE(confirmed.size(), 0);
}

void TestScoreDialogs::gridShowsTheTable()
{
    formTable_->show();
    // Nothing waits for the window here, so the cells must already be filled when show() returns.
    // item() gives null for a cell without one.
    QTableWidget *grid = formTable_->StringGrid1;
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("#"));
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Name"));
    QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("Score"));
    for (int rank = 1; rank <= 10; ++rank) {
        QCOMPARE(grid->item(rank, 0)->text(), QString::number(rank));
        QCOMPARE(grid->item(rank, 1)->text(), QString::fromStdString(table_.ScoreNames.at(rank - 1)));
        QCOMPARE(grid->item(rank, 2)->text(), QString::fromStdString(table_.ScoreValues.at(rank - 1)));
    }
}

void TestScoreDialogs::gridFollowsTheTableOnEveryShow()
{
    formTable_->show();
    formTable_->hide();
    // 750 falls between Player 3 with 800 and Player 4 with 700, so it takes rank 4. The others
    // move down, Player 9 becomes tenth and Player 10 drops out. The dialog is hidden meanwhile
    // and has to pick this up on its next show.
    table_.InsertScore("New", 750);
    formTable_->show();
    QTableWidget *grid = formTable_->StringGrid1;
    QCOMPARE(grid->item(3, 1)->text(), QStringLiteral("Player 3"));
    QCOMPARE(grid->item(4, 0)->text(), QStringLiteral("4"));
    QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("New"));
    QCOMPARE(grid->item(4, 2)->text(), QStringLiteral("750"));
    QCOMPARE(grid->item(10, 1)->text(), QStringLiteral("Player 9"));
}

void TestScoreDialogs::enterClosesTheTable()
{
    QVERIFY(showAndActivate(*formTable_));
    QCOMPARE(QApplication::focusWidget(), formTable_->Button1);
    // The grid takes no focus, so the button is the only stop and Tab comes back to it.
    QTest::keyClick(formTable_, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), formTable_->Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!formTable_->isVisible());
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestScoreDialogs)
#include "test_score_dialogs.moc"
