// Edge docking: slide frames, pauses, the reveal zone and the dock's states.
#include "edge_dock.h"

#include "dock_place.h"

#include <utility>

namespace app {

namespace {

// Larger cells and higher speeds take bigger steps; revealing steps three
// quarters as far as hiding, so it takes more frames.
int Pace(const play::GameState &game) { return game.cellSize / 10 + game.speed; }
int HideStep(const play::GameState &game) { return 4 * Pace(game); }
int RevealStep(const play::GameState &game) { return 3 * Pace(game); }
int PauseMs(const play::GameState &game) { return 7 - game.speed; }

} // namespace

EdgeDock::EdgeDock(play::GameState &state, platform::Platform &platform)
    : game_(state), platform_(platform), state_(state.windowShown ? State::Docked : State::Hidden)
{
}

DockPlace EdgeDock::Place(const platform::Rect &window) const
{
    return PlaceDock(platform_.monitors(), game_.leftSide, window);
}

platform::Rect EdgeDock::DockedBounds(const platform::Rect &window) const
{
    const DockPlace place = Place(window);
    return {place.dockedLeft, place.top, window.width, window.height};
}

void EdgeDock::MoveTo(platform::Rect bounds, int left)
{
    bounds.left = left;
    platform_.setWindowBounds(bounds);
}

void EdgeDock::SlideOut()
{
    if (state_ != State::Docked && state_ != State::HandingOver)
        return;
    // Set first: a hand-over that the slide finishes at once must not bring
    // the window to the foreground on its way out.
    state_ = State::Hiding;
    try {
        platform_.beginWindowSlide();
        platform::Rect start = platform_.windowBounds();
        const DockPlace place = Place(start);
        start.top = place.top;
        const int step = HideStep(game_);
        const int pause = PauseMs(game_);

        if (game_.leftSide) {
            for (int x = start.left; x > place.hiddenLeft; x -= step) {
                MoveTo(start, x);
                platform_.sleep(pause);
            }
        } else {
            // How much of the window still lies before the edge.
            for (int onScreen = place.edge - start.left; onScreen > 0; onScreen -= step) {
                MoveTo(start, place.edge - onScreen);
                platform_.sleep(pause);
            }
        }
        MoveTo(start, place.hiddenLeft);

        platform_.hideWindow();
        platform_.endWindowSlide();
    } catch (...) {
        StandDockedAfterFailure();
        throw;
    }
    game_.windowShown = false;
    StandHidden();
    ApplyMonitorsChangedDuringSlide();
}

void EdgeDock::StandHidden()
{
    state_ = State::Hidden;
    lastPointer_.reset();
    pointerRested_ = false;
    pointerMoveWatched_ = false;
    platform_.watchRevealZone(RevealZone());
}

void EdgeDock::SlideIn()
{
    if (state_ != State::Hidden)
        return;
    state_ = State::Revealing;
    try {
        platform_.watchRevealZone(std::nullopt);
        platform_.beginWindowSlide();
        platform_.showWindow();
        platform::Rect start = platform_.windowBounds();
        const DockPlace place = Place(start);
        start.top = place.top;
        const int step = RevealStep(game_);
        const int pause = PauseMs(game_);

        // How far the window has come in past the edge.
        const int travel = game_.leftSide ? place.dockedLeft - place.hiddenLeft : place.edge - place.dockedLeft;
        for (int inside = 0; inside < travel; inside += step) {
            MoveTo(start, game_.leftSide ? place.hiddenLeft + inside : place.edge - inside);
            platform_.sleep(pause);
        }
        MoveTo(start, place.dockedLeft);
        game_.windowShown = true;
        // The window system may hand the window over at once, from within.
        state_ = State::HandingOver;
        platform_.endWindowSlide();
    } catch (...) {
        StandDockedAfterFailure();
        throw;
    }
    ApplyMonitorsChangedDuringSlide();
}

void EdgeDock::WindowHandedOver()
{
    if (state_ != State::HandingOver)
        return;
    state_ = State::Docked;
    platform_.bringToForeground();
}

void EdgeDock::StandDockedAfterFailure()
{
    state_ = State::Docked;
    game_.windowShown = true;
    monitorsChangedDuringSlide_ = false;
    platform_.endWindowSlide();
    platform_.watchRevealZone(std::nullopt);
    platform_.setWindowBounds(DockedBounds(platform_.windowBounds()));
    platform_.showWindow();
    platform_.bringToForeground();
}

platform::Rect EdgeDock::RevealZone() const
{
    return Place(platform_.windowBounds()).revealZone;
}

bool EdgeDock::InRevealZone(platform::Point pointer) const
{
    const platform::Rect zone = RevealZone();
    return pointer.x >= zone.left && pointer.x < zone.left + zone.width && pointer.y >= zone.top
        && pointer.y < zone.top + zone.height;
}

void EdgeDock::RevealCheck()
{
    // Only a hidden window can be revealed; the pointer, a round trip to the
    // window system, is read only then.
    if (state_ != State::Hidden)
        return;
    const std::optional<platform::Point> pointer = platform_.cursorPos();
    pointerRested_ = pointer && pointer == lastPointer_;
    lastPointer_ = pointer;
    if (pointer && InRevealZone(*pointer))
        SlideIn();
}

EdgeDock::TickPace EdgeDock::PaceOfTicks()
{
    if (state_ != State::Hidden)
        return TickPace::Stopped;
    if (!pointerRested_)
        return TickPace::Full;
    if (pointerMoveWatched_)
        return TickPace::Slow;
    // One more full tick follows the request, for a move made before the
    // window system had it.
    pointerMoveWatched_ = platform_.watchNextPointerMove();
    return TickPace::Full;
}

void EdgeDock::MonitorsChanged()
{
    if (Sliding()) {
        monitorsChangedDuringSlide_ = true;
        return;
    }
    const platform::Rect bounds = platform_.windowBounds();
    const DockPlace place = Place(bounds);
    const bool hidden = state_ == State::Hidden;
    // Placed even where it seems to stand already: a window manager may have
    // kept it within the monitors as they were.
    platform_.setWindowBounds({hidden ? place.hiddenLeft : place.dockedLeft, place.top, bounds.width, bounds.height});
    if (hidden)
        platform_.watchRevealZone(place.revealZone);
}

void EdgeDock::ApplyMonitorsChangedDuringSlide()
{
    if (std::exchange(monitorsChangedDuringSlide_, false))
        MonitorsChanged();
}

} // namespace app
