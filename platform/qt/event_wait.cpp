/*
 * Waits for conditions with a time limit, in two ways. playSteps blocks its caller and runs the
 * event loop inside each wait; WaitChain goes on from timers while the program runs, and falls
 * back on playSteps when it must finish at once.
 */
#include "event_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>

#include <algorithm>

namespace platform {

namespace {

constexpr int LookAgainMs = 2;
// A count, not a flag, since a handler run by one wait may begin another.
thread_local int waitsInPlace = 0;

} // namespace

void processEventsUntil(const std::function<bool()> &done, int timeoutMs)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    QTimer lookAgain;
    // Repeats to wake the sleeping loop, so that done is asked again even when no other event
    // arrives.
    lookAgain.start(LookAgainMs);
    ++waitsInPlace;
    const auto leave = qScopeGuard([] { --waitsInPlace; });
    while (!done() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

bool waitingInPlace()
{
    return waitsInPlace > 0;
}

void playSteps(std::vector<WaitStep> steps)
{
    for (WaitStep &step : steps) {
        if (step.done)
            processEventsUntil(step.done, step.timeoutMs);
        if (step.then)
            step.then();
    }
}

WaitChain::WaitChain()
{
    QObject::connect(&lookAgain_, &QTimer::timeout, &lookAgain_, [this] { playReadySteps(); });
}

void WaitChain::start(std::vector<WaitStep> steps)
{
    finishNow();
    steps_.assign(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
    waited_.start();
    lookAgain_.start(LookAgainMs);
    // The first steps may be ready now; they run once the event loop is back.
    QTimer::singleShot(0, &lookAgain_, [this] { playReadySteps(); });
}

// A step is taken off the chain before it acts, so that what it does may
// finish or start a chain.
void WaitChain::playReadySteps()
{
    while (!steps_.empty()) {
        const WaitStep &next = steps_.front();
        if (next.done && !next.done() && waited_.elapsed() < next.timeoutMs)
            return;
        WaitStep step = std::move(steps_.front());
        steps_.pop_front();
        // The next step's time runs from here, so whatever this step does counts against it.
        waited_.start();
        if (step.then)
            step.then();
    }
    lookAgain_.stop();
}

void WaitChain::finishNow()
{
    lookAgain_.stop();
    if (steps_.empty())
        return;
    std::vector<WaitStep> rest(std::make_move_iterator(steps_.begin()), std::make_move_iterator(steps_.end()));
    steps_.clear();
    WaitStep &current = rest.front();
    // Only the first step has been waiting: 100 ms with 30 gone leaves 70, and the later ones keep
    // their full time.
    current.timeoutMs = std::max<int>(0, current.timeoutMs - static_cast<int>(waited_.elapsed()));
    playSteps(std::move(rest));
}

} // namespace platform
