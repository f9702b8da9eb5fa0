// End-to-end test harness: the real program under a real X server and window
// manager, driven with xdotool and read back with xwininfo, xprop and import.
//
// A test makes a ProgramHome (a temporary copy of the program's folder with
// private settings and runtime folders), starts a ProgramRun in it and waits
// for its main window or a box by title. It drives the program with
// pressKeys, moveMouse, mouseDown / mouseUp, or watchedClick for a click that
// the program must have handled before the pointer moves on. It checks what
// the X server reports: outerFrame, isMapped and netWmState of a window,
// ClientListWatch for every window ever managed, and screenshots, from which
// readBoard reads the 8 x 8 board by the palette colours (boardLayoutOf says
// where the board stands). Every wait polls with a timeout; a run still going
// when its ProgramRun ends is killed. Tests link e2e_support and are
// registered with tamblor_add_qtest(... X11).
//
// A home made with the path of tamblor_ending (built beside the tests) runs
// the program with a driver: the line "end" sent to it deals a game and plays
// the move that ends it (ending_board.h), so the game-over box or the name
// dialog comes up at once.
#pragma once

#include "board_reader.h"
#include "client_list_watch.h"
#include "docked_window.h"
#include "main_window_layout.h"
#include "program_run.h"
#include "screenshot.h"
#include "slide_observer.h"
#include "swap_leftovers.h"
#include "watched_click.h"
#include "x11_input.h"
#include "x11_windows.h"
