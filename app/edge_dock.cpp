// Edge docking: slide frames, pauses, the reveal zone and the dock's states.
#include "edge_dock.h"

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

int DockedLeft(const play::GameState &state, int windowWidth)
{
    return state.leftSide ? 0 : state.screenWidth - windowWidth;
}

EdgeDock::EdgeDock(play::GameState &state, platform::Platform &platform)
    : game_(state), platform_(platform), state_(state.windowShown ? State::Docked : State::Hidden)
{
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
        const platform::Rect start = platform_.windowBounds();
        const int step = HideStep(game_);
        const int pause = PauseMs(game_);
        const int screen = game_.screenWidth;

        if (game_.leftSide) {
            for (int x = start.left; x > -start.width; x -= step) {
                MoveTo(start, x);
                platform_.sleep(pause);
            }
            MoveTo(start, -start.width);
        } else {
            // How much of the window still lies on the screen.
            for (int onScreen = screen - start.left; onScreen > 0; onScreen -= step) {
                MoveTo(start, screen - onScreen);
                platform_.sleep(pause);
            }
            MoveTo(start, screen);
        }

        platform_.hideWindow();
        platform_.endWindowSlide();
    } catch (...) {
        StandDockedAfterFailure();
        throw;
    }
    game_.windowShown = false;
    StandHidden();
    ApplyScreenWidthChangedDuringSlide();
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
        const platform::Rect start = platform_.windowBounds();
        const int step = RevealStep(game_);
        const int pause = PauseMs(game_);
        const int screen = game_.screenWidth;

        for (int inside = 0; inside < start.width; inside += step) {
            MoveTo(start, game_.leftSide ? inside - start.width : screen - inside);
            platform_.sleep(pause);
        }
        MoveTo(start, DockedLeft(game_, start.width));
        game_.windowShown = true;
        // The window system may hand the window over at once, from within.
        state_ = State::HandingOver;
        platform_.endWindowSlide();
    } catch (...) {
        StandDockedAfterFailure();
        throw;
    }
    ApplyScreenWidthChangedDuringSlide();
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
    screenChangedDuringSlide_ = false;
    platform_.endWindowSlide();
    platform_.watchRevealZone(std::nullopt);
    const platform::Rect bounds = platform_.windowBounds();
    MoveTo(bounds, DockedLeft(game_, bounds.width));
    platform_.showWindow();
    platform_.bringToForeground();
}

platform::Rect EdgeDock::RevealZone() const
{
    const platform::Rect bounds = platform_.windowBounds();
    const int left = game_.leftSide ? 0 : game_.screenWidth - 1;
    return {left, bounds.top, 2, bounds.height + 1};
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

void EdgeDock::ScreenWidthChanged(int width)
{
    game_.screenWidth = width;
    if (Sliding()) {
        screenChangedDuringSlide_ = true;
        return;
    }
    const platform::Rect bounds = platform_.windowBounds();
    if (state_ != State::Hidden) {
        MoveTo(bounds, DockedLeft(game_, bounds.width));
        return;
    }
    if (!game_.leftSide)
        MoveTo(bounds, width);
    platform_.watchRevealZone(RevealZone());
}

void EdgeDock::ApplyScreenWidthChangedDuringSlide()
{
    if (std::exchange(screenChangedDuringSlide_, false))
        ScreenWidthChanged(game_.screenWidth);
}

} // namespace app
