// Docking the main window at a screen edge: sliding it out and hidden, and
// back in when the pointer touches that edge.
#pragma once

#include "platform/platform.h"
#include "play/game_state.h"

#include <optional>

namespace app {

struct DockPlace;

class EdgeDock {
public:
    // Where the window is in its round trip past the edge. A slide runs as
    // one blocking loop, but the window system may run its event loop in
    // between (waiting on a manager or a compositor), and so may call back
    // into the dock; the state decides what such a call may do.
    enum class State {
        Docked,      // shown, taking input
        Hiding,      // sliding out
        Hidden,      // beyond the edge, the reveal zone watched
        Revealing,   // sliding in
        HandingOver, // shown again; the window system is handing it over from the slide
    };

    EdgeDock(play::GameState &state, platform::Platform &platform);

    State state() const { return state_; }

    // Where a window of these bounds stands docked: at the outer edge of the
    // desktop's monitors on the dock side that it is nearest to.
    platform::Rect DockedBounds(const platform::Rect &window) const;

    // Slides the window from wherever it stands until it has passed the dock
    // edge, then hides it and watches the reveal zone. The frames are worked
    // out from the starting position alone: a window system may report the
    // old position for a while after a move. Only a shown window hides, and
    // one being handed over can't wait for that to end.
    void SlideOut();
    // Shows the hidden window beyond the dock edge and slides it in to its
    // docked position; once the window system has handed it over, it becomes
    // the foreground window.
    void SlideIn();
    // The reveal check, on every timer tick and whenever the pointer touches
    // the watched zone: slides the hidden window in when the pointer touches
    // the dock edge at the window's height. An unreadable pointer skips the
    // check, and so does a slide still running.
    void RevealCheck();
    // The window shown again at the end of a reveal stands in its place.
    void WindowHandedOver();
    // How the timer's ticks go on after a tick's reveal check. A tick can
    // only reveal a hidden window, and only once the pointer has come to the
    // edge: so they stop while the window is shown, and slow down while it is
    // hidden with the pointer at rest and the window system watching for its
    // next move (PointerMoved). The slow ticks still find a pointer that a
    // program has put at the edge, which the window system doesn't report as
    // a move.
    enum class TickPace { Stopped, Slow, Full };
    TickPace PaceOfTicks();
    // The watched pointer has moved: the ticks must run again.
    void PointerMoved() { pointerMoveWatched_ = false; }
    // Monitors came, went, moved, or changed size or work area: a shown
    // window docks at the edge it now belongs to, and a hidden one waits
    // beyond that edge, where the reveal zone now lies. A slide under way
    // ends as it began, and the window then goes to the new edge.
    void MonitorsChanged();

private:
    bool Sliding() const { return state_ == State::Hiding || state_ == State::Revealing; }
    // The dock edge, and the window's places by it, for a window of these
    // bounds on the monitors as they are now.
    DockPlace Place(const platform::Rect &window) const;
    // The edge columns at the height of the hidden window, bounds included.
    platform::Rect RevealZone() const;
    bool InRevealZone(platform::Point pointer) const;
    // One frame: the window at this left, its top and size as they were.
    void MoveTo(platform::Rect bounds, int left);
    // Hidden beyond the edge, the reveal zone watched.
    void StandHidden();
    // A slide cut short by an error leaves the window shown and docked,
    // where the player finds it.
    void StandDockedAfterFailure();
    // The monitors that changed while the window slid, taken in now.
    void ApplyMonitorsChangedDuringSlide();

    play::GameState &game_;
    platform::Platform &platform_;
    State state_;
    bool monitorsChangedDuringSlide_ = false;
    // Where the last reveal check found the pointer, and whether the check
    // before found it at the same place.
    std::optional<platform::Point> lastPointer_;
    bool pointerRested_ = false;
    bool pointerMoveWatched_ = false;
};

} // namespace app
