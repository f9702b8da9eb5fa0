// Each layer call maps onto one Qt operation, done synchronously: a placement
// or a paint is on the screen when the call returns.
#include "qt_platform.h"

#include "device_pixels.h"

#include "event_wait.h"
#include "held_input.h"
#include "x11/compositor_catch_up.h"
#include "x11/connection.h"
#include "x11/desktop_layout_watch.h"
#include "x11/pointer_move_watch.h"
#include "x11/reveal_zone.h"
#include "x11/slide_picture.h"
#include "x11/sync_request_answer.h"
#include "x11/window_state.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>

namespace platform {

namespace {

// How long, and how often, a window brought to the front checks that it stays there.
constexpr int FrontCheckMs = 150;
constexpr int FrontChecks = 10;

QString toQString(const std::string &text)
{
    return QString::fromStdString(text);
}

// Whether a window that slides off stays mapped, covered and without opacity,
// until the slide's frames are over (hideWindow). mutter, compositing an X
// session, plays a closing animation of a window that goes and then draws the
// whole screen anew: with software OpenGL that took most of a hide, which then
// showed two or three of its frames. Under kwin's compositor a window kept
// mapped slowed the frames instead; without a compositor it would be seen.
bool goesAfterSlide(x11::Compositor compositor)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || compositor != x11::Compositor::XManager)
        return false;
    const QString manager = x11::windowManagerName(connection);
    return manager == QLatin1String("Mutter") || manager == QLatin1String("GNOME Shell");
}

// Whether another window of the program is shown: a box the game opened, a
// dialog the player asked for. The player is there now, and the main window
// must not take the focus back from it.
bool anotherOwnWindowShown(const QWidget *window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [window](const QWidget *other) {
        const Qt::WindowType type = other->windowType();
        return other != window && other->isVisible() && type != Qt::Popup && type != Qt::ToolTip;
    });
}

} // namespace

QtPlatform::QtPlatform(QWidget *window, QWidget *menuBar, QWidget *boardArea, QWidget *statusBar,
                       std::array<QLabel *, 2> statusPanels)
    : window_(window)
    , menuBar_(menuBar)
    , boardArea_(boardArea)
    , statusBar_(statusBar)
    , statusPanels_(statusPanels)
    , settings_(QStringLiteral("Quennick Software"), QStringLiteral("Tamblor"))
    , slidePicture_(std::make_unique<SlidePicture>())
    , revealZone_(std::make_unique<RevealZoneWatch>())
    , pointerMoves_(std::make_unique<PointerMoveWatch>())
    , syncRequestAnswer_(std::make_unique<SyncRequestAnswer>())
    , compositorCatchUp_(std::make_unique<CompositorCatchUp>(window))
    , heldInput_(std::make_unique<HeldInput>(window))
{
    cellHandlers_ = {[this] { tell(&PlatformEvents::cellPressed); }, [this] { tell(&PlatformEvents::cellReleased); },
                     [this] { tell(&PlatformEvents::cellEscapePressed); }};
    QObject::connect(&frontCheck_, &QTimer::timeout, window, [this] { checkInFront(); });
    keepOffTaskbarAndPager(window);
    // A modal dialog would swallow the close box's request.
    honourCloseWhileBlocked(window);
    revealZone_->setTouchedHandler([this] { tell(&PlatformEvents::revealZoneTouched); });
    pointerMoves_->setMovedHandler([this] { tell(&PlatformEvents::pointerMoved); });
}

QtPlatform::~QtPlatform() = default;

ButtonId QtPlatform::createCellButton(const Rect &geometry)
{
    auto *button = new CellButton(cellHandlers_, boardArea_);
    button->setGeometry(geometry.left, geometry.top, geometry.width, geometry.height);
    buttons_.push_back(button);
    return static_cast<ButtonId>(buttons_.size() - 1);
}

void QtPlatform::placeCell(ButtonId button, const Rect &geometry)
{
    CellButton *cell = buttons_.at(button);
    cell->setGeometry(geometry.left, geometry.top, geometry.width, geometry.height);
    cell->show();
    cell->raise();
}

void QtPlatform::updateCell(ButtonId button)
{
    buttons_.at(button)->repaint();
    flushWindowSystem();
    compositorCatchUp_->painted();
}

