// Waiting on the X server, the window manager or a compositor while the
// event loop runs.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

namespace platform {

// Runs the event loop, user input held back, until `done` holds or the time
// is up. Sleeps until events come: spinning would take a core from the X
// server and the window manager while they map and place the window.
void processEventsUntil(const std::function<bool()> &done, int timeoutMs);
// Whether the event loop runs inside processEventsUntil, on behalf of the
// handler that waits rather than as the program's own loop.
bool waitingInPlace();

// A wait for the window system, and what follows it.
struct WaitStep {
    std::function<bool()> done; // none: nothing to wait for
    int timeoutMs = 0;
    std::function<void()> then; // runs once done holds or the time is up
};

// Plays the steps in order now, waiting in place with processEventsUntil.
void playSteps(std::vector<WaitStep> steps);

// Steps played from the event loop while the program goes on; they can be
// finished at once when something can't wait for them.
class WaitChain {
public:
    WaitChain();

    // Plays the steps from the event loop, after a chain still running has
    // been finished.
    void start(std::vector<WaitStep> steps);
    // Plays the steps not yet played now, each wait cut to what is left of it.
    void finishNow();
    bool running() const { return !steps_.empty(); }

private:
    void playReadySteps();

    std::deque<WaitStep> steps_;
    // Not every change comes as an event to this program: look again now and then.
    QTimer lookAgain_;
    QElapsedTimer waited_;
};

} // namespace platform
