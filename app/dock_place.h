// Where the docked window stands on a desktop of several monitors, where it
// waits hidden, and where the pointer brings it back. Pure: the monitors, the
// side and the window's bounds decide it all.
#pragma once

#include "platform/platform.h"

#include <vector>

namespace app {

struct DockPlace {
    // The monitor docked on: an index into the monitors given.
    int monitor = 0;
    // The window's top, docked, hidden and sliding: it stands wholly within
    // the monitor's work area wherever it can.
    int top = 0;
    // The window's left while docked: beside the dock edge, or beside a
    // panel that stands there.
    int dockedLeft = 0;
    // The window's left while hidden: wholly beyond the dock edge.
    int hiddenLeft = 0;
    // The column just beyond the monitor on the dock side: the right edge's
    // first column past the monitor, or the left edge's own first column.
    int edge = 0;
    // The edge columns at the window's height, where the pointer stops when
    // pushed that way, panels or not.
    platform::Rect revealZone;
};

// The window docks on one monitor, at that monitor's edge on the chosen side,
// where no monitor lies beyond that edge at the window's height. Of the
// monitors that have such an edge, the one the window stands on (or, hidden,
// the one it is nearest to) is kept; otherwise the nearest of them. Without
// monitors the window docks where it stands.
DockPlace PlaceDock(const std::vector<platform::Monitor> &monitors, bool leftSide, const platform::Rect &window);

} // namespace app
