// The shell end to end: docking at the screen edge without a taskbar entry,
// hiding and revealing, the single running copy, settings kept between runs.
#include "tests/e2e/support/e2e.h"
#include "tests/e2e/support/xcb_display.h"

#include <QScopeGuard>
#include <QSettings>
#include <QtTest>

using namespace e2e;

namespace {

constexpr int WaitMs = 5000;

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void docksAtTheRightEdgeWithoutTaskbarEntry();
    void escHidesAndTheEdgeBringsItBackDocked_data();
    void escHidesAndTheEdgeBringsItBackDocked();
    void secondCopyWarnsAndLeavesTheFirstAlone_data();
    void secondCopyWarnsAndLeavesTheFirstAlone();
    void chosenSizeAndSideHoldInTheNextRun();
};

// The pointer away from both edges, so that no hidden window comes back by chance.
void ShellTest::init()
{
    const QSize screen = screenSize();
    QVERIFY(moveMouse({screen.width() / 2, screen.height() / 2}));
}

void ShellTest::docksAtTheRightEdgeWithoutTaskbarEntry()
{
    ProgramHome home;
    QVERIFY2(home.problem().isEmpty(), qPrintable(home.problem()));
    ProgramRun run(home);
    QVERIFY(run.start());
    const WindowId window = run.waitForMainWindow();
    QVERIFY(window);

    QTRY_COMPARE_WITH_TIMEOUT(outerFrame(window).topLeft(), rightDocked(window), WaitMs);
    QVERIFY2(hasNoTaskbarEntry(window), qPrintable(netWmState(window).join(", ")));
}

void ShellTest::escHidesAndTheEdgeBringsItBackDocked_data()
{
    QTest::addColumn<bool>("stripCovered");
    QTest::newRow("the pointer on the reveal strip") << false;
    // Another program's window over the edge, as a panel or an on-screen
    // display is, hides the strip from the pointer: the pointer read on the
    // timer's ticks still finds it, also when it comes after a rest, during
    // which the ticks slow down.
    QTest::newRow("another window over the strip") << true;
}

void ShellTest::escHidesAndTheEdgeBringsItBackDocked()
{
    QFETCH(bool, stripCovered);
    ProgramHome home;
    QVERIFY2(home.problem().isEmpty(), qPrintable(home.problem()));
    ProgramRun run(home);
    const WindowId window = startDocked(run);
    QVERIFY(window);
    const QRect docked = outerFrame(window);

    QVERIFY(pressKeys({QStringLiteral("Escape")}));
    QTRY_VERIFY_WITH_TIMEOUT(!isMapped(window), WaitMs);

    // The edge column, at the hidden window's height.
    const QPoint edge(screenSize().width() - 1, docked.center().y());
    const XcbDisplay x = xcbDisplay();
    QVERIFY(x.connection);
    const xcb_window_t cover = xcb_generate_id(x.connection);
    const auto uncover = qScopeGuard([&x, cover, stripCovered] {
        if (!stripCovered)
            return;
        xcb_destroy_window(x.connection, cover);
        xcb_flush(x.connection);
    });
    if (stripCovered) {
        // Mapped after the strip, so above it.
        const uint32_t overrideRedirect = 1;
        xcb_create_window(x.connection, XCB_COPY_FROM_PARENT, cover, x.screen->root, int16_t(edge.x() - 39), 0, 40,
                          uint16_t(screenSize().height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        xcb_map_window(x.connection, cover);
        xcb_flush(x.connection);
        QTest::qWait(2000);
        QVERIFY(moveMouseLikeADevice(edge));
    } else {
        QVERIFY(moveMouse(edge));
    }
    QTRY_VERIFY_WITH_TIMEOUT(isMapped(window), WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(outerFrame(window), docked, WaitMs);
    // A hide clears the taskbar state; the program must ask for it again.
    QVERIFY2(hasNoTaskbarEntry(window), qPrintable(netWmState(window).join(", ")));
}

void ShellTest::secondCopyWarnsAndLeavesTheFirstAlone_data()
{
    QTest::addColumn<bool>("firstHidden");
    QTest::newRow("first shown") << false;
    QTest::newRow("first hidden at the edge") << true;
}

void ShellTest::secondCopyWarnsAndLeavesTheFirstAlone()
{
    QFETCH(bool, firstHidden);
    ProgramHome home;
    QVERIFY2(home.problem().isEmpty(), qPrintable(home.problem()));
    ProgramRun first(home);
    const WindowId window = startDocked(first);
    QVERIFY(window);
    if (firstHidden) {
        QVERIFY(pressKeys({QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!isMapped(window), WaitMs);
    }
    const QRect place = outerFrame(window);

    ProgramRun second(home);
    QVERIFY(second.start());
    const WindowId box = second.waitForWindow(QStringLiteral("Tamblor - WARNING!"));
    QVERIFY(box);
    QVERIFY(findWindows(MainWindowTitle, second.pid(), Mapped::OrNot).isEmpty());
    QVERIFY(activateWindow(box));
    QVERIFY(pressKeys({QStringLiteral("Return")}));
    QCOMPARE(second.waitForExit(), std::optional<int>(1));

    QVERIFY(first.isRunning());
    QCOMPARE(isMapped(window), !firstHidden);
    QCOMPARE(outerFrame(window), place);
}

void ShellTest::chosenSizeAndSideHoldInTheNextRun()
{
    ProgramHome home;
    QVERIFY2(home.problem().isEmpty(), qPrintable(home.problem()));
    QSize smallFrame;
    {
        ProgramRun run(home);
        QVERIFY(run.start());
        const WindowId window = run.waitForMainWindow();
        QVERIFY(window);
        QTRY_COMPARE_WITH_TIMEOUT(outerFrame(window).topLeft(), rightDocked(window), WaitMs);
        const QSize mediumFrame = outerFrame(window).size();

        // Alt opens the menu bar on its first item, Hide; Options is two to the right.
        QVERIFY(pressKeys({QStringLiteral("alt"), QStringLiteral("Right"), QStringLiteral("Right"),
                           QStringLiteral("Down"), QStringLiteral("s"), QStringLiteral("s")}));
        QTRY_VERIFY_WITH_TIMEOUT(outerFrame(window).width() < mediumFrame.width(), WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(outerFrame(window).topLeft(), rightDocked(window), WaitMs);
        smallFrame = outerFrame(window).size();

        // Options ▸ Orientation (third item) ▸ Left Side (second item).
        QVERIFY(pressKeys({QStringLiteral("alt"), QStringLiteral("Right"), QStringLiteral("Right"),
                           QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                           QStringLiteral("Right"), QStringLiteral("Down"), QStringLiteral("Return")}));
        QVERIFY(pressKeys({QStringLiteral("alt+g"), QStringLiteral("x")}));
        QCOMPARE(run.waitForExit(), std::optional<int>(0));
    }

    QSettings stored(home.settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("Orient")).toString(), QStringLiteral("1"));
    QCOMPARE(stored.value(QStringLiteral("Size")).toString(), QStringLiteral("1"));
    QCOMPARE(stored.value(QStringLiteral("Speed")).toString(), QStringLiteral("3"));

    ProgramRun next(home);
    QVERIFY(next.start());
    const WindowId window = next.waitForMainWindow();
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(outerFrame(window), QRect(QPoint(0, DockedTop), smallFrame), WaitMs);
}

QTEST_GUILESS_MAIN(ShellTest)
#include "test_shell.moc"
