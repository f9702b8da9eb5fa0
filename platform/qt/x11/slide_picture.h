// A picture of the main window, frame included, that slides across the
// screen edge in the window's place. Window managers keep the windows they
// manage on the screen, or part of them; a window they don't manage goes
// wherever it is put, so the picture is one of those. Its places and sizes
// are the X server's device pixels.
#pragma once

#include "platform/platform.h"
#include "connection.h"
#include "screen_redraw.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include <xcb/xcb.h>

namespace platform {

// A press or release of a pointer button on the picture, at this position on
// the screen (device pixels); button 1 is the left one.
struct PictureButton {
    bool pressed = false;
    int button = 1;
    Point screenPosition;
};

class SlidePicture : public QAbstractNativeEventFilter {
public:
    SlidePicture();
    ~SlidePicture() override;
    SlidePicture(const SlidePicture &) = delete;
    SlidePicture &operator=(const SlidePicture &) = delete;

    // Puts the picture's window, still without a picture, where it waits
    // beyond the screen between slides; taking a picture does that too.
    void standBy();
    // Takes the window's frame as the screen shows it and its client area as
    // the window paints it, for a window whose outer frame is `outer` with the
    // client area `clientOffset` device pixels inside it. A picture taken earlier keeps
    // its frame when the window is hidden now: only the client area is new.
    // False off X11 and on displays whose pixels it doesn't know.
    bool take(QWidget *window, const QRect &outer, QPoint clientOffset);
    // Whether the frame that the last picture was taken of still stands on
    // the screen: a window manager takes the frame of a hidden window away
    // in its own time.
    bool frameOnScreen() const;
    // Puts the picture on the screen at this outer position, above every window.
    void moveTo(QPoint outerTopLeft);
    // Puts the picture over the window it was taken of, at the window's outer
    // position. Once the screen shows it there the window may go: a
    // compositor shows it in a frame of its own making some milliseconds
    // later, longer when it is short of time.
    void coverWindow(QPoint outerTopLeft);
    // The compositor found as the picture was put over the window, if any.
    x11::Compositor coverCompositor() const { return coverCompositor_; }
    bool windowCovered();
    void waitUntilWindowCovered();
    void hide();
    // Until the window has painted itself after it is shown again, the X
    // server paints its client area with the picture's: a manager that maps
    // the window above the picture, or a compositor that shows it before it
    // is painted, shows what the picture shows.
    void lendClientArea(QWidget *window);
    void takeBackClientArea(QWidget *window);
    // Keeps the picture above this window, which is about to be shown again
    // in its place: managers map and raise such a window in their own time.
    void stayAbove(QWidget *window);
    // While the window is shown again beneath it, the picture takes the
    // pointer's buttons in the window's place and hands each press and
    // release on: the player clicks on the board it shows before the window
    // can take the click. A press taken keeps its release, which the X server
    // sends where the press went.
    void takeButtons(std::function<void(const PictureButton &)> handOn);
    void stopTakingButtons();
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    // Hides the picture once the window it stays above is on the screen in
    // its place as it was pictured: active, with its frame drawn so, and done
    // with any fading or zooming in that a compositing manager plays. The
    // picture looks the same and takes no input, so meanwhile it stays on top.
    void hideOverShownWindow();

private:
    bool composited() const;
    bool prepare(QWidget *window, const QRect &outer);
    void park();
    void raise();
    void copyFrameFromScreen(QWidget *window, const QRect &outer);
    QRegion coveredFromAbove(const QRect &area) const;
    void readFromFrameWindow(const QRegion &region, QPoint pictureAt);
    void putClientArea(QWidget *window);
    bool readPixels(xcb_drawable_t drawable, const QRegion &region, QPoint offset);
    void putPixels(const uint8_t *pixels, uint32_t stride, int rows, QPoint at);

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    xcb_pixmap_t pixmap_ = XCB_NONE;
    xcb_gcontext_t gc_ = XCB_NONE;
    xcb_window_t frame_ = XCB_NONE;
    QRect clientArea_; // in the picture, device pixels
    xcb_pixmap_t lentClientArea_ = XCB_NONE;
    int width_ = 0;  // device pixels
    int height_ = 0; // device pixels
    double ratio_ = 1;
    bool shown_ = false; // on the screen rather than parked beyond it
    bool hasFrame_ = false;
    // While the picture stays over the window shown again.
    QTimer overShownWindow_;
    QElapsedTimer handedOverFor_;
    qint64 clientAreaShownAt_ = 0; // since handedOverFor_ started
    QPointer<QWidget> shownWindow_;
    bool composited_ = false;
    std::function<void(const PictureButton &)> handButtonsOn_;
    // Since the picture was put over the window.
    x11::Compositor coverCompositor_ = x11::Compositor::None;
    std::unique_ptr<ScreenRedrawWatch> coverDrawn_;
    bool coverDrawnAgain_ = false; // the picture painted again, once drawn
    QElapsedTimer coveredFor_;
};

} // namespace platform
