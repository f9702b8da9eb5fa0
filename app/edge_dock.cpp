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

// Marks a slide as running for as long as it lives: the event loop may run
// while the window is shown again at its end, and must not start another.
class SlideGuard {
public:
    explicit SlideGuard(bool &sliding) : sliding_(sliding) { sliding_ = true; }
    ~SlideGuard() { sliding_ = false; }
    SlideGuard(const SlideGuard &) = delete;
    SlideGuard &operator=(const SlideGuard &) = delete;

private:
    bool &sliding_;
};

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
    const SlideGuard guard(sliding_);
    platform_.beginWindowSlide();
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
    platform_.endWindowSlide();
    state_.windowShown = false;
    lastPointer_.reset();
    pointerRested_ = false;
    pointerMoveWatched_ = false;
    platform_.watchRevealZone(RevealZone());
}

void EdgeDock::SlideIn()
{
    const SlideGuard guard(sliding_);
    platform_.watchRevealZone(std::nullopt);
    platform_.beginWindowSlide();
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
    platform_.endWindowSlide();

    state_.windowShown = true;
    platform_.bringToForeground();
}

platform::Rect EdgeDock::RevealZone() const
{
    const platform::Rect bounds = platform_.windowBounds();
    const int left = state_.leftSide ? 0 : state_.screenWidth - 1;
    return {left, bounds.top, 2, bounds.height + 1};
}

bool EdgeDock::InRevealZone(platform::Point pointer) const
{
    if (state_.windowShown)
        return false;
    const platform::Rect zone = RevealZone();
    return pointer.x >= zone.left && pointer.x < zone.left + zone.width && pointer.y >= zone.top
        && pointer.y < zone.top + zone.height;
}

void EdgeDock::RevealCheck()
{
    // Only a hidden window can be revealed, and not while a slide runs; the
    // pointer, a round trip to the window system, is read only then.
    if (sliding_ || state_.windowShown)
        return;
    const std::optional<platform::Point> pointer = platform_.cursorPos();
    pointerRested_ = pointer && pointer == lastPointer_;
    lastPointer_ = pointer;
    if (pointer && InRevealZone(*pointer))
        SlideIn();
}

EdgeDock::TickPace EdgeDock::PaceOfTicks()
{
    if (state_.windowShown)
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
    state_.screenWidth = width;
    const platform::Rect bounds = platform_.windowBounds();
    if (state_.windowShown) {
        MoveTo(bounds, DockedLeft(state_, bounds.width));
        return;
    }
    if (!state_.leftSide)
        MoveTo(bounds, width);
    platform_.watchRevealZone(RevealZone());
}

} // namespace app
