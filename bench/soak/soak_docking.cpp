// A long run of the real program at its edge: hides and reveals with a move
// played from the screen between them, counting reveals missed and clicks
// lost, and sampling the program's resident memory and X resources.
//
//   soak_docking [CYCLES]     (inside a desktop: scripts/with-desktop NAME ...)
//
// Needs TAMBLOR_BIN_DIR (the built program's folder). Exits with 1 on a missed
// reveal or hide, a lost click (a move that did not play), or memory or X
// resources that grow after the first hundred cycles.
#include "x_resources.h"

#include "tests/e2e/support/e2e.h"
#include "tests/e2e/support/screen_grab.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QThread>

#include <functional>

#include <csignal>
#include <cstdio>

using namespace e2e;
using soak::XResources;
using soak::xResourcesOf;

namespace {

constexpr int SampleEvery = 100;

// Set by SIGINT or SIGTERM: the soak stops after the cycle under way and
// reports what it saw, and the program and its home are cleaned up.
volatile std::sig_atomic_t stopAsked = 0;

void askToStop(int)
{
    stopAsked = 1;
}
constexpr int WaitMs = 5000;
// A reveal that has not brought the window back docked this long after the
// pointer touched the edge is missed: a slide at speed 1 lasts well under a
// second, and the hand-over after it a few frames.
constexpr int RevealBoundMs = 3000;
// Growth allowed after the first hundred cycles: the allocator keeps some
// freed memory, and Qt's caches of glyphs and pictures fill as they go.
constexpr qint64 RssSlackKb = 1024;
constexpr int PixmapSlack = 2;

// With TAMBLOR_FILM_DIR set, the screen before and after a move that did not
// play is kept there, to tell a misread board from a click the program lost.
void keepBoards(int cycle, const Screenshot &before, const Screenshot &after)
{
    const QString folder = qEnvironmentVariable("TAMBLOR_FILM_DIR");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const QString prefix = QStringLiteral("%1/soak-cycle-%2").arg(folder).arg(cycle);
    before.image.save(prefix + QStringLiteral("-before.png"));
    after.image.save(prefix + QStringLiteral("-after.png"));
}

struct Sample {
    int cycle = 0;
    qint64 rssKb = 0;
    XResources x;
};

struct Tally {
    int missedReveals = 0;
    int missedHides = 0;
    // A move not played: one of its clicks was lost (or the board was gone).
    int unplayedMoves = 0;
    // A click whose press or release the screen did not show within 5 s. Its
    // move may still play: a click that reaches the window late (held back
    // while the window is handed over) can be handled without its pressed
    // look ever being seen.
    int unseenClicks = 0;
    int gamesEnded = 0;
};

qint64 rssKbOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

bool waitFor(const std::function<bool()> &test, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    do {
        if (test())
            return true;
        QThread::msleep(10);
    } while (waited.elapsed() < timeoutMs);
    return false;
}

// The program's own settings and a table of scores that no game enters, so
// that a game's end shows the game-over box and nothing else.
void prepareHome(const ProgramHome &home)
{
    QSettings stored(home.settingsFilePath(), QSettings::IniFormat);
    stored.setValue(QStringLiteral("Orient"), QStringLiteral("0"));
    stored.setValue(QStringLiteral("Size"), QStringLiteral("2"));
    stored.setValue(QStringLiteral("Speed"), qEnvironmentVariable("SOAK_SPEED", QStringLiteral("3")));
    stored.sync();
    QFile scores(home.scoreFilePath());
    if (scores.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        for (int entry = 0; entry < 10; ++entry)
            scores.write("Soak\r\n999999999\r\n");
    }
}

class Soak {
public:
    explicit Soak(ProgramRun &run) : run_(run) {}

    bool start()
    {
        if (!run_.start() || !run_.waitForMainWindow())
            return fail("no main window");
        if (!waitFor([&] { return (window_ = managedMainWindow()) != 0; }, WaitMs))
            return fail("the main window is not managed");
        const int screenWidth = screenSize().width();
        if (!waitFor([&] { return outerFrame(window_).right() == screenWidth - 1; }, WaitMs))
            return fail("the window did not dock at the right edge");
        docked_ = outerFrame(window_);
        const std::optional<QRect> client = clientRect(window_);
        const std::optional<BoardLayout> layout = client ? boardLayoutOf(*client) : std::nullopt;
        if (!layout)
            return fail("no board on the window");
        client_ = *client;
        layout_ = *layout;
        return deal();
    }

