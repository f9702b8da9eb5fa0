#include "dock_place.h"

#include <algorithm>
#include <cstddef>

namespace app {

namespace {

using platform::Monitor;
using platform::Rect;

int Right(const Rect &rect) { return rect.left + rect.width; }
int Bottom(const Rect &rect) { return rect.top + rect.height; }

bool RowsOverlap(const Rect &rect, int top, int height)
{
    return rect.top < top + height && top < Bottom(rect);
}

// What panels leave of the monitor; all of it where nobody says.
const Rect &WorkArea(const Monitor &monitor)
{
    return monitor.workArea.width > 0 && monitor.workArea.height > 0 ? monitor.workArea : monitor.bounds;
}

// The window's top on this monitor: as it is, unless that would put part of
// it above or below the work area (the top wins where the window is taller).
int TopWithin(const Monitor &monitor, const Rect &window)
{
    const Rect &area = WorkArea(monitor);
    return std::max(area.top, std::min(window.top, Bottom(area) - window.height));
}

// Whether the pointer, pushed towards the side at any of the window's rows,
// stops at this monitor's edge: no monitor reaches further that way there.
bool EdgeIsOuter(const std::vector<Monitor> &monitors, const Monitor &monitor, bool leftSide, int top, int height)
{
    return std::none_of(monitors.cbegin(), monitors.cend(), [&](const Monitor &other) {
        const bool further = leftSide ? other.bounds.left < monitor.bounds.left
                                      : Right(other.bounds) > Right(monitor.bounds);
        return further && RowsOverlap(other.bounds, top, height);
    });
}

// How far the window lies from the monitor: 0 where they overlap or touch,
// the shared area then telling which it stands on most.
struct Nearness {
    long long gap = 0;
    long long sharedArea = 0;
    bool operator<(const Nearness &other) const
    {
        return gap != other.gap ? gap < other.gap : sharedArea > other.sharedArea;
    }
};

Nearness NearnessOf(const Rect &window, const Rect &monitor)
{
    const long long across = std::max({0, monitor.left - Right(window), window.left - Right(monitor)});
    const long long down = std::max({0, monitor.top - Bottom(window), window.top - Bottom(monitor)});
    const long long width = std::max(0, std::min(Right(window), Right(monitor)) - std::max(window.left, monitor.left));
    const long long height = std::max(0, std::min(Bottom(window), Bottom(monitor)) - std::max(window.top, monitor.top));
    return {across * across + down * down, width * height};
}

DockPlace PlaceOn(const std::vector<Monitor> &monitors, std::size_t index, bool leftSide, const Rect &window)
{
    const Monitor &monitor = monitors[index];
    const Rect &area = WorkArea(monitor);
    DockPlace place;
    place.monitor = static_cast<int>(index);
    place.top = TopWithin(monitor, window);
    if (leftSide) {
        place.edge = monitor.bounds.left;
        place.dockedLeft = std::max(area.left, monitor.bounds.left);
        place.hiddenLeft = monitor.bounds.left - window.width;
        place.revealZone = {place.edge, place.top, 2, window.height + 1};
    } else {
        place.edge = Right(monitor.bounds);
        place.dockedLeft = std::min(Right(area), place.edge) - window.width;
        place.hiddenLeft = place.edge;
        place.revealZone = {place.edge - 1, place.top, 2, window.height + 1};
    }
    return place;
}

} // namespace

DockPlace PlaceDock(const std::vector<Monitor> &monitors, bool leftSide, const Rect &window)
{
    if (monitors.empty()) {
        DockPlace place;
        place.top = window.top;
        place.dockedLeft = window.left;
        place.hiddenLeft = leftSide ? window.left - window.width : Right(window);
        place.edge = leftSide ? window.left : Right(window);
        place.revealZone = {leftSide ? place.edge : place.edge - 1, window.top, 2, window.height + 1};
        return place;
    }
    std::size_t standsOn = 0;
    for (std::size_t index = 1; index < monitors.size(); ++index) {
        if (NearnessOf(window, monitors[index].bounds) < NearnessOf(window, monitors[standsOn].bounds))
            standsOn = index;
    }
    std::size_t chosen = monitors.size();
    Nearness chosenNearness;
    for (std::size_t index = 0; index < monitors.size(); ++index) {
        const Monitor &monitor = monitors[index];
        if (!EdgeIsOuter(monitors, monitor, leftSide, TopWithin(monitor, window), window.height))
            continue;
        if (index == standsOn)
            return PlaceOn(monitors, index, leftSide, window);
        const Nearness nearness = NearnessOf(window, monitor.bounds);
        if (chosen == monitors.size() || nearness < chosenNearness) {
            chosen = index;
            chosenNearness = nearness;
        }
    }
    // Some monitor reaches furthest that way at every height it has: one is
    // always found.
    return PlaceOn(monitors, chosen, leftSide, window);
}

} // namespace app
