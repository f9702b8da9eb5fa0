// A click on a push button that goes one step at a time: each press and each
// release is seen on the screen before the next step. The program reads the
// pointer position when it handles an event, so the pointer must not move on
// before the program has handled the click.
#pragma once

#include <QPoint>
#include <QRect>

namespace e2e {

// Moves the pointer to at, waits for the hover look to settle, presses and
// waits for the button's pressed look inside watchArea, releases and waits
// for the screen there to change again. False when a step isn't seen.
bool watchedClick(QPoint at, const QRect &watchArea, int button = 1);

} // namespace e2e
