// The rule of the animation clock: when the frame after a pause is due.
#pragma once

#include <chrono>
#include <optional>

namespace platform {

using FrameTime = std::chrono::steady_clock::time_point;
using FrameDuration = std::chrono::steady_clock::duration;

// What happened since the previous pause of the animation.
enum class SincePreviousPause {
    Drawing,              // frames drawn, nothing else
    WindowSystemWait,     // also a wait for the window system, in place
    NewAnimation,         // the event loop ran: this pause is the first of an animation
};

struct PauseMoment {
    FrameTime now;
    FrameDuration pause;
    SincePreviousPause since = SincePreviousPause::Drawing;
    // When the previous pause was due; any value for a new animation.
    FrameTime previousDue;
    // For a new animation: when the event that set it off was handled, where
    // it was handled in the same pass of the event loop.
    std::optional<FrameTime> setOffAt;
    // The animation takes waits for the window system back in full, like
    // drawing time (a screen that shows each frame as it is drawn).
    bool waitsTakenBackInFull = false;
};

// The frame after a pause is due when all the pauses so far have passed
// since the animation began: drawing time and a pause that ran long are
// taken back from the pauses that follow. A new animation began when the
// event that set it off was handled, but never more than one pause ago. A
// wait for the window system is taken back by one pause at most, or in full
// where the animation says so: a compositor shows frames at its own pace and
// would never show those put out at once after a long wait.
FrameTime frameDue(const PauseMoment &moment);

} // namespace platform