// The board's periodic redraw mostly finds every square already shown: then
// there is nothing to send either.
void QtPlatform::paintSquare(ButtonId button, Colour colour)
{
    if (buttons_.at(button)->setSquare(QColor(colour.red, colour.green, colour.blue))) {
        flushWindowSystem();
        compositorCatchUp_->painted();
    }
}

void QtPlatform::showCell(ButtonId button)
{
    buttons_.at(button)->show();
}

void QtPlatform::describeCell(ButtonId button, const std::string &description)
{
    buttons_.at(button)->setAccessibleName(toQString(description));
}

// The window manager's own word on its frame is taken over Qt's estimate,
// which can be off by several pixels; a hidden window keeps the frame it had.
// Off X11 nobody announces a frame, and Qt's own is the only word there is.
FrameExtents QtPlatform::deviceFrame() const
{
    // An unmapped window, or one being mapped again, announces no frame (or an
    // empty one) for a while: it keeps the frame it had.
    if (window_->isVisible()) {
        const std::optional<FrameExtents> announced = frameExtents(window_);
        if (announced && (announced->left || announced->right || announced->top || announced->bottom)) {
            knownFrame_ = *announced;
        } else if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            const QRect outer = window_->frameGeometry();
            const QRect client = window_->geometry();
            const qreal ratio = window_->devicePixelRatio();
            const auto device = [ratio](int pixels) { return qRound(pixels * ratio); };
            knownFrame_ = {device(client.left() - outer.left()), device(outer.right() - client.right()),
                           device(client.top() - outer.top()), device(outer.bottom() - client.bottom())};
        }
    }
    return knownFrame_;
}

FrameExtents QtPlatform::frame() const
{
    return inQtPixels(deviceFrame(), window_->devicePixelRatio());
}

// The outer frame's corner stands on the device pixel that the bounds name,
// wherever the frame's widths fall between two of Qt's pixels; its size is
// the client area's and the frame's in device pixels.
QRect QtPlatform::deviceBounds(const Rect &bounds) const
{
    const FrameExtents extents = deviceFrame();
    const QSize client = window_->size() * window_->devicePixelRatio();
    return {toDevicePixels(QPoint(bounds.left, bounds.top)),
            QSize(client.width() + extents.left + extents.right, client.height() + extents.top + extents.bottom)};
}

Point QtPlatform::clientDevicePositionFor(const Rect &bounds) const
{
    const FrameExtents extents = deviceFrame();
    const QPoint client = deviceBounds(bounds).topLeft() + QPoint(extents.left, extents.top);
    return {client.x(), client.y()};
}

Rect QtPlatform::windowBounds() const
{
    if (pictureSlides_ || handOver_.running())
        return slideBounds_;
    if (hiddenBounds_)
        return *hiddenBounds_;
    const FrameExtents extents = frame();
    const QRect client = window_->geometry();
    return {client.left() - extents.left, client.top() - extents.top,
            client.width() + extents.left + extents.right, client.height() + extents.top + extents.bottom};
}

void QtPlatform::setWindowBounds(const Rect &bounds)
{
    if (pictureSlides_) {
        if (bounds.left != slideBounds_.left || bounds.top != slideBounds_.top) {
            leaveToPicture();
            waitUntilFrameGone();
        }
        slideBounds_ = bounds;
        slidePicture_->moveTo(deviceBounds(bounds).topLeft());
        return;
    }
    settleHandOver();
    if (hiddenBounds_)
        hiddenBounds_ = bounds;
    placeWindow(bounds);
}

// The window's size is fixed, so new bounds move it. The client area is
// placed by the frame known here: the window manager takes a client position
// literally, while Qt's own guess of the frame can be stale for a moment after
// the window is mapped again.
void QtPlatform::placeWindow(const Rect &bounds)
{
    const FrameExtents extents = frame();
    const QPoint client(bounds.left + extents.left, bounds.top + extents.top);
    window_->setGeometry(QRect(client, window_->size()));
    // Qt places its pixels on whole device pixels of its own reckoning, and
    // asks nothing where it believes the window stands already, while the
    // manager may have kept it elsewhere (kwin, told of new monitors later
    // than the program).
    const Point exact = clientDevicePositionFor(bounds);
    const std::optional<Point> shownAt = clientDevicePosition(window_);
    if (shownAt ? !(*shownAt == exact) : QPoint(exact.x, exact.y) != toDevicePixels(client))
        requestClientDevicePosition(window_, exact);
    flushWindowSystem();
}

