// Times, on the screen, how fast the docked program answers the player: Esc to
// the hide's first frame, the pointer at the edge to the reveal's first frame,
// and a click on a cell to its pressed look, once right after a reveal and once
// in play. Each time runs from the moment the input left for the X server
// (XTEST) to the first reading of the root window that shows the change.
//
//   responsiveness_probe WINDOW RUNS [LABEL]
//
// WINDOW is the program's main window (its id, decimal or 0x hex), docked at
// the right edge with a game on the board. Prints one line per run and one
// table row per measure: median, worst and how many runs saw it. A click not
// seen pressed within 5 s is lost; the exit code is 1 when anything was missed.
#include "fake_input.h"
#include "screen_area.h"
#include "window_on_screen.h"

#include "play/cell_geometry.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace responsiveness;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int StatusBarHeight = 19;
constexpr int CellSizes[] = {20, 30, 40};
constexpr int WaitMs = 5000;
// A slide or a repaint still under way shows a new picture within this time.
constexpr int StillMs = 300;
// Some window managers took clicks again only about a second after a reveal;
// a click "in play" comes well after that.
constexpr int InPlayAfterMs = 2000;

double msSince(Clock::time_point origin)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - origin).count();
}

struct Screen {
    xcb_connection_t *connection;
    xcb_window_t root;
    int width;
    int height;

    Picture read(const Area &area) const { return readScreen(connection, root, area); }

    // Reads the area until a picture passes the test; that picture, or an
    // empty one after timeoutMs.
    Picture readUntil(const Area &area, const std::function<bool(const Picture &)> &test, int timeoutMs) const
    {
        const Clock::time_point start = Clock::now();
        do {
            Picture picture = read(area);
            if (!picture.empty() && test(picture))
                return picture;
        } while (msSince(start) < timeoutMs);
        return {};
    }

    Picture readUntilStill(const Area &area, int stillMs, int timeoutMs) const
    {
        const Clock::time_point start = Clock::now();
        Picture last = read(area);
        Clock::time_point since = Clock::now();
        while (msSince(start) < timeoutMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Picture now = read(area);
            if (now != last) {
                last = std::move(now);
                since = Clock::now();
            } else if (msSince(since) >= stillMs) {
                return last;
            }
        }
        return {};
    }

    // Milliseconds from origin to the first reading of the area that differs
    // from before, and from notThis when given (the reply's arrival: the
    // change was on the screen by then); nothing when none did within timeoutMs.
    std::optional<double> msUntilChanged(const Picture &before, Clock::time_point origin, int timeoutMs,
                                         const Picture &notThis = {}) const
    {
        while (msSince(origin) < timeoutMs) {
            const Picture now = read(before.area);
            if (!now.empty() && now != before && now != notThis)
                return msSince(origin);
        }
        return std::nullopt;
    }
};

struct Measure {
    const char *name;
    std::vector<double> ms;
    int missed = 0;
};

std::string figure(const std::optional<double> &ms, const char *missed = "missed")
{
    char text[32];
    if (!ms)
        return missed;
    std::snprintf(text, sizeof text, "%.1f ms", *ms);
    return text;
}

