// The program's main window, built in the test's own process, as the X
// server shows it: where its board stands and what the screen holds there.
#pragma once

#include "main_window_layout.h"
#include "screenshot.h"

class TForm1;

namespace e2e {

// Where the window's cells rest on the screen, at its current cell size.
BoardLayout layoutOf(TForm1 &form);

// The screen under the window's board area, once every request the program
// has made is through to the X server.
Screenshot shootBoardArea(TForm1 &form);

// The hidden window brought back as a player does, by the pointer on the
// docking edge at its height; true once it is shown again.
bool revealByTheEdge(TForm1 &form, int timeoutMs);

} // namespace e2e