// The window is exactly as wide as its board area: the menu bar wraps its
// items onto a second row rather than widen the window.
void QtPlatform::setBoardAreaSize(int width, int height)
{
    settleHandOver();
    boardArea_->setFixedSize(width, height);
    const int menuHeight = menuBar_->heightForWidth(width);
    window_->setFixedSize(width, menuHeight + height + statusBar_->height());
}

void QtPlatform::showWindow()
{
    if (pictureSlides_) {
        shownAfterSlide_ = true;
        return;
    }
    hiddenBounds_.reset();
    window_->show();
    // Once the first frame is under way, the picture gets ready for the
    // slides, well before the first one.
    QTimer::singleShot(0, window_, [picture = slidePicture_.get()] { picture->standBy(); });
}

// Some window managers move a window they let go of to where its frame stood,
// and Qt then reports that place: a hidden window keeps the bounds it had.
void QtPlatform::hideWindow()
{
    settleHandOver();
    hiddenBounds_ = windowBounds();
    shownAfterSlide_ = false;
    window_->hide();
}

// Where no picture can be taken (off X11), the window slides itself. The
// animation's clock starts once the picture stands where the window stood:
// setting the picture up cuts no frame's pause short, so none of the first
// frames is drawn over the one before before the screen has shown it.
void QtPlatform::beginWindowSlide()
{
    settleHandOver();
    const Rect bounds = windowBounds();
    const FrameExtents extents = deviceFrame();
    pictureSlides_ = slidePicture_->take(window_, deviceBounds(bounds), {extents.left, extents.top});
    bool coveredWithoutCompositor = false;
    if (pictureSlides_) {
        slideBounds_ = bounds;
        shownAfterSlide_ = window_->isVisible();
        if (shownAfterSlide_) {
            slidePicture_->coverWindow(deviceBounds(bounds).topLeft());
            coveredWithoutCompositor = slidePicture_->coverCompositor() == x11::Compositor::None;
            pictureAwaitsCover_ = true;
            if (slidePicture_->windowCovered())
                leaveToPicture();
        }
    }
    pacer_.beginAnimation();
    // Without a compositor the X server draws every frame as it is asked
    // for: waiting for the manager to take the frame away is taken back like
    // drawing time.
    if (coveredWithoutCompositor)
        pacer_.takeBackWaitsInFull();
}

// A window without opacity shows nothing of itself or of a compositor's
// closing animation. The picture must be seen over it first, which a
// compositor shows some milliseconds later: until then the window stays, and
// the picture's first frame, which stands where the window stands, waits no
// longer than its pause.
void QtPlatform::leaveToPicture()
{
    if (!std::exchange(pictureAwaitsCover_, false))
        return;
    slidePicture_->waitUntilWindowCovered();
    window_->setWindowOpacity(0);
    if (goesAfterSlide(slidePicture_->coverCompositor()))
        return;
    window_->hide();
    frameMayShow_ = true;
}

// The frame's last image stays on the screen until the manager takes the
// frame away: the picture, which covers it where it stands, leaves its place
// after that. The first frame of a slide stands where the window stood, so
// the manager mostly has done so during the first pause.
void QtPlatform::waitUntilFrameGone()
{
    if (!frameMayShow_)
        return;
    frameMayShow_ = false;
    processEventsUntil([this] { return !slidePicture_->frameOnScreen(); }, 300);
}

void QtPlatform::endWindowSlide()
{
    if (!pictureSlides_) {
        if (window_->isVisible())
            tell(&PlatformEvents::windowHandedOver);
        return;
    }
    pictureSlides_ = false;
    pictureAwaitsCover_ = false;
    frameMayShow_ = false;
    if (shownAfterSlide_) {
        handOverWhereSlideEnded();
    } else {
        // The hidden window stands where the slide left it, beyond the edge,
        // so that no late input finds a cell under the pointer.
        placeWindow(slideBounds_);
        slidePicture_->hide();
    }
}