void record(Measure &measure, const std::optional<double> &ms)
{
    if (ms)
        measure.ms.push_back(*ms);
    else
        ++measure.missed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The window as it stands docked at the right edge, and the cell clicked.
struct Docked {
    Area frame;
    Area cell;
    // The columns that the reveal's last frame alone brings back: the board's
    // left margin and first column of cells (the frame around them may look
    // different while the window is not yet active).
    Area leftColumns;
    int cellCentreX = 0;
    int cellCentreY = 0;
};

std::optional<Docked> dockedOf(const WindowPlace &place)
{
    for (const int cellSize : CellSizes) {
        if (play::BoardAreaWidth(cellSize) != place.client.width)
            continue;
        const int boardTop = place.client.y + place.client.height - StatusBarHeight - play::BoardAreaHeight(cellSize);
        const platform::Rect rest = play::RestPosition(4, 3, cellSize);
        Docked docked;
        docked.frame = place.frame;
        docked.cell = {place.client.x + rest.left, boardTop + rest.top, rest.width, rest.height};
        docked.leftColumns = {place.client.x, boardTop, play::BoardMargin + play::CellPitch(cellSize),
                              play::BoardAreaHeight(cellSize)};
        docked.cellCentreX = docked.cell.x + docked.cell.width / 2;
        docked.cellCentreY = docked.cell.y + docked.cell.height / 2;
        return docked;
    }
    return std::nullopt;
}

class Probe {
public:
    Probe(const Screen &screen, FakeInput &input, xcb_window_t window, const Docked &docked)
        : screen_(screen), input_(input), window_(window), docked_(docked)
    {
        // The cell's look under the pointer, which is not yet its pressed look.
        input_.movePointer(docked_.cellCentreX, docked_.cellCentreY);
        hovered_ = screen_.readUntilStill(docked_.cell, StillMs, WaitMs);
        pointerAway();
    }

    void run(int number)
    {
        backDocked_ = false;
        const std::optional<double> hide = timeHide();
        const std::optional<double> reveal = hide ? timeReveal() : std::nullopt;
        const std::optional<double> afterReveal = reveal ? timeClick(ClickAt::RightAfterReveal) : std::nullopt;
        std::optional<double> inPlay;
        if (reveal && isMapped(screen_.connection, window_)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(InPlayAfterMs));
            inPlay = timeClick(ClickAt::InPlay);
        }
        record(measures_[0], hide);
        record(measures_[1], reveal);
        record(measures_[2], afterReveal);
        record(measures_[3], inPlay);
        std::printf("run %2d: hide %s, reveal %s, click after the reveal %s, click in play %s\n", number,
                    figure(hide).c_str(), figure(reveal).c_str(),
                    figure(afterReveal, backDocked_ ? "lost" : "missed (never back docked)").c_str(),
                    figure(inPlay, "lost").c_str());
        std::fflush(stdout);
        if (!inPlay)
            recover();
    }

    // One table row per measure; false when any run missed one.
    bool report(const std::string &label) const
    {
        bool complete = true;
        for (const Measure &measure : measures_) {
            const std::size_t runs = measure.ms.size() + static_cast<std::size_t>(measure.missed);
            if (measure.ms.empty()) {
                std::printf("| %s | %s | - | - | 0 of %zu |\n", label.c_str(), measure.name, runs);
            } else {
                std::printf("| %s | %s | %.1f | %.1f | %zu of %zu |\n", label.c_str(), measure.name,
                            median(measure.ms), *std::max_element(measure.ms.begin(), measure.ms.end()),
                            measure.ms.size(), runs);
            }
            complete = complete && measure.missed == 0;
        }
        return complete;
    }

private:
    enum class ClickAt { RightAfterReveal, InPlay };

    void pointerAway() { input_.movePointer(screen_.width / 2, screen_.height / 2); }

    // Docked, in front, with the keyboard focus and nothing moving: Esc, then
    // the first picture of the docked place that differs.
    std::optional<double> timeHide()
    {
        pointerAway();
        askToActivate(screen_.connection, screen_.root, window_);
        screen_.readUntil(docked_.frame, [&](const Picture &) { return hasFocus(screen_.connection, window_); },
                          WaitMs);
        const Picture before = screen_.readUntilStill(docked_.frame, StillMs, WaitMs);
        if (before.empty())
            return std::nullopt;
        dockedPicture_ = before;
        input_.pressAndReleaseEscape();
        const Clock::time_point origin = Clock::now();
        return screen_.msUntilChanged(before, origin, WaitMs);
    }

    // Hidden and nothing moving: the pointer on the edge column at the
    // window's height, then the first picture of the docked place that differs.
    std::optional<double> timeReveal()
    {
        const Picture hidden = screen_.readUntil(
            docked_.frame, [&](const Picture &) { return !isMapped(screen_.connection, window_); }, WaitMs);
        if (hidden.empty())
            return std::nullopt;
        const Picture before = screen_.readUntilStill(docked_.frame, StillMs, WaitMs);
        if (before.empty())
            return std::nullopt;
        input_.movePointer(screen_.width - 1, docked_.frame.y + docked_.frame.height / 2);
        const Clock::time_point origin = Clock::now();
        return screen_.msUntilChanged(before, origin, WaitMs);
    }

    // The pointer goes to the cell and presses at once; the hover look that
    // its arrival may bring first is not the press. Right after a reveal the
    // press follows the first picture of the window back docked; in play it
    // follows the hover look's settling.
    std::optional<double> timeClick(ClickAt when)
    {
        Picture before;
        if (when == ClickAt::RightAfterReveal) {
            // The reveal's last frame: the window's left columns stand where
            // they stood docked.
            const Picture back = screen_.readUntil(
                docked_.frame, [&](const Picture &now) { return now.sameWithin(dockedPicture_, docked_.leftColumns); },
                WaitMs);
            backDocked_ = !back.empty();
            if (!backDocked_)
                return std::nullopt;
            before = screen_.read(docked_.cell);
        } else {
            input_.movePointer(docked_.cellCentreX, docked_.cellCentreY);
            before = screen_.readUntilStill(docked_.cell, StillMs, WaitMs);
        }
        if (before.empty())
            return std::nullopt;
        input_.pressButton(docked_.cellCentreX, docked_.cellCentreY);
        const Clock::time_point origin = Clock::now();
        const std::optional<double> ms = screen_.msUntilChanged(before, origin, WaitMs, hovered_);
        input_.releaseButton();
        screen_.readUntilStill(docked_.frame, StillMs, WaitMs);
        return ms;
    }

    // A run that lost its way: the window back docked for the next one.
    void recover()
    {
        if (!isMapped(screen_.connection, window_))
            input_.movePointer(screen_.width - 1, docked_.frame.y + docked_.frame.height / 2);
        screen_.readUntil(docked_.frame, [&](const Picture &) { return isMapped(screen_.connection, window_); },
                          WaitMs);
        input_.releaseButton();
        screen_.readUntilStill(docked_.frame, StillMs, WaitMs);
    }

    const Screen &screen_;
    FakeInput &input_;
    xcb_window_t window_;
    Docked docked_;
    Picture dockedPicture_;
    Picture hovered_;
    bool backDocked_ = false;
    Measure measures_[4] = {{"Esc → the hide's first frame", {}},
                            {"pointer at the edge → the reveal's first frame", {}},
                            {"click right after the reveal → the cell pressed", {}},
                            {"click in play → the cell pressed", {}}};
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: responsiveness_probe WINDOW RUNS [LABEL]\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const int runs = std::atoi(argv[2]);
    const std::string label = argc > 3 ? argv[3] : "";

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "responsiveness_probe: no X display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const Screen screen{connection, screens.data->root, screens.data->width_in_pixels,
                        screens.data->height_in_pixels};
    FakeInput input(connection, screen.root);
    const std::optional<WindowPlace> place = placeOf(connection, screen.root, window);
    const std::optional<Docked> docked = place ? dockedOf(*place) : std::nullopt;
    if (!input.ready() || !docked) {
        std::fprintf(stderr, "responsiveness_probe: %s\n",
                     input.ready() ? "no such window, or not the main window" : "no XTEST or no Escape key");
        return 1;
    }
    if (docked->frame.x + docked->frame.width != screen.width) {
        std::fprintf(stderr, "responsiveness_probe: the window is not docked at the right edge\n");
        return 1;
    }

    Probe probe(screen, input, window, *docked);
    for (int run = 1; run <= runs; ++run)
        probe.run(run);
    std::printf("| desktop | measure | median (ms) | worst (ms) | runs that saw it |\n|---|---|---|---|---|\n");
    const bool complete = probe.report(label);
    xcb_disconnect(connection);
    return complete ? 0 : 1;
}
