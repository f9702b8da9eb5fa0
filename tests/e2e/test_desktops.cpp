// Docking under a real desktop (the one scripts/with-desktop started, named in
// TAMBLOR_DESKTOP): docked at its edge without a taskbar entry, both slides
// seen on the screen, back docked and in front, and moves still played from
// the screen after hides and reveals.
#include "tests/e2e/support/e2e.h"
#include "tests/e2e/support/screen_grab.h"
#include "tests/e2e/support/tools.h"
#include "tests/support/board_text.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

using namespace e2e;

namespace {

constexpr int WaitMs = 5000;
// The slowest pace: a compositor that shows 60 frames a second still shows
// five or more frames of every slide, however fast the program steps.
constexpr int Speed = 1;
// A slide lasts well under a second; this long without a change ends it. A
// reveal ends only once the picture that stood in for the window has left,
// up to a second after the window is back: what the screen shows as it
// leaves counts too.
constexpr int SlideOverMs = 600;
constexpr int RevealOverMs = 2500;

int cellSizeOf(int sizeCode)
{
    return 10 * (sizeCode + 1);
}

int hideStep(int sizeCode)
{
    return 4 * (cellSizeOf(sizeCode) / 10 + Speed);
}

int revealStep(int sizeCode)
{
    return 3 * (cellSizeOf(sizeCode) / 10 + Speed);
}

QRect dockedFrame(QSize frameSize, DockSide side)
{
    const int left = side == DockSide::Left ? 0 : screenSize().width() - frameSize.width();
    return QRect(QPoint(left, DockedTop), frameSize);
}

// icewm and fluxbox draw a taskbar of their own along the bottom of the
// screen: a button for a window shows in its middle, where no clock stands.
bool hasOwnTaskbar()
{
    const QString desktop = qEnvironmentVariable("TAMBLOR_DESKTOP");
    return desktop == QStringLiteral("icewm") || desktop == QStringLiteral("fluxbox");
}

QImage ownTaskbarPicture()
{
    const QSize screen = screenSize();
    return grabUntilStill(QRect(300, screen.height() - 18, 700, 16), 500, WaitMs).image;
}

// The pointer on the edge column at the height of the hidden window.
QPoint revealPoint(const QRect &docked, DockSide side)
{
    return {side == DockSide::Left ? 0 : screenSize().width() - 1, docked.center().y()};
}

std::optional<board::Board> waitForBoard(const BoardLayout &layout, const QRect &area)
{
    QElapsedTimer waited;
    waited.start();
    do {
        if (const std::optional<board::Board> read = readBoard(grabScreen(area), layout))
            return read;
        QThread::msleep(20);
    } while (waited.elapsed() < WaitMs);
    return std::nullopt;
}

// With TAMBLOR_FILM_DIR set, a film that fails is kept there, one picture
// per frame seen, to be looked at.
void keepFilm(const QList<QImage> &pictures, const QString &name)
{
    const QString folder = qEnvironmentVariable("TAMBLOR_FILM_DIR");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const QString prefix = QStringLiteral("%1/%2-%3").arg(folder, qEnvironmentVariable("TAMBLOR_DESKTOP"), name);
    for (int i = 0; i < pictures.size(); ++i)
        pictures[i].save(QStringLiteral("%1-%2.png").arg(prefix).arg(i, 3, 10, QLatin1Char('0')));
}

// A started program with a dealt board, docked and in front.
struct DockedProgram {
    ProgramHome home;
    ProgramRun run{home};
    WindowId window = 0;
    QRect docked;
    QRect client; // the client area on the screen, docked
    FrameInSight frame = FrameInSight::Yes; // whether X windows hold the frame's pixels
    QImage dockedPicture;
    QImage emptyBand;
    QImage taskbarWithout; // the manager's own taskbar before the program ran
};

// Why the slide the band recorded since it started is not the one the
// window must make, named "hide: ..." or "reveal: ..."; empty when it is. A
// film that fails is kept (TAMBLOR_FILM_DIR).
QString problemOfSlideSeen(const DockedProgram &program, BandRecorder &band, DockSide side, int step, Slide slide)
{
    const int overMs = slide == Slide::Out ? SlideOverMs : RevealOverMs;
    const QList<QImage> pictures = band.stopWhenStill(overMs, WaitMs + overMs);
    const QString problem = slideProblem(
        filmOf(pictures, band.rowsOf(program.dockedPicture), band.rowsOf(program.emptyBand), side,
               band.placeOf(program.client), program.frame),
        program.docked.width(), step, slide);
    if (problem.isEmpty())
        return {};
    const QString name = slide == Slide::Out ? QStringLiteral("hide") : QStringLiteral("reveal");
    keepFilm(pictures, QString::fromLatin1(QTest::currentDataTag()) + u'-' + name);
    return name + QStringLiteral(": ") + problem;
}


// Another program's window over the whole screen, the dock edge included: a
// box in one colour, so that anything else seen there is not its own.
constexpr QRgb OtherProgramColour = 0xffff00ff;

class OtherProgram {
public:
    ~OtherProgram()
    {
        process_.kill();
        process_.waitForFinished(WaitMs);
    }