// The slide is over on the screen once the picture stands where it ends: the
// window is shown beneath it there from the event loop, and takes over once
// the manager has framed and placed it. Until then the window has no opacity
// (a manager may map it above the picture, or first where it likes), and the
// input that reaches it waits, as it does during the frames.
void QtPlatform::handOverWhereSlideEnded()
{
    heldInput_->hold();
    slidePicture_->takeButtons([this](const PictureButton &button) { passOnButton(button); });
    std::vector<WaitStep> steps{{{}, 0, [this] {
                                     hiddenBounds_.reset();
                                     placeWindow(slideBounds_);
                                     slidePicture_->lendClientArea(window_);
                                     slidePicture_->stayAbove(window_);
                                     window_->show();
                                     flushWindowSystem();
                                 }}};
    for (std::vector<WaitStep> more : {framingSteps(), placingSteps(slideBounds_)})
        steps.insert(steps.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    steps.push_back({{}, 0, [this] {
                         repaintWindow();
                         window_->setWindowOpacity(1);
                         flushWindowSystem();
                         slidePicture_->takeBackClientArea(window_);
                         slidePicture_->hideOverShownWindow();
                         slidePicture_->stopTakingButtons();
                         tell(&PlatformEvents::windowHandedOver);
                         heldInput_->release();
                     }});
    handOver_.start(std::move(steps));
}

// A button pressed or released on the picture that stands where the window
// is being shown: meant for the widget of the window beneath that place, as
// the slide left it, and held for it with the window's own input. A release
// whose press the picture took may come once the window has taken over.
void QtPlatform::passOnButton(const PictureButton &button)
{
    const Qt::MouseButton which = button.button == 1 ? Qt::LeftButton
        : button.button == 2                          ? Qt::MiddleButton
        : button.button == 3                          ? Qt::RightButton
                                                      : Qt::NoButton;
    if (which == Qt::NoButton)
        return;
    const qreal ratio = window_->devicePixelRatio();
    const QPointF global = fromDevicePixels(QPoint(button.screenPosition.x, button.screenPosition.y));
    const FrameExtents extents = deviceFrame();
    const QPointF inWindow =
        global - QPointF(slideBounds_.left + extents.left / ratio, slideBounds_.top + extents.top / ratio);
    QWidget *receiver = window_->childAt(inWindow.toPoint());
    if (!receiver)
        receiver = window_;
    auto event = std::make_unique<QMouseEvent>(button.pressed ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                                               receiver->mapFrom(window_, inWindow), global, which,
                                               button.pressed ? which : Qt::NoButton, Qt::NoModifier);
    if (heldInput_->holding())
        heldInput_->add(receiver, std::move(event));
    else
        QCoreApplication::sendEvent(receiver, event.get());
}

// Whatever moves, resizes or hides the window can't wait for the hand-over.
// Input held meanwhile was aimed at a window that now changes, and is dropped.
void QtPlatform::settleHandOver()
{
    if (!handOver_.running())
        return;
    heldInput_->drop();
    handOver_.finishNow();
}

void QtPlatform::waitUntilFramed()
{
    playSteps(framingSteps());
}

void QtPlatform::placeFramedWindow(const Rect &bounds)
{
    playSteps(placingSteps(bounds));
}

// A window is painted once the event loop runs, and its manager announces
// the frame a little after it has mapped the window.
std::vector<WaitStep> QtPlatform::framingSteps()
{
    std::vector<WaitStep> steps{
        {[this] { return window_->windowHandle() && window_->windowHandle()->isExposed(); }, 2000, {}}};
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        steps.push_back({[this] { return frameExtents(window_).has_value(); }, 500, {}});
    return steps;
}

// Window managers place a window they map by rules of their own, and Qt
// learns of that only from events still to come: where the window stands is
// asked of the X server, and asked for again where it isn't right.
std::vector<WaitStep> QtPlatform::placingSteps(const Rect &bounds)
{
    // Where the client area must stand, known once the window is placed by its frame.
    const auto wanted = std::make_shared<Point>();
    const auto standsWhereWanted = [this, wanted] {
        const std::optional<Point> client = clientDevicePosition(window_);
        return !client || *client == *wanted;
    };
    return {
        {{}, 0,
         [this, bounds, wanted] {
             placeWindow(bounds);
             *wanted = clientDevicePositionFor(bounds);
         }},
        {standsWhereWanted, 200,
         [this, wanted, standsWhereWanted] {
             if (!standsWhereWanted())
                 requestClientDevicePosition(window_, *wanted);
         }},
        {standsWhereWanted, 500, {}},
    };
}

// Queued: Qt has settled which screen the window is on by then. The work
// area follows the root window, which may change size without a new mode.
void QtPlatform::watchMonitors(std::function<void()> changed)
{
    const auto tellLater = [window = window_, changed] {
        QMetaObject::invokeMethod(window, changed, Qt::QueuedConnection);
    };
    const auto watch = [window = window_, tellLater](QScreen *screen) {
        QObject::connect(screen, &QScreen::geometryChanged, window, tellLater);
        QObject::connect(screen, &QScreen::availableGeometryChanged, window, tellLater);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, window_, [watch, tellLater](QScreen *screen) {
        watch(screen);
        tellLater();
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, window_, tellLater);
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, window_, tellLater);
    desktopLayout_ = std::make_unique<DesktopLayoutWatch>(changed);
}

void QtPlatform::watchRevealZone(const std::optional<Rect> &zone)
{
    if (zone)
        revealZone_->watch(toDevicePixels(QRect(zone->left, zone->top, zone->width, zone->height)));
    else
        revealZone_->watch(std::nullopt);
}

bool QtPlatform::watchNextPointerMove()
{
    return pointerMoves_->watchNextMove();
}

// A manager still busy with the window it just mapped, or with the one it
// focused when the window went, may let the request pass or give the focus
// away again: for a little while the window asks again whenever the manager
// calls another window active or stacks one above it, until another window of
// the program shows.
void QtPlatform::bringToForeground()
{
    askToBeInFront();
    frontChecksLeft_ = FrontChecks;
    frontCheck_.start(FrontCheckMs);
}

void QtPlatform::checkInFront()
{
    if (!window_->isVisible() || anotherOwnWindowShown(window_) || --frontChecksLeft_ < 0) {
        frontCheck_.stop();
        return;
    }
    if (!isInFrontForManager(window_).value_or(window_->isActiveWindow()))
        askToBeInFront();
    catchUpActiveWindow();
}

// Qt notes the focused window twice: for its windows, from the window
// system's focus events, and for its widgets. A hide clears the widgets' note
// at once. When the manager then focuses no other window before it focuses
// the window shown again (icewm), the windows' note never changed, so no
// focus event tells Qt anything new, and the program stays without an active
// window: no shortcut works and no widget has the keyboard. Qt mends both
// notes on a focus change it is told of. The window therefore tells Qt it
// lost the focus, and at the next check, once Qt has taken that in (it waits
// 100 ms for a focus that moves on at once), that it has it, as it does.
void QtPlatform::catchUpActiveWindow()
{
    const QWindow *focused = QGuiApplication::focusWindow();
    if (focused == window_->windowHandle() && QApplication::activeWindow() != window_ && frontChecksLeft_ > 0)
        tellFocusChange(window_, FocusChange::Lost);
    else if (!focused && hasInputFocus(window_))
        tellFocusChange(window_, FocusChange::Gained);
}

// Qt's own raise also brings the manager's answer that tells Qt where the
// window shown again stands: without it Qt kept the place it had before the
// map, and the board's origin with it.
void QtPlatform::askToBeInFront()
{
    window_->raise();
    if (!bringToFrontForThePlayer(window_))
        window_->activateWindow();
}

// What Qt would paint on its next pass of the event loop, painted now. Each
// cell button paints itself the moment it changes; painting all 64 again
// after every vanished cell made that animation run late.
void QtPlatform::repaintWindow()
{
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &request);
    flushWindowSystem();
    compositorCatchUp_->painted();
}

