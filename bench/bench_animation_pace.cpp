// Wall time of every animation on the real Qt window, beside the pauses it prescribes.
#include "pace_scenario.h"
#include "timed_platform.h"

#include "app/Unit1.h"
#include "play/cell_geometry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using pacebench::Scenario;

// The program's main window at cell size 30, shown, with the benchmark's own
// game on its platform layer (the form's own game never deals a board). The
// game's calls pass through a clock on their way.
struct PaceWindow {
    TForm1 form;
    pacebench::TimedPlatform timed{form.platformLayer()};
    pacebench::PaceGame pace{timed};

    PaceWindow()
    {
        form.platformLayer().setBoardAreaSize(play::BoardAreaWidth(30), play::BoardAreaHeight(30));
        form.show();
        QElapsedTimer waited;
        waited.start();
        while (!(form.windowHandle() && form.windowHandle()->isExposed()) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
};

PaceWindow *window = nullptr;

// Lets the event loop catch up between runs, as it does between two moves
// of a player, so that no run pays for the one before.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window shown again after a reveal takes input once the window manager
// has mapped and placed it beneath the slide's last picture.
double handOverMs()
{
    QElapsedTimer clock;
    clock.start();
    while (window->form.platformLayer().handingOver() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void measurePace(benchmark::State &state, Scenario scenario)
{
    window->pace.setSpeed(static_cast<int>(state.range(0)));
    double wallMs = 0, sleepMs = 0, sleptMs = 0, workMs = 0, setUpMs = 0, handOverTotalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window->pace.prepare(scenario);
        // A reveal in the set-up finishes its hand-over before the run.
        handOverMs();
        settle();
        window->timed.reset();
        state.ResumeTiming();
        // Set off by an event, as a click or a key sets off the program's
        // animations, and timed until its last frame is on the screen, which
        // is when the handler returns.
        QEventLoop loop;
        QElapsedTimer clock;
        QTimer::singleShot(0, &loop, [&] {
            window->pace.play(scenario);
            const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
            state.SetIterationTime(seconds);
            wallMs += seconds * 1000;
            loop.quit();
        });
        clock.start();
        loop.exec();
        handOverTotalMs += handOverMs();
        sleepMs += window->timed.prescribedMs();
        sleptMs += window->timed.sleepingMs();
        workMs += window->timed.workingMs();
        setUpMs += window->timed.settingUpMs();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["sleep_ms"] = sleepMs / runs;
    state.counters["wall_ms"] = wallMs / runs;
    state.counters["ratio"] = wallMs / sleepMs;
    // Where the wall time goes: the pauses as the clock let them run, and
    // the window calls themselves.
    state.counters["slept_ms"] = sleptMs / runs;
    state.counters["calls_ms"] = workMs / runs;
    // A slide's frames are paced from the moment its picture stands: its
    // set-up comes before the first frame, and counts in how soon that frame
    // shows, not in the pace.
    if (scenario == Scenario::SlideOut || scenario == Scenario::SlideIn) {
        state.counters["setup_ms"] = setUpMs / runs;
        state.counters["paced_ratio"] = (wallMs - setUpMs) / sleepMs;
    }
    if (scenario == Scenario::SlideIn)
        state.counters["handover_ms"] = handOverTotalMs / runs;
}

void registerPace(Scenario scenario)
{
    benchmark::RegisterBenchmark((std::string("BM_Pace") + pacebench::nameOf(scenario)).c_str(), measurePace, scenario)
        ->ArgName("speed")
        ->Arg(1)
        ->Arg(3)
        ->Arg(5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
}

} // namespace

int main(int argc, char *argv[])
{
    // The pace is a matter of the real window system; without one there is nothing to measure.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("bench_animation_pace: skipped, no X display (run it through scripts/with-x11)");
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    platform::prepareWindowSystem();
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);

    auto paceWindow = std::make_unique<PaceWindow>();
    window = paceWindow.get();
    for (Scenario scenario : pacebench::AllScenarios)
        registerPace(scenario);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
