// The window-system services the game relies on, as one interface: the real
// program runs on the Qt implementation, the tests on the recording fake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect &a, const Rect &b)
    {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    }
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Colour a, Colour b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }
};

// One monitor of the desktop, in screen pixels: all of it, and the part that
// panels and taskbars leave to windows.
struct Monitor {
    Rect bounds;
    Rect workArea;
    friend bool operator==(const Monitor &a, const Monitor &b)
    {
        return a.bounds == b.bounds && a.workArea == b.workArea;
    }
};

// Names one of the 64 cell buttons; handed out by createCellButton.
using ButtonId = int;

enum class BoxIcon { None, Warning };

struct MessageBoxRequest {
    std::string caption;
    std::string text;
    BoxIcon icon = BoxIcon::None;
    bool ownedByMainWindow = false; // an unowned box leaves the main window usable
};

enum class Dialog { Name, Table, About };

// What the window system tells the program, from its event loop.
class PlatformEvents {
public:
    // A cell button pressed or released by the pointer.
    virtual void cellPressed() = 0;
    virtual void cellReleased() = 0;
    // Esc on a cell button that holds the keyboard focus.
    virtual void cellEscapePressed() = 0;
    // The pointer touched the watched reveal zone.
    virtual void revealZoneTouched() = 0;
    // The pointer moved, once after watchNextPointerMove().
    virtual void pointerMoved() = 0;
    // The window shown again by a slide stands in its place and takes input;
    // it may be told from within endWindowSlide().
    virtual void windowHandedOver() = 0;

protected:
    ~PlatformEvents() = default;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Where the events go; none go anywhere until it is set.
    void setEventReceiver(PlatformEvents *receiver) { events_ = receiver; }

    // Cell buttons, children of the main window's board area.
    virtual ButtonId createCellButton(const Rect &geometry) = 0;
    // Moves and resizes in one step, shows the button and raises it.
    virtual void placeCell(ButtonId button, const Rect &geometry) = 0;
    // Carries out any pending repaint of the button at once.
    virtual void updateCell(ButtonId button) = 0;
    // Gives the button the square it shows from now on and repaints it at once;
    // the square scales with the button's current size.
    virtual void paintSquare(ButtonId button, Colour colour) = 0;
    virtual void showCell(ButtonId button) = 0;
    // A description for assistive technology ("row 3, column 5, red").
    virtual void describeCell(ButtonId button, const std::string &description) = 0;

    // The main window, in screen pixels (outer frame).
    virtual Rect windowBounds() const = 0;
    virtual void setWindowBounds(const Rect &bounds) = 0;
    // Resizes the window so that its board area has this client size.
    virtual void setBoardAreaSize(int width, int height) = 0;
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
    // A slide of the whole window across the screen edge runs between these
    // two. Meanwhile the window's placements move a picture of it, frame
    // included, that no window manager holds back; the window itself is
    // hidden or shown for good at the ends. A window shown again is handed
    // over from the picture after the end, and windowHandedOver() tells when.
    virtual void beginWindowSlide() = 0;
    virtual void endWindowSlide() = 0;
    // While the window is hidden, the strip of the screen where the pointer
    // brings it back: revealZoneTouched() tells when the pointer touches it,
    // over whatever window. Nothing stops watching.
    virtual void watchRevealZone(const std::optional<Rect> &zone) = 0;
    // Asks for pointerMoved() once, when the pointer next moves anywhere on
    // the screen, so that a pointer at rest need not be read; false when the
    // window system can't tell.
    virtual bool watchNextPointerMove() = 0;
    virtual void bringToForeground() = 0;
    // Brings the main window up to date on the screen at once (a status text
    // set during an animation), without waiting for the event loop.
    virtual void repaintWindow() = 0;
    virtual void setStatusText(int panel, const std::string &text) = 0;
    // Screen position of the board area's client origin, where cell (0, 0)'s
    // rest position is measured from.
    virtual Point boardOrigin() const = 0;
    // Every monitor of the desktop, the primary one first.
    virtual std::vector<Monitor> monitors() const = 0;

    // The pointer, in screen pixels; nothing when it can't be read.
    virtual std::optional<Point> cursorPos() const = 0;
    virtual void sleep(int milliseconds) = 0;

    // Modal boxes and dialogs; each returns when it has been closed.
    virtual void messageBox(const MessageBoxRequest &request) = 0;
    virtual void showModal(Dialog dialog) = 0;
    // Hands an address or a file to the desktop; never waits.
    virtual void openUrl(const std::string &url) = 0;

    // The player's stored settings, string values by name.
    virtual std::optional<std::string> readSetting(const std::string &name) const = 0;
    virtual void writeSetting(const std::string &name, const std::string &value) = 0;

protected:
    void tell(void (PlatformEvents::*event)())
    {
        if (events_)
            (events_->*event)();
    }

private:
    PlatformEvents *events_ = nullptr;
};

} // namespace platform