void QtPlatform::setStatusText(int panel, const std::string &text)
{
    statusPanels_.at(panel)->setText(toQString(text));
}

// Asked of the X server where it can be: Qt learns where a manager put the
// window shown again only from events that may come late, and a click read
// against a stale origin would pick another cell.
Point QtPlatform::boardOrigin() const
{
    const QPoint inWindow = boardArea_->mapTo(window_, QPoint(0, 0));
    if (const std::optional<Point> client = clientDevicePosition(window_)) {
        const QPoint origin = fromDevicePixels(QPoint(client->x, client->y)) + inWindow;
        return {origin.x(), origin.y()};
    }
    const QPoint origin = boardArea_->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y()};
}

// A root window resized without a new mode for its output (Xvfb allows it)
// ends the desktop where it ends, although Qt still reports the output's size.
std::vector<Monitor> QtPlatform::monitors() const
{
    QList<QScreen *> screens = QGuiApplication::screens();
    if (QScreen *primary = QGuiApplication::primaryScreen(); primary && screens.removeOne(primary))
        screens.prepend(primary);
    const std::optional<QSize> root = rootWindowSize();
    std::vector<Monitor> monitors;
    for (const QScreen *screen : std::as_const(screens)) {
        QRect device = deviceGeometry(*screen);
        if (root && !root->isEmpty())
            device &= QRect(QPoint(0, 0), *root);
        if (device.isEmpty())
            continue;
        const QRect bounds(screen->geometry().topLeft(), device.size() / screen->devicePixelRatio());
        const QRect workArea = screen->availableGeometry() & bounds;
        monitors.push_back({{bounds.x(), bounds.y(), bounds.width(), bounds.height()},
                            {workArea.x(), workArea.y(), workArea.width(), workArea.height()}});
    }
    return monitors;
}

