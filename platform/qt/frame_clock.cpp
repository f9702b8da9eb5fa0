// The animation clock's rule, apart from any clock.
#include "frame_clock.h"

#include <algorithm>

namespace platform {

FrameTime frameDue(const PauseMoment &moment)
{
    const FrameTime oneFrameAgo = moment.now - moment.pause;
    FrameTime start = moment.previousDue;
    switch (moment.since) {
    case SincePreviousPause::NewAnimation:
        start = moment.setOffAt ? std::max(*moment.setOffAt, oneFrameAgo) : moment.now;
        break;
    case SincePreviousPause::WindowSystemWait:
        // With a pause of 20 ms, the previous frame due at 50 and now at 100, the start moves up
        // to 80 and the frame is due at 100, not 70.
        if (!moment.waitsTakenBackInFull)
            start = std::max(start, oneFrameAgo);
        break;
    case SincePreviousPause::Drawing:
        break;
    }
    return start + moment.pause;
}

} // namespace platform
