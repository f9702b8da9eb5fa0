// The main window brought back by the screen edge watches for a moment that
// the manager keeps it in front, and asks again when not. A window of the
// program's own that opens in that moment (the game's box when no move is
// left, a dialog the player asks for) is where the player is: it keeps the
// focus.
#include "play/game_state.h"
#include "tests/app/main_window_fixture.h"
#include "tests/e2e/support/form_on_screen.h"
#include "tests/e2e/support/x11_input.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace mainwindowtest;

namespace {

constexpr int WaitMs = 10000;
// Longer than the revealed window's watch over the front.
constexpr int WatchOverMs = 2500;

// Looks at the program's windows from within the box's own loop: once the
// box is active, which window is active when the watch is over; then it
// closes the box.
class BoxWatch : public QObject {
public:
    BoxWatch()
    {
        connect(&timer_, &QTimer::timeout, this, &BoxWatch::look);
        timer_.start(20);
        waited_.start();
    }

    bool boxWasActive() const { return boxActiveFor_.isValid(); }
    // The class of the window active when the watch was over.
    QString activeAtTheEnd;

private:
    void look()
    {
        QWidget *active = QApplication::activeWindow();
        if (!boxActiveFor_.isValid() && qobject_cast<QMessageBox *>(active))
            boxActiveFor_.start();
        const bool watched = boxActiveFor_.isValid() && boxActiveFor_.elapsed() >= WatchOverMs;
        if (!watched && waited_.elapsed() < WaitMs)
            return;
        activeAtTheEnd = active ? QString::fromLatin1(active->metaObject()->className()) : QStringLiteral("none");
        timer_.stop();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(window))
                box->done(QMessageBox::Ok);
        }
    }

    QTimer timer_;
    QElapsedTimer waited_;
    QElapsedTimer boxActiveFor_;
};

} // namespace

class FocusAfterRevealTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void aRevealedWindowTakesTheKeys();
    void theGameOverBoxRightAfterARevealKeepsTheFocus();

private:
    // The main window, hidden with Esc's command and brought back by the
    // screen edge, active once more for its widgets too; the pointer away.
    std::unique_ptr<TForm1> revealedWindow();
};

void FocusAfterRevealTest::initTestCase()
{
    QVERIFY2(scoreFileBeside(), "the build copies scores.dat beside the tests");
}

std::unique_ptr<TForm1> FocusAfterRevealTest::revealedWindow()
{
    std::unique_ptr<TForm1> form = showMainWindow();
    if (!form || !QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }, WaitMs))
        return nullptr;
    form->Hide1Click();
    if (form->isVisible() || !e2e::revealByTheEdge(*form, WaitMs)
        || !QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }, WaitMs)
        || !e2e::moveMouse(form->screen()->geometry().center()))
        return nullptr;
    return form;
}

// The keys a player presses right after a reveal, a shortcut among them.
void FocusAfterRevealTest::aRevealedWindowTakesTheKeys()
{
    const std::unique_ptr<TForm1> form = revealedWindow();
    QVERIFY2(form, "the window shown again is not active");
    int newGames = 0;
    connect(form->menu().new1, &QAction::triggered, this, [&] { ++newGames; });
    QVERIFY(e2e::pressKeys({QStringLiteral("F2")}));
    QTRY_COMPARE_WITH_TIMEOUT(newGames, 1, WaitMs);
}

void FocusAfterRevealTest::theGameOverBoxRightAfterARevealKeepsTheFocus()
{
    const std::unique_ptr<TForm1> form = revealedWindow();
    QVERIFY2(form, "the window shown again is not active");
    // The player's click, as the last one of a move that ends the game: the
    // managers give a new window the focus when it comes after the user's
    // latest input.
    constexpr board::CellPos Clicked{3, 3};
    form->menu().new1->trigger();
    QVERIFY(e2e::moveMouse(e2e::layoutOf(*form).cellCentre(Clicked.row, Clicked.column)));
    QVERIFY(e2e::mouseDown() && e2e::mouseUp());
    QTRY_COMPARE_WITH_TIMEOUT(form->gameState().previousCell, Clicked, WaitMs);
    // The box the game shows when no move is left, as the game shows it.
    BoxWatch watch;
    form->platformLayer().messageBox({play::Title, "GAME OVER", platform::BoxIcon::None, false});
    QVERIFY2(watch.boxWasActive(), "the box never had the focus");
    QCOMPARE(watch.activeAtTheEnd, QStringLiteral("QMessageBox"));
}

QTEST_MAIN(FocusAfterRevealTest)
#include "test_focus_after_reveal.moc"
