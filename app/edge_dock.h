// Docking the main window at a screen edge: sliding it out and hidden, and
// back in when the pointer touches that edge.
#pragma once

#include "platform/platform.h"
#include "play/game_state.h"

namespace app {

// The left of a window of this width standing at the dock edge.
int DockedLeft(const play::GameState &state, int windowWidth);

class EdgeDock {
public:
    EdgeDock(play::GameState &state, platform::Platform &platform);

    // Slides the window from wherever it stands until it has passed the dock
    // edge, then hides it and watches the reveal zone. The frames are worked
    // out from the starting position alone: a window system may report the
    // old position for a while after a move.
    void SlideOut();
    // Shows the hidden window beyond the dock edge, slides it in to its
    // docked position and makes it the foreground window.
    void SlideIn();
    // The reveal check, on every timer tick and whenever the pointer touches
    // the watched zone: slides the hidden window in when the pointer touches
    // the dock edge at the window's height. An unreadable pointer skips the
    // check, and so does a slide still running.
    void RevealCheck();
    // The screen has a new width: a shown window docks at the new edge, and a
    // hidden one stays hidden, waiting beyond that edge, where the reveal
    // zone now lies.
    void ScreenWidthChanged(int width);

private:
    // The edge columns at the height of the hidden window, bounds included.
    platform::Rect RevealZone() const;
    bool InRevealZone(platform::Point pointer) const;
    // One frame: the window at this left, its top and size as they were.
    void MoveTo(platform::Rect bounds, int left);

    play::GameState &state_;
    platform::Platform &platform_;
    bool sliding_ = false;
};

} // namespace app
