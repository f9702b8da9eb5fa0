// The platform layer on Qt Widgets: the program's real window, buttons and boxes.
#pragma once

#include "cell_button.h"
#include "event_wait.h"
#include "frame_extents.h"
#include "frame_pacer.h"
#include "platform/platform.h"

#include <QSettings>
#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QDialog;
class QLabel;
class QWidget;

namespace platform {

class CompositorCatchUp;
class DesktopLayoutWatch;
class HeldInput;
class PointerMoveWatch;
class RevealZoneWatch;
class SlidePicture;
struct PictureButton;
class SyncRequestAnswer;

class QtPlatform : public Platform {
public:
    // The window stacks menu bar, board area and status bar. The cell buttons
    // become children of the board area; the status texts go to the panels.
    QtPlatform(QWidget *window, QWidget *menuBar, QWidget *boardArea, QWidget *statusBar,
               std::array<QLabel *, 2> statusPanels);
    ~QtPlatform() override;

    // Returns once the shown window has been mapped, framed and exposed, or
    // after a few seconds.
    void waitUntilFramed();
    // Places the framed window and waits until it stands there.
    void placeFramedWindow(const Rect &bounds);
    // Runs changed from the event loop whenever monitors come, go, move,
    // change size or work area, and again once the window manager has taken
    // a new layout in.
    void watchMonitors(std::function<void()> changed);
    // The dialog is made by `make` when it is first shown, and kept for the
    // later shows; its parent, given by `make`, owns it.
    void setDialogFactory(Dialog dialog, std::function<QDialog *()> make) { dialogs_[dialog] = {std::move(make)}; }
    CellButton *cellButton(ButtonId button) const { return buttons_.at(button); }
    // Whether the window shown again after a slide is still being handed
    // over from the picture; its input waits meanwhile.
    bool handingOver() const { return handOver_.running(); }

    ButtonId createCellButton(const Rect &geometry) override;
    void placeCell(ButtonId button, const Rect &geometry) override;
    void updateCell(ButtonId button) override;
    void paintSquare(ButtonId button, Colour colour) override;
    void showCell(ButtonId button) override;
    void describeCell(ButtonId button, const std::string &description) override;

    Rect windowBounds() const override;
    void setWindowBounds(const Rect &bounds) override;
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
    Point boardOrigin() const override;
    std::vector<Monitor> monitors() const override;

    std::optional<Point> cursorPos() const override;
    void sleep(int milliseconds) override;

    void messageBox(const MessageBoxRequest &request) override;
    void showModal(Dialog dialog) override;
    void openUrl(const std::string &url) override;

    std::optional<std::string> readSetting(const std::string &name) const override;
    void writeSetting(const std::string &name, const std::string &value) override;

private:
    // The manager's frame in device pixels, and in Qt's.
    FrameExtents deviceFrame() const;
    FrameExtents frame() const;
    QRect deviceBounds(const Rect &bounds) const;
    Point clientDevicePositionFor(const Rect &bounds) const;
    // Moves the window itself, its client area placed by the known frame.
    void placeWindow(const Rect &bounds);
    void askToBeInFront();
    void checkInFront();
    void catchUpActiveWindow();
    void handOverWhereSlideEnded();
    void passOnButton(const PictureButton &button);
    void settleHandOver();
    std::vector<WaitStep> framingSteps();
    std::vector<WaitStep> placingSteps(const Rect &bounds);
    void leaveToPicture();
    void waitUntilFrameGone();

    QWidget *window_;
    QWidget *menuBar_;
    QWidget *boardArea_;
    QWidget *statusBar_;
    std::array<QLabel *, 2> statusPanels_;
    std::vector<CellButton *> buttons_;
    CellButton::Handlers cellHandlers_;
    struct LazyDialog {
        std::function<QDialog *()> make;
        QDialog *made = nullptr;
    };
    std::map<Dialog, LazyDialog> dialogs_;
    QSettings settings_;
    mutable FrameExtents knownFrame_;
    FramePacer pacer_;

    // While a slide runs with a picture standing in for the window.
    std::unique_ptr<SlidePicture> slidePicture_;
    bool pictureSlides_ = false;
    bool shownAfterSlide_ = false;
    // The picture is put over the window, which goes once the screen shows it there.
    bool pictureAwaitsCover_ = false;
    // The window was hidden as the picture covered it; its frame may still be on the screen.
    bool frameMayShow_ = false;
    Rect slideBounds_;
    std::optional<Rect> hiddenBounds_;
    std::unique_ptr<RevealZoneWatch> revealZone_;
    std::unique_ptr<PointerMoveWatch> pointerMoves_;
    std::unique_ptr<DesktopLayoutWatch> desktopLayout_;
    std::unique_ptr<SyncRequestAnswer> syncRequestAnswer_;
    std::unique_ptr<CompositorCatchUp> compositorCatchUp_;
    // The window shown again after a slide, until it stands where the slide ended.
    std::unique_ptr<HeldInput> heldInput_;
    WaitChain handOver_;
    QTimer frontCheck_;
    int frontChecksLeft_ = 0;
};

// A message box shown the way the request asks; returns when it is closed.
void showMessageBox(const MessageBoxRequest &request, QWidget *owner);

// Settles how Qt talks to the window system; call it before the application
// object exists.
void prepareWindowSystem();

} // namespace platform
