// Edge docking: slide frames, pauses and the reveal zone.
#include "edge_dock.h"

namespace app {

namespace {

// Larger cells and higher speeds take bigger steps; revealing steps three
// quarters as far as hiding, so it takes more frames.
int Pace(const play::GameState &state) { return state.cellSize / 10 + state.speed; }
int HideStep(const play::GameState &state) { return 4 * Pace(state); }
int RevealStep(const play::GameState &state) { return 3 * Pace(state); }
int PauseMs(const play::GameState &state) { return 7 - state.speed; }

} // namespace

int DockedLeft(const play::GameState &state, int windowWidth)
{
    return state.leftSide ? 0 : state.screenWidth - windowWidth;
}

EdgeDock::EdgeDock(play::GameState &state, platform::Platform &platform) : state_(state), platform_(platform) {}

void EdgeDock::MoveTo(platform::Rect bounds, int left)
{
    bounds.left = left;
    platform_.setWindowBounds(bounds);
}

void EdgeDock::SlideOut()
{
    const platform::Rect start = platform_.windowBounds();
    const int step = HideStep(state_);
    const int pause = PauseMs(state_);
    const int screen = state_.screenWidth;

    if (state_.leftSide) {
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
    state_.windowShown = false;
}

void EdgeDock::SlideIn()
{
    platform_.showWindow();
    const platform::Rect start = platform_.windowBounds();
    const int step = RevealStep(state_);
    const int pause = PauseMs(state_);
    const int screen = state_.screenWidth;

    for (int inside = 0; inside < start.width; inside += step) {
        MoveTo(start, state_.leftSide ? inside - start.width : screen - inside);
        platform_.sleep(pause);
    }
    MoveTo(start, DockedLeft(state_, start.width));

    state_.windowShown = true;
    platform_.bringToForeground();
}

bool EdgeDock::InRevealZone(platform::Point pointer) const
{
    if (state_.windowShown)
        return false;
    const bool onEdge = state_.leftSide ? pointer.x >= 0 && pointer.x <= 1
                                        : pointer.x >= state_.screenWidth - 1 && pointer.x <= state_.screenWidth;
    const platform::Rect bounds = platform_.windowBounds();
    return onEdge && pointer.y >= bounds.top && pointer.y <= bounds.top + bounds.height;
}

void EdgeDock::RevealCheck()
{
    // Only a hidden window can be revealed; the pointer, a round trip to the
    // window system, is read only then.
    if (state_.windowShown)
        return;
    if (const std::optional<platform::Point> pointer = platform_.cursorPos(); pointer && InRevealZone(*pointer))
        SlideIn();
}

} // namespace app