    bool start(QSize screen)
    {
        const QString colour = QStringLiteral("#ff00ff");
        process_.start(QStringLiteral("xmessage"),
                       {QStringLiteral("-title"), Title, QStringLiteral("-geometry"),
                        QStringLiteral("%1x%2+0+0").arg(screen.width()).arg(screen.height()), QStringLiteral("-xrm"),
                        QStringLiteral("*background: ") + colour, QStringLiteral("-xrm"),
                        QStringLiteral("*foreground: ") + colour, QStringLiteral("-xrm"),
                        QStringLiteral("*borderColor: ") + colour, QStringLiteral("another program")});
        if (!process_.waitForStarted(WaitMs))
            return false;
        QElapsedTimer waited;
        waited.start();
        do {
            // xmessage announces no process id: its title is its own.
            const QList<WindowId> found = findWindows(Title);
            if (!found.isEmpty()) {
                window_ = found.first();
                return true;
            }
            QThread::msleep(50);
        } while (waited.elapsed() < WaitMs);
        return false;
    }

    WindowId window() const { return window_; }

    // Maximised by the window manager, or standing where it was put.
    bool setMaximised(bool maximised)
    {
        return runTool(QStringLiteral("wmctrl"),
                       {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(window_),
                        QStringLiteral("-b"),
                        (maximised ? QStringLiteral("add") : QStringLiteral("remove"))
                            + QStringLiteral(",maximized_vert,maximized_horz")})
            .ok;
    }

private:
    const QString Title = QStringLiteral("another program");
    QProcess process_;
    WindowId window_ = 0;
};

// The columns of the dock edge at the window's height, where the reveal
// zone lies while the window is hidden.
QRect edgeBand(const QRect &docked)
{
    return QRect(screenSize().width() - 2, docked.top(), 2, docked.height() + 1);
}

bool showsOnly(const Screenshot &shot, QRgb colour)
{
    if (shot.isNull())
        return false;
    for (int y = 0; y < shot.image.height(); ++y)
        for (int x = 0; x < shot.image.width(); ++x)
            if ((shot.image.pixel(x, y) | 0xff000000) != colour)
                return false;
    return true;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void slidesSeenOnTheScreenAndBackDocked_data();
    void slidesSeenOnTheScreenAndBackDocked();
    void movesPlayedFromTheScreenAfterHidesAndReveals();
    void revealsOverAnotherProgramAreInFrontAndTakeAMoveAtOnce();

private:
    // Starts the program and checks it docked without a taskbar entry; the
    // board is dealt when a game is wanted.
    void startCheckedDocked(DockedProgram &program, DockSide side, int sizeCode);
    void hideWatched(DockedProgram &program, DockSide side, int step);
    void revealWatched(DockedProgram &program, DockSide side, int step);
};

// The pointer away from both edges, so that no hidden window comes back by chance.
void DesktopTest::init()
{
    qInfo("desktop: %s", qPrintable(qEnvironmentVariable("TAMBLOR_DESKTOP", QStringLiteral("unnamed"))));
    const QSize screen = screenSize();
    QVERIFY(moveMouse({screen.width() / 2, screen.height() / 2}));
}

void DesktopTest::startCheckedDocked(DockedProgram &program, DockSide side, int sizeCode)
{
    QVERIFY2(program.home.problem().isEmpty(), qPrintable(program.home.problem()));
    storeDockSettings(program.home, side, sizeCode, Speed);
    // The desktop where the window will stand, before it does.
    const Screenshot desktop = grabScreen();
    QVERIFY(!desktop.isNull());
    if (hasOwnTaskbar())
        program.taskbarWithout = ownTaskbarPicture();

    QVERIFY(program.run.start());
    program.window = waitForManagedMainWindow(program.run);
    QVERIFY2(program.window, "no managed window titled \"Tamblor\"");
    QTRY_VERIFY_WITH_TIMEOUT(!outerFrame(program.window).isNull(), WaitMs);
    const QSize frameSize = outerFrame(program.window).size();
    program.docked = dockedFrame(frameSize, side);
    QTRY_COMPARE_WITH_TIMEOUT(frameText(outerFrame(program.window)), frameText(program.docked), WaitMs);
    // Read where the window stands docked: a manager may first map it
    // elsewhere, and the board is looked for on the screen there.
    const std::optional<QRect> client = clientRect(program.window);
    QVERIFY(client);
    program.client = *client;
    // kwin under Wayland draws the frame itself, around a frame window no
    // bigger than the client: the X server has none of the frame's pixels.
    program.frame = topLevelRect(program.window).contains(program.docked) ? FrameInSight::Yes : FrameInSight::No;
    const std::optional<BoardLayout> layout = boardLayoutOf(*client);
    QVERIFY(layout);
    QCOMPARE(layout->cellSize, cellSizeOf(sizeCode));
    QTRY_VERIFY2_WITH_TIMEOUT(hasNoTaskbarEntry(program.window), qPrintable(netWmState(program.window).join(", ")),
                              WaitMs);
    program.emptyBand = desktop.crop(program.docked);
    if (hasOwnTaskbar())
        QVERIFY2(ownTaskbarPicture() == program.taskbarWithout, "a button for the program in the taskbar");

    QVERIFY(activateWindow(program.window));
    QTRY_COMPARE_WITH_TIMEOUT(focusedWindow(), program.window, WaitMs);
    QVERIFY(pressKeys({QStringLiteral("F2")}));
    QVERIFY2(waitForBoard(*layout, *client), "no board dealt on the screen");
    program.dockedPicture = grabUntilStill(program.docked, 300, WaitMs).image;
    QVERIFY(!program.dockedPicture.isNull());
}

void DesktopTest::hideWatched(DockedProgram &program, DockSide side, int step)
{
    BandRecorder band(program.docked);
    band.start();
    QVERIFY(pressKeys({QStringLiteral("Escape")}));
    const QString problem = problemOfSlideSeen(program, band, side, step, Slide::Out);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QTRY_VERIFY_WITH_TIMEOUT(!isMapped(program.window), WaitMs);
}

void DesktopTest::revealWatched(DockedProgram &program, DockSide side, int step)
{
    BandRecorder band(program.docked);
    band.start();
    QVERIFY(moveMouse(revealPoint(program.docked, side)));
    const QString problem = problemOfSlideSeen(program, band, side, step, Slide::In);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QTRY_VERIFY_WITH_TIMEOUT(isMapped(program.window), WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(frameText(outerFrame(program.window)), frameText(program.docked), WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), program.window, WaitMs);
    // A hide clears the taskbar state; it must be back.
    QTRY_VERIFY2_WITH_TIMEOUT(hasNoTaskbarEntry(program.window), qPrintable(netWmState(program.window).join(", ")),
                              WaitMs);
    if (hasOwnTaskbar())
        QVERIFY2(ownTaskbarPicture() == program.taskbarWithout, "a button for the program in the taskbar");
    // Still the same managed window under the program's title.
    QCOMPARE(managedMainWindow(program.run), program.window);
    // Away from the edge again, so that the window stays when hidden next.
    const QSize screen = screenSize();
    QVERIFY(moveMouse({screen.width() / 2, screen.height() - 40}));
}

void DesktopTest::slidesSeenOnTheScreenAndBackDocked_data()
{
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<int>("sizeCode");
    QTest::newRow("right, medium") << false << 2;
    QTest::newRow("left, small") << true << 1;
    QTest::newRow("right, large") << false << 3;
    QTest::newRow("left, large") << true << 3;
}

void DesktopTest::slidesSeenOnTheScreenAndBackDocked()
{
    QFETCH(bool, leftSide);
    QFETCH(int, sizeCode);
    const DockSide side = leftSide ? DockSide::Left : DockSide::Right;
    DockedProgram program;
    startCheckedDocked(program, side, sizeCode);
    if (QTest::currentTestFailed())
        return;
    hideWatched(program, side, hideStep(sizeCode));
    if (QTest::currentTestFailed())
        return;
    revealWatched(program, side, revealStep(sizeCode));
}

void DesktopTest::movesPlayedFromTheScreenAfterHidesAndReveals()
{
    DockedProgram program;
    startCheckedDocked(program, DockSide::Right, 2);
    if (QTest::currentTestFailed())
        return;
    for (int cycle = 0; cycle < 3; ++cycle) {
        QVERIFY(activateWindow(program.window));
        QVERIFY(pressKeys({QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!isMapped(program.window), WaitMs);
        QVERIFY(moveMouse(revealPoint(program.docked, DockSide::Right)));
        QTRY_VERIFY_WITH_TIMEOUT(isMapped(program.window), WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(frameText(outerFrame(program.window)), frameText(program.docked), WaitMs);
        QVERIFY(moveMouse({screenSize().width() / 2, screenSize().height() / 2}));
    }
    QCOMPARE(managedMainWindow(program.run), program.window);

    const std::optional<QRect> client = clientRect(program.window);
    QVERIFY(client);
    const std::optional<BoardLayout> layout = boardLayoutOf(*client);
    QVERIFY(layout);
    const std::optional<board::Board> before = waitForBoard(*layout, *client);
    QVERIFY2(before, "the board is gone after hides and reveals");
    const std::optional<Move> move = findMove(*before);
    QVERIFY2(move, qPrintable(testsupport::rowsOf(*before).join(u' ')));
    for (const board::CellPos cell : {move->first, move->second}) {
        QVERIFY2(watchedClick(layout->cellCentre(cell.row, cell.column), layout->cellRect(cell.row, cell.column)),
                 qPrintable(QStringLiteral("click on cell (%1, %2)").arg(cell.row).arg(cell.column)));
    }
    const Screenshot settled = grabUntilStill(*client, 1000, 30000);
    QVERIFY2(!settled.isNull(), "the board never came to rest");
    const std::optional<board::Board> after = readBoard(settled, *layout);
    QVERIFY2(after, qPrintable(boardRows(settled, *layout).join(u' ')));
    QVERIFY2(*after != *before, "the move was not played");
}

namespace {

// The move left no move: the game-over box closed, a new game dealt.
void dealAfterGameOver(DockedProgram &program, const BoardLayout &layout)
{
    WindowId box = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const WindowId window : findWindows(MainWindowTitle, program.run.pid()))
                box = window != program.window ? window : box;
            return box != 0;
        }(),
        WaitMs);
    QVERIFY(activateWindow(box));
    QVERIFY(pressKeys({QStringLiteral("Return")}));
    QTRY_VERIFY_WITH_TIMEOUT(!isMapped(box), WaitMs);
    QVERIFY(activateWindow(program.window));
    QVERIFY(pressKeys({QStringLiteral("F2")}));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const std::optional<board::Board> dealt = readBoard(grabScreen(program.client), layout);
            return dealt && findMove(*dealt);
        }(),
        WaitMs);
}

} // namespace

