// A button repaints its pressed and released look only after the program has
// run its own handler of that event, so seeing the look proves it has run.
#include "watched_click.h"

#include "screenshot.h"
#include "x11_input.h"

namespace e2e {

bool watchedClick(QPoint at, const QRect &watchArea, int button)
{
    if (!moveMouse(at))
        return false;
    const Screenshot hovering = waitUntilStill(watchArea, 300, 5000);
    if (hovering.isNull() || !mouseDown(button))
        return false;
    const Screenshot pressed = waitUntilChanged(hovering);
    if (pressed.isNull() || !mouseUp(button))
        return false;
    return !waitUntilChanged(pressed).isNull();
}

} // namespace e2e
