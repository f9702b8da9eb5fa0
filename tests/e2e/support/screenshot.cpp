// Shots come straight from the X server (screen_grab), which also serves
// rootless servers such as Xwayland.
#include "screenshot.h"

#include "screen_grab.h"

#include <QElapsedTimer>
#include <QHash>

#include <algorithm>

namespace e2e {

// Colours are compared exactly, so a shade one step off the background, as at a smoothed edge,
// counts as ink.
int inkPixels(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    int background = 0;
    for (const int count : std::as_const(counts))
        background = std::max(background, count);
    // 90 white and 10 black pixels give 100 - 90 = 10; an empty image gives 0.
    return image.width() * image.height() - background;
}

Screenshot captureScreen(const QRect &area)
{
    return grabScreen(area);
}

Screenshot waitUntilStill(const QRect &area, int stillMs, int timeoutMs)
{
    // Each differing shot restarts the stillness clock, so timeoutMs must exceed stillMs.
    return grabUntilStill(area, stillMs, timeoutMs);
}

Screenshot waitUntilChanged(const Screenshot &before, int timeoutMs)
{
    // The earlier shot must not be null: its null area would mean the whole screen, which differs
    // at once.
    return grabUntil(
        before.area(), [&](const Screenshot &shot) { return shot.image != before.image; }, timeoutMs);
}

} // namespace e2e
