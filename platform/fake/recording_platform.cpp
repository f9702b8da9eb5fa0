// The recording platform: each call leaves one line; nothing is drawn or slept.
#include "recording_platform.h"

#include <cstdio>
#include <utility>

namespace platform {

// Turns platform calls into lines of text in one list, in call order, and keeps the latest state
// in plain fields that a test can set or read. Hooks set by the test run inside the call, after
// its line is recorded, so whatever they trigger is listed behind it. A slide that ends with the
// window visible leaves a hand-over pending, which is reported once: at the slide's end, on
// request, or before the next slide or hide.
std::string RecordingPlatform::describe(const Rect &rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.width) + "x"
        + std::to_string(rect.height);
}

std::string RecordingPlatform::describe(Colour colour)
{
    // Room for the sign, six hex digits and the closing null, so each component must fit two
    // digits: 204, 51, 31 gives #cc331f.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

std::string RecordingPlatform::describe(Dialog dialog)
{
    switch (dialog) {
    case Dialog::Name:
        return "name";
    case Dialog::Table:
        return "table";
    case Dialog::About:
        return "about";
    }
    return "?";
}

std::vector<std::string> RecordingPlatform::callsStartingWith(const std::string &prefix) const
{
    std::vector<std::string> found;
    for (const std::string &call : calls) {
        // A call shorter than the prefix does not match; an empty prefix matches every call.
        if (call.compare(0, prefix.size(), prefix) == 0)
            found.push_back(call);
    }
    return found;
}

int RecordingPlatform::sleptMilliseconds() const
{
    int total = 0;
    // The prefix is six characters long, so the rest is the number: "sleep 7" and "sleep 12" add
    // up to 19. Clearing the calls also restarts this sum.
    for (const std::string &call : callsStartingWith("sleep "))
        total += std::stoi(call.substr(6));
    return total;
}

ButtonId RecordingPlatform::createCellButton(const Rect &geometry)
{
    // Numbers run from 0 in order of creation and are not reused.
    const ButtonId button = nextButton_++;
    cellGeometry[button] = geometry;
    record("create " + std::to_string(button) + " " + describe(geometry));
    return button;
}

void RecordingPlatform::placeCell(ButtonId button, const Rect &geometry)
{
    cellGeometry[button] = geometry;
    record("place " + std::to_string(button) + " " + describe(geometry));
}

void RecordingPlatform::updateCell(ButtonId button)
{
    record("update " + std::to_string(button));
}

void RecordingPlatform::paintSquare(ButtonId button, Colour colour)
{
    record("paint " + std::to_string(button) + " " + describe(colour));
}

void RecordingPlatform::showCell(ButtonId button)
{
    record("show " + std::to_string(button));
}

void RecordingPlatform::describeCell(ButtonId button, const std::string &description)
{
    // Only the map changes; no line is recorded.
    cellDescription[button] = description;
}

void RecordingPlatform::setWindowBounds(const Rect &newBounds)
{
    bounds = newBounds;
    record("bounds " + describe(newBounds));
}

void RecordingPlatform::setBoardAreaSize(int width, int height)
{
    record("board-area " + std::to_string(width) + "x" + std::to_string(height));
}

void RecordingPlatform::showWindow()
{
    windowVisible = true;
    record("show-window");
}

void RecordingPlatform::hideWindow()
{
    // The pending hand-over comes first, so its line precedes "hide-window" and the receiver is
    // told while the window still counts as visible.
    finishHandOver();
    windowVisible = false;
    record("hide-window");
}

void RecordingPlatform::beginWindowSlide()
{
    finishHandOver();
    record("slide-begin");
}

void RecordingPlatform::endWindowSlide()
{
    record("slide-end");
    // Runs before the visibility test, so a hook that hides the window leaves no hand-over
    // pending.
    if (onWindowSlideEnd)
        onWindowSlideEnd();
    if (!windowVisible)
        return;
    handOverPending_ = true;
    if (handsOverAtSlideEnd)
        finishHandOver();
}

void RecordingPlatform::finishHandOver()
{
    if (!handOverPending_)
        return;
    // Cleared before the receiver is told: if it hides the window or starts a slide in reply, the
    // nested call returns at once instead of telling it again.
    handOverPending_ = false;
    record("handed-over");
    tell(&PlatformEvents::windowHandedOver);
}

void RecordingPlatform::watchRevealZone(const std::optional<Rect> &zone)
{
    revealZone = zone;
    record(zone ? "reveal-zone " + describe(*zone) : "reveal-zone none");
}

bool RecordingPlatform::watchNextPointerMove()
{
    record("watch-pointer-move");
    // A refused request also drops a watch granted earlier.
    pointerMoveWatched_ = tellsPointerMoves;
    return tellsPointerMoves;
}

void RecordingPlatform::movePointer(Point to)
{
    // The cursor moves first, so a receiver that asks for its position gets the new point. The
    // watch is cleared before the call, so one requested during it stays in force for the next
    // move.
    cursor = to;
    if (std::exchange(pointerMoveWatched_, false))
        tell(&PlatformEvents::pointerMoved);
}

void RecordingPlatform::bringToForeground()
{
    record("foreground");
}

void RecordingPlatform::repaintWindow()
{
    record("repaint-window");
}

void RecordingPlatform::setStatusText(int panel, const std::string &text)
{
    statusText[panel] = text;
    record("status " + std::to_string(panel) + " " + text);
}

void RecordingPlatform::sleep(int milliseconds)
{
    // No time passes; the line alone stands for the wait.
    record("sleep " + std::to_string(milliseconds));
    if (onSleep)
        onSleep();
}

void RecordingPlatform::messageBox(const MessageBoxRequest &request)
{
    record("box " + request.caption + ": " + request.text);
    if (onMessageBox)
        onMessageBox(request);
}

void RecordingPlatform::showModal(Dialog dialog)
{
    record("dialog " + describe(dialog));
    // Looked up with find so that no empty entry is added. A dialog without a handler closes at
    // once, as calling an empty function would throw.
    if (auto handler = onDialog.find(dialog); handler != onDialog.end() && handler->second)
        handler->second();
}

void RecordingPlatform::openUrl(const std::string &url)
{
    record("open " + url);
}

std::optional<std::string> RecordingPlatform::readSetting(const std::string &name) const
{
    // A missing name gives no value, which differs from a setting stored as empty text.
    if (auto value = settings.find(name); value != settings.end())
        return value->second;
    return std::nullopt;
}

void RecordingPlatform::writeSetting(const std::string &name, const std::string &value)
{
    // Stored as well as recorded, so a later read in the same test returns it.
    settings[name] = value;
    record("setting " + name + "=" + value);
}

} // namespace platform