    void cycle(int number)
    {
        if (!hideAndReveal(number))
            return;
        playAMove(number);
    }

    Sample sample(int cycle) const
    {
        return {cycle, rssKbOf(run_.pid()), xResourcesOf(static_cast<quint32>(window_)).value_or(XResources{-1, -1, -1, -1})};
    }

    const Tally &tally() const { return tally_; }
    bool running() const { return run_.isRunning(); }

private:
    bool fail(const char *why)
    {
        std::printf("soak: %s\n", why);
        return false;
    }

    WindowId managedMainWindow() const
    {
        const QList<WindowId> managed = managedWindows();
        for (const WindowId window : findWindows(MainWindowTitle, run_.pid(), Mapped::OrNot)) {
            if (managed.contains(window))
                return window;
        }
        return 0;
    }

    QPoint away() const { return {screenSize().width() / 2, screenSize().height() / 2}; }
    QPoint edge() const { return {screenSize().width() - 1, docked_.center().y()}; }

    bool deal()
    {
        activateWindow(window_);
        pressKeys({QStringLiteral("F2")});
        return waitFor([&] { return readBoard(grabScreen(client_), layout_).has_value(); }, WaitMs)
               || fail("no board dealt");
    }

    bool isBackDocked() const { return isMapped(window_) && outerFrame(window_) == docked_; }

    bool hideAndReveal(int number)
    {
        moveMouse(away());
        activateWindow(window_);
        pressKeys({QStringLiteral("Escape")});
        if (!waitFor([&] { return !isMapped(window_); }, WaitMs)) {
            ++tally_.missedHides;
            std::printf("cycle %d: Esc did not hide the window\n", number);
            return false;
        }
        moveMouse(edge());
        if (!waitFor([&] { return isBackDocked(); }, RevealBoundMs)) {
            ++tally_.missedReveals;
            std::printf("cycle %d: the window was not back docked %d ms after the edge was touched\n", number,
                        RevealBoundMs);
            // Touched again, as a player would, so the soak goes on.
            moveMouse(away());
            moveMouse(edge());
            if (!waitFor([&] { return isBackDocked(); }, 2 * WaitMs))
                std::printf("cycle %d: nor after the edge was touched again\n", number);
            moveMouse(away());
            return false;
        }
        moveMouse(away());
        return true;
    }

    // The two clicks of a move, each seen pressed and released on the
    // screen, and the board changed by the move once it has settled.
    void playAMove(int number)
    {
        Screenshot beforeShot;
        std::optional<board::Board> before;
        waitFor(
            [&] {
                beforeShot = grabScreen(client_);
                return (before = readBoard(beforeShot, layout_)).has_value();
            },
            WaitMs);
        if (!before) {
            std::printf("cycle %d: no board on the screen after the reveal\n", number);
            ++tally_.unplayedMoves;
            return;
        }
        const std::optional<Move> move = findMove(*before);
        if (!move) {
            deal();
            return;
        }
        for (const board::CellPos cell : {move->first, move->second}) {
            if (!watchedClick(layout_.cellCentre(cell.row, cell.column), layout_.cellRect(cell.row, cell.column))) {
                ++tally_.unseenClicks;
                std::printf("cycle %d: the click on cell (%d, %d) was not seen pressed and released\n", number,
                            cell.row, cell.column);
                // A press never seen leaves the button down: the next click must not become a drag.
                mouseUp();
            }
        }
        const Screenshot settled = grabUntilStill(client_, 400, 30000);
        const std::optional<board::Board> after = readBoard(settled, layout_);
        if (!after || *after == *before) {
            ++tally_.unplayedMoves;
            std::printf("cycle %d: the move (%d, %d) with (%d, %d) did not play\n", number, move->first.row,
                        move->first.column, move->second.row, move->second.column);
            keepBoards(number, beforeShot, settled);
            return;
        }
        if (!findMove(*after))
            endOfGame(number);
    }