// A player's round trip with another program's window over the edge, active
// or not, maximised or not: while hidden nothing of the program shows at the
// edge; revealed, its window stands docked above the other one, active, its
// board on the screen, and a move made at once plays.
void DesktopTest::revealsOverAnotherProgramAreInFrontAndTakeAMoveAtOnce()
{
    DockedProgram program;
    startCheckedDocked(program, DockSide::Right, 2);
    if (QTest::currentTestFailed())
        return;
    const QSize screen = screenSize();
    OtherProgram other;
    QVERIFY(other.start(screen));
    const std::optional<BoardLayout> layout = boardLayoutOf(program.client);
    QVERIFY(layout);

    constexpr int Reveals = 20;
    for (int reveal = 0; reveal < Reveals; ++reveal) {
        const QByteArray tries = QByteArray::number(reveal + 1) + " of " + QByteArray::number(Reveals);
        if (reveal == Reveals / 2)
            QVERIFY(other.setMaximised(true));
        QVERIFY2(activateWindow(program.window), tries.constData());
        QVERIFY(pressKeys({QStringLiteral("Escape")}));
        QTRY_VERIFY2_WITH_TIMEOUT(!isMapped(program.window), tries.constData(), WaitMs);
        const bool otherActive = reveal % 2 == 0;
        if (otherActive)
            QVERIFY2(activateWindow(other.window()), tries.constData());
        // Nothing of the program at the edge: the other window as it draws
        // itself. Xwayland has no picture of the screen that its compositor
        // shows (the program's strip there is drawn fully transparent).
        if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
            const Screenshot edge = grabUntil(
                edgeBand(program.docked), [](const Screenshot &shot) { return showsOnly(shot, OtherProgramColour); },
                1000);
            QVERIFY2(!edge.isNull(), (tries + " hidden: the edge shows more than the other program").constData());
        }

        QVERIFY(moveMouse(revealPoint(program.docked, DockSide::Right)));
        QTRY_VERIFY2_WITH_TIMEOUT(isMapped(program.window)
                                      && frameText(outerFrame(program.window)) == frameText(program.docked),
                                  tries.constData(), WaitMs);
        const bool moveAtOnce = reveal % 4 == 3;
        if (moveAtOnce) {
            // At once: the board as the picture of the slide left it on the screen.
            const std::optional<board::Board> before = waitForBoard(*layout, program.client);
            QVERIFY2(before, (tries + " no board on the screen after the reveal").constData());
            const std::optional<Move> move = findMove(*before);
            QVERIFY2(move, qPrintable(testsupport::rowsOf(*before).join(u' ')));
            for (const board::CellPos cell : {move->first, move->second}) {
                QVERIFY2(watchedClick(layout->cellCentre(cell.row, cell.column),
                                      layout->cellRect(cell.row, cell.column)),
                         qPrintable(QStringLiteral("%1: click on cell (%2, %3) right after the reveal")
                                        .arg(QString::fromLatin1(tries))
                                        .arg(cell.row)
                                        .arg(cell.column)));
            }
            const Screenshot settled = grabUntilStill(program.client, 1000, 30000);
            const std::optional<board::Board> after = readBoard(settled, *layout);
            QVERIFY2(after, qPrintable(boardRows(settled, *layout).join(u' ')));
            QVERIFY2(*after != *before, (tries + " the move made at once was not played").constData());
            if (!findMove(*after))
                dealAfterGameOver(program, *layout);
            if (QTest::currentTestFailed())
                return;
        }
        QTRY_VERIFY2_WITH_TIMEOUT(activeWindow() == program.window,
                                  (tries + " not active after the reveal; active: "
                                   + QByteArray::number(activeWindow(), 16))
                                      .constData(),
                                  WaitMs);
        QTRY_VERIFY2_WITH_TIMEOUT(topmostManagedWindow() == program.window,
                                  (tries + " not on top after the reveal; on top: "
                                   + QByteArray::number(topmostManagedWindow(), 16))
                                      .constData(),
                                  WaitMs);
        QVERIFY2(waitForBoard(*layout, program.client), (tries + " no board on the screen after the reveal").constData());
        QVERIFY(moveMouse({screen.width() / 2, screen.height() / 2}));
    }
    QCOMPARE(managedMainWindow(program.run), program.window);
}

QTEST_GUILESS_MAIN(DesktopTest)
#include "test_desktops.moc"
