// A platform that records every call as a line of text and never waits, for tests.
#pragma once

#include "platform/platform.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class RecordingPlatform : public Platform {
public:
    // One line per call, e.g. "place 12 130,68 29x30", "sleep 7", "paint 12 #cc331f".
    std::vector<std::string> calls;

    // Scripted world.
    Rect bounds{0, 150, 266, 322};
    Point origin{0, 0};
    // One monitor of 1280 x 1024 unless a test sets others.
    std::vector<Monitor> monitorList = std::vector<Monitor>(1, Monitor{{0, 0, 1280, 1024}, {0, 0, 1280, 1024}});
    std::optional<Point> cursor;
    std::map<std::string, std::string> settings;
    // Runs while a dialog is "open"; the test decides what the player does there.
    std::map<Dialog, std::function<void()>> onDialog;
    std::function<void(const MessageBoxRequest &)> onMessageBox;
    // Runs as a slide ends, where the real program may run its event loop.
    std::function<void()> onWindowSlideEnd;
    // Runs after every recorded sleep: what the event loop might do while
    // the program waits on the window system during an animation.
    std::function<void()> onSleep;
    // A window shown by a slide is handed over as the slide ends, as where
    // no picture stands in for it; otherwise it waits for finishHandOver(),
    // or for the next slide or hide, which can't wait for it.
    bool handsOverAtSlideEnd = true;
    void finishHandOver();

    // What the cell buttons show now.
    std::map<ButtonId, Rect> cellGeometry;
    std::map<ButtonId, std::string> cellDescription;
    std::map<int, std::string> statusText;
    bool windowVisible = true;
    std::optional<Rect> revealZone;
    // Whether watchNextPointerMove() is granted.
    bool tellsPointerMoves = false;
    // The pointer moves there; a program granted a watch on its next move
    // is told, once.
    void movePointer(Point to);

    std::vector<std::string> callsStartingWith(const std::string &prefix) const;
    int sleptMilliseconds() const;
    void clearCalls() { calls.clear(); }

    ButtonId createCellButton(const Rect &geometry) override;
    void placeCell(ButtonId button, const Rect &geometry) override;
    void updateCell(ButtonId button) override;
    void paintSquare(ButtonId button, Colour colour) override;
    void showCell(ButtonId button) override;
    void describeCell(ButtonId button, const std::string &description) override;

    Rect windowBounds() const override { return bounds; }
    void setWindowBounds(const Rect &newBounds) override;
    void setBoardAreaSize(int width, int height) override;
    void showWindow() override;
    void hideWindow() override;
    void beginWindowSlide() override;
    void endWindowSlide() override;
    void watchRevealZone(const std::optional<Rect> &zone) override;
    bool watchNextPointerMove() override;
    void bringToForeground() override;
    void repaintWindow() override;
    void setStatusText(int panel, const std::string &text) override;
    Point boardOrigin() const override { return origin; }
    std::vector<Monitor> monitors() const override { return monitorList; }

    std::optional<Point> cursorPos() const override { return cursor; }
    void sleep(int milliseconds) override;

    void messageBox(const MessageBoxRequest &request) override;
    void showModal(Dialog dialog) override;
    void openUrl(const std::string &url) override;

    std::optional<std::string> readSetting(const std::string &name) const override;
    void writeSetting(const std::string &name, const std::string &value) override;

    static std::string describe(const Rect &rect);
    static std::string describe(Colour colour);
    static std::string describe(Dialog dialog);

private:
    void record(std::string line) { calls.push_back(std::move(line)); }
    int nextButton_ = 0;
    bool handOverPending_ = false;
    bool pointerMoveWatched_ = false;
};

} // namespace platform