    // No move left: the program shows its game-over box; closed, a new game.
    void endOfGame(int number)
    {
        ++tally_.gamesEnded;
        WindowId box = 0;
        waitFor(
            [&] {
                for (const WindowId window : findWindows(MainWindowTitle, run_.pid()))
                    box = window != window_ ? window : box;
                return box != 0;
            },
            WaitMs);
        if (!box) {
            std::printf("cycle %d: no move left and no game-over box\n", number);
        } else {
            activateWindow(box);
            pressKeys({QStringLiteral("Return")});
            waitFor([&] { return !isMapped(box); }, WaitMs);
        }
        deal();
    }

    ProgramRun &run_;
    WindowId window_ = 0;
    QRect docked_;
    QRect client_;
    BoardLayout layout_;
    Tally tally_;
};

void printSample(const Sample &s)
{
    std::printf("| %d | %.1f | %d | %d | %d | %lld |\n", s.cycle, static_cast<double>(s.rssKb) / 1024, s.x.windows,
                s.x.pixmaps, s.x.gcs, static_cast<long long>(s.x.pixmapBytes));
    std::fflush(stdout);
}

// Flat after the first hundred: no sample from then on above the one at the
// hundredth cycle by more than the slack.
QStringList growthAfterFirstHundred(const QList<Sample> &samples)
{
    QStringList growth;
    const Sample *base = nullptr;
    for (const Sample &s : samples) {
        if (s.cycle == SampleEvery)
            base = &s;
    }
    if (!base)
        return growth;
    for (const Sample &s : samples) {
        if (s.cycle <= base->cycle)
            continue;
        if (s.rssKb > base->rssKb + RssSlackKb)
            growth << QStringLiteral("resident memory at cycle %1").arg(s.cycle);
        if (s.x.windows > base->x.windows)
            growth << QStringLiteral("windows at cycle %1").arg(s.cycle);
        if (s.x.gcs > base->x.gcs)
            growth << QStringLiteral("GCs at cycle %1").arg(s.cycle);
        if (s.x.pixmaps > base->x.pixmaps + PixmapSlack)
            growth << QStringLiteral("pixmaps at cycle %1").arg(s.cycle);
    }
    return growth;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int cycles = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    ProgramHome home;
    if (!home.problem().isEmpty()) {
        std::printf("soak: %s\n", qPrintable(home.problem()));
        return 1;
    }
    prepareHome(home);
    ProgramRun run(home);
    Soak soak(run);
    if (!soak.start())
        return 1;

    QElapsedTimer clock;
    clock.start();
    std::printf("| cycle | resident memory (MiB) | windows | pixmaps | GCs | pixmap bytes |\n|---|---|---|---|---|---|\n");
    QList<Sample> samples{soak.sample(0)};
    printSample(samples.last());
    std::signal(SIGINT, askToStop);
    std::signal(SIGTERM, askToStop);
    int cycle = 0;
    while (cycle < cycles && soak.running() && !stopAsked) {
        ++cycle;
        soak.cycle(cycle);
        if (cycle % SampleEvery == 0 || cycle == cycles || stopAsked) {
            samples << soak.sample(cycle);
            printSample(samples.last());
        }
    }
    const Tally &t = soak.tally();
    const QStringList growth = growthAfterFirstHundred(samples);
    std::printf("\n%d cycles in %.0f s: %d reveals missed, %d hides missed, %d moves not played (a click lost), "
                "%d clicks not seen pressed and released, %d games ended; growth after the first hundred: %s\n",
                cycle, static_cast<double>(clock.elapsed()) / 1000, t.missedReveals, t.missedHides, t.unplayedMoves,
                t.unseenClicks, t.gamesEnded, growth.isEmpty() ? "none" : qPrintable(growth.join(QStringLiteral(", "))));
    if (!soak.running()) {
        std::printf("soak: the program ended\n");
        return 1;
    }
    if (stopAsked) {
        std::printf("soak: stopped after %d of %d cycles\n", cycle, cycles);
        return 1;
    }
    const bool clean = t.missedReveals == 0 && t.missedHides == 0 && t.unplayedMoves == 0
                       && growth.isEmpty();
    return clean ? 0 : 1;
}
