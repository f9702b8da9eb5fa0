// Paces the frames of a blocking animation against the clock instead of sleeping each pause anew.
#pragma once

#include <QObject>

#include <chrono>
#include <cstdint>

namespace platform {

// An animation runs as one blocking loop of frames and pauses inside the
// handler of the event that set it off; the event loop does not run until it
// is over. The pacer keeps the animation's deadlines by the rule of
// frameDue(): once the event loop has run, the next pause belongs to a new
// animation.
class FramePacer : public QObject {
public:
    // Watches the event loop of the calling thread, which must exist already.
    FramePacer();

    // The animation begins now, whatever was handled before it: all that its
    // first frames take is taken back from its pauses.
    void beginAnimation();
    // Within the current animation, waits for the window system are taken
    // back in full, like drawing time. That fits a screen that shows each
    // frame as it is drawn; a compositor shows frames in frames of its own,
    // and would never show those put out at once after a long wait.
    void takeBackWaitsInFull();
    // Returns when the frame after this pause is due; at once if it is overdue.
    void pause(int milliseconds);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Clock = std::chrono::steady_clock;

    // Passes of the event loop so far, and the pass that the first event
    // handled since it woke and the current animation belong to.
    std::uint64_t loopRuns_ = 0;
    std::uint64_t handledRun_ = 0;
    std::uint64_t pacedRun_ = 0;
    // Passes of the event loop run by waits in place, and as many at the last pause.
    std::uint64_t waitRuns_ = 0;
    std::uint64_t pacedWaitRuns_ = 0;
    bool pacing_ = false;
    bool waitsTakenBackInFull_ = false;
    Clock::time_point handledAt_;
    Clock::time_point due_;
};

} // namespace platform