std::optional<Point> QtPlatform::cursorPos() const
{
    if (!QGuiApplication::primaryScreen())
        return std::nullopt;
    const QPoint position = QCursor::pos();
    return Point{position.x(), position.y()};
}

void QtPlatform::sleep(int milliseconds)
{
    pacer_.pause(milliseconds);
}

void QtPlatform::messageBox(const MessageBoxRequest &request)
{
    showMessageBox(request, request.ownedByMainWindow ? window_ : nullptr);
}

void QtPlatform::showModal(Dialog dialog)
{
    const auto form = dialogs_.find(dialog);
    if (form == dialogs_.end())
        return;
    LazyDialog &lazy = form->second;
    if (!lazy.made)
        lazy.made = lazy.make();
    lazy.made->exec();
}

void QtPlatform::openUrl(const std::string &url)
{
    QDesktopServices::openUrl(QUrl(toQString(url)));
}

std::optional<std::string> QtPlatform::readSetting(const std::string &name) const
{
    const QString key = toQString(name);
    if (!settings_.contains(key))
        return std::nullopt;
    return settings_.value(key).toString().toStdString();
}

void QtPlatform::writeSetting(const std::string &name, const std::string &value)
{
    settings_.setValue(toQString(name), toQString(value));
}

void showMessageBox(const MessageBoxRequest &request, QWidget *owner)
{
    QMessageBox box(request.icon == BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    toQString(request.caption), toQString(request.text), QMessageBox::Ok, owner);
    if (owner) {
        box.exec();
        return;
    }
    // A box without an owner leaves the program's windows usable while it is
    // open, as a plain system box does.
    box.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    box.raise();
    box.activateWindow();
    loop.exec();
}

// Window images go to the X server over the connection, not through shared
// memory. With shared memory Qt must wait for the server before it paints
// again into a region the server may still be reading, and every frame of an
// animation repaints the region of the frame before: one round trip per frame,
// which on a busy machine stretched the animations by a tenth and more. The
// small images of a frame cost next to nothing to send.
//
// A panel at the dock edge reserves its strip in _NET_WORKAREA, one rectangle
// over the whole desktop. Qt takes it as the monitors' work areas on one
// monitor only, unless told to on several too: the docked window then stands
// beside the panel there as well, rather than under it.
void prepareWindowSystem()
{
    qputenv("QT_XCB_NO_MITSHM", "1");
    if (!qEnvironmentVariableIsSet("QT_RELY_ON_NET_WORKAREA_ATOM"))
        qputenv("QT_RELY_ON_NET_WORKAREA_ATOM", "1");
}

} // namespace platform
