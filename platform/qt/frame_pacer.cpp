// The animation clock: pauses end at deadlines summed from the start of the animation.
#include "frame_pacer.h"

#include "event_wait.h"
#include "frame_clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <thread>

namespace platform {

// Every pass of the event loop announces itself with one of the two signals,
// whichever way it waits: a count of them tells whether it ran in between.
// A handler that waits for the window system in place runs the loop too, but
// its animation goes on.
FramePacer::FramePacer()
{
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
        const auto countRun = [this] { ++(waitingInPlace() ? waitRuns_ : loopRuns_); };
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, countRun);
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, countRun);
    }
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

// The first event handled in a pass of the event loop is where an animation
// that its handler plays begins.
bool FramePacer::eventFilter(QObject *, QEvent *)
{
    if (handledRun_ != loopRuns_) {
        handledRun_ = loopRuns_;
        handledAt_ = Clock::now();
    }
    return false;
}

void FramePacer::beginAnimation()
{
    pacing_ = true;
    pacedRun_ = loopRuns_;
    pacedWaitRuns_ = waitRuns_;
    waitsTakenBackInFull_ = false;
    due_ = Clock::now();
}

void FramePacer::takeBackWaitsInFull()
{
    waitsTakenBackInFull_ = true;
}

void FramePacer::pause(int milliseconds)
{
    PauseMoment moment;
    moment.now = Clock::now();
    moment.pause = std::chrono::milliseconds(milliseconds);
    moment.previousDue = due_;
    moment.waitsTakenBackInFull = waitsTakenBackInFull_;
    if (!pacing_ || pacedRun_ != loopRuns_) {
        pacing_ = true;
        pacedRun_ = loopRuns_;
        moment.waitsTakenBackInFull = waitsTakenBackInFull_ = false;
        moment.since = SincePreviousPause::NewAnimation;
        if (handledRun_ == loopRuns_)
            moment.setOffAt = handledAt_;
    } else if (waitRuns_ != pacedWaitRuns_) {
        moment.since = SincePreviousPause::WindowSystemWait;
    }
    pacedWaitRuns_ = waitRuns_;
    due_ = frameDue(moment);
    std::this_thread::sleep_until(due_);
}

} // namespace platform
