// Waiting on the X server, the window manager or a compositor while the
// event loop runs.
#pragma once

#include <functional>

namespace platform {

// Runs the event loop, user input held back, until `done` holds or the time
// is up. Sleeps until events come: spinning would take a core from the X
// server and the window manager while they map and place the window.
void processEventsUntil(const std::function<bool()> &done, int timeoutMs);

} // namespace platform
