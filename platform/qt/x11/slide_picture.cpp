// The slide's stand-in: a window the manager leaves alone, whose background is
// the picture, so that the X server itself paints every part of it that comes
// onto the screen while the program is busy sliding.
#include "slide_picture.h"

#include "platform/qt/event_wait.h"
#include "connection.h"
#include "screen_redraw.h"
#include "window_state.h"

#include <xcb/shape.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Client images are handed over as Qt's 32-bit RGB, which is the X server's
// own pixel layout on a little-endian true-colour screen of depth 24 or 32.
bool takesQtImagesAsTheyAre(xcb_connection_t *connection)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const xcb_screen_t *screen = x11::screen(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || (screen->root_depth != 24 && screen->root_depth != 32))
        return false;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == screen->root_depth)
            return formats.data->bits_per_pixel == 32 && formats.data->scanline_pad == 32;
    }
    return false;
}

// The window that the manager put around ours: our top-level's ancestor
// just below the root (the window itself where nobody framed it).
xcb_window_t outermostWindow(xcb_connection_t *connection, xcb_window_t window)
{
    for (;;) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree)
            return window;
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        std::free(tree);
        if (parent == root || parent == XCB_NONE)
            return window;
        window = parent;
    }
}

// A compositor short of time may take this long to draw a frame.
constexpr int CompositorFrameTimeoutMs = 300;
// Where its frames can't be watched: a few of a compositor that draws sixty
// a second.
constexpr int CompositorFramesMs = 50;
// Longer than the window-opening animations of the usual compositors.
constexpr int CompositorAnimationMs = 600;
// A window that never becomes active is shown as it is after this long.
constexpr int ActivationTimeoutMs = 1000;
// How often the picture that stays over the window shown again takes up what
// the window has painted since: once a frame of a 60 Hz screen.
constexpr int FollowWindowMs = 16;
// Some managers raise a window shown again above unmanaged ones whatever it
// asks: meanwhile the picture is raised again this often.
constexpr int RaiseAgainMs = 2;
// How far beyond the screen's top left corner the picture waits between slides.
constexpr int ParkedBeyondMargin = 100;

} // namespace

SlidePicture::SlidePicture()
{
    QObject::connect(&overShownWindow_, &QTimer::timeout, &overShownWindow_, [this] {
        raise();
        if (!handedOverFor_.isValid())
            return;
        const qint64 handedOver = handedOverFor_.elapsed();
        const bool settled = (!shownWindow_ || shownWindow_->isActiveWindow())
            && (!composited_ || handedOver >= CompositorAnimationMs);
        if (settled || handedOver >= ActivationTimeoutMs) {
            hide();
            return;
        }
        // The window beneath takes input already: what it paints (a cell
        // pressed) is shown on the picture while the picture stays over it.
        if (shownWindow_ && handedOver >= clientAreaShownAt_ + FollowWindowMs) {
            clientAreaShownAt_ = handedOver;
            putClientArea(shownWindow_);
            xcb_change_window_attributes(connection_, window_, XCB_CW_BACK_PIXMAP, &pixmap_);
            xcb_clear_area(connection_, 0, window_, 0, 0, 0, 0);
            xcb_flush(connection_);
        }
    });
}

SlidePicture::~SlidePicture()
{
    if (!connection_ || x11::connection() != connection_)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_destroy_window(connection_, window_);
    if (pixmap_ != XCB_NONE) {
        xcb_free_pixmap(connection_, pixmap_);
        xcb_free_gc(connection_, gc_);
    }
    xcb_flush(connection_);
}

bool SlidePicture::take(QWidget *window, const QRect &outer, QPoint clientOffset)
{
    hide();
    if (!prepare(window, outer))
        return false;
    if (window->isVisible() || !hasFrame_) {
        // A plain face wherever the frame can't be read, or was never seen.
        const QColor face = window->palette().color(QPalette::Window);
        const uint32_t colour = face.rgb() & 0xffffffu;
        xcb_change_gc(connection_, gc_, XCB_GC_FOREGROUND, &colour);
        const xcb_rectangle_t all{0, 0, static_cast<uint16_t>(width_), static_cast<uint16_t>(height_)};
        xcb_poly_fill_rectangle(connection_, pixmap_, gc_, 1, &all);
    }
    clientArea_ = QRect(clientOffset, window->size() * ratio_);
    if (window->isVisible()) {
        copyFrameFromScreen(window, outer);
        hasFrame_ = true;
    }
    putClientArea(window);

    // A background pixmap may be copied when it is set: set it anew, now
    // that the picture is complete. A compositor keeps the contents of the
    // parked window as they are painted now.
    xcb_change_window_attributes(connection_, window_, XCB_CW_BACK_PIXMAP, &pixmap_);
    xcb_clear_area(connection_, 0, window_, 0, 0, 0, 0);
    xcb_flush(connection_);
    return true;
}

// The stand-in window is made once and stays mapped, parked beyond the
// screen between slides: some compositors paint a newly mapped window only
// after a delay of their own, which would lose a slide's first frames.
void SlidePicture::standBy()
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || connection == connection_)
        return;
    connection_ = connection;
    width_ = height_ = 0;
    shown_ = false;
    hasFrame_ = false;
    pixmap_ = XCB_NONE;

    xcb_screen_t *screen = x11::screen(connection_);
    gc_ = XCB_NONE;
    window_ = xcb_generate_id(connection_);
    // Value order follows the mask bits: override redirect, events.
    const uint32_t values[] = {1, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, -ParkedBeyondMargin,
                      -ParkedBeyondMargin, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    stopTakingButtons();
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// Makes the pixmap and its drawing context once per size.
bool SlidePicture::prepare(QWidget *window, const QRect &outer)
{
    standBy();
    if (!connection_ || !window || !takesQtImagesAsTheyAre(connection_) || outer.isEmpty())
        return false;
    ratio_ = window->devicePixelRatio();
    const int width = outer.width();
    const int height = outer.height();
    if (width == width_ && height == height_)
        return true;

    if (pixmap_ != XCB_NONE) {
        xcb_free_pixmap(connection_, pixmap_);
        xcb_free_gc(connection_, gc_);
    }
    width_ = width;
    height_ = height;
    hasFrame_ = false;

    xcb_screen_t *screen = x11::screen(connection_);
    pixmap_ = xcb_generate_id(connection_);
    xcb_create_pixmap(connection_, screen->root_depth, pixmap_, screen->root, static_cast<uint16_t>(width_),
                      static_cast<uint16_t>(height_));

    gc_ = xcb_generate_id(connection_);
    const uint32_t noExposures = 0;
    xcb_create_gc(connection_, gc_, pixmap_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);

    // Mapped anew at its new size: metacity's compositor went on drawing a
    // window resized while mapped at its old size, and so drew no picture.
    xcb_unmap_window(connection_, window_);
    park();
    xcb_map_window(connection_, window_);
    return true;
}

// The frame as the screen shows it, borders that the manager draws as X
// window borders included: read from the root window, around the client
// area, which the window paints itself (reading it too took longer than all
// the pauses of a fast slide). What other windows stacked above the frame
// cover on the screen (a notification, a tooltip) is not the program's: a
// compositor keeps the frame's own pixels, read from the manager's frame
// window; without one they are nowhere, and the picture keeps its plain
// face there. Where the root shows nothing (rootless XWayland) the whole
// frame is read from the frame window. That window may be deeper than the
// screen (with an alpha channel for shadows): pixels are read and written
// rather than copied, which needs the same depth. Only what lies on the
// screen can be read.
void SlidePicture::copyFrameFromScreen(QWidget *window, const QRect &outer)
{
    frame_ = outermostWindow(connection_, static_cast<xcb_window_t>(window->winId()));
    const xcb_screen_t *screen = x11::screen(connection_);
    const QRect wanted(outer.topLeft(), QSize(width_, height_));
    const QRegion frameOnScreen = QRegion(wanted & QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels))
                                      .subtracted(clientArea_.translated(wanted.topLeft()));
    if (frameOnScreen.isEmpty())
        return;
    const QRegion covered = frameOnScreen & coveredFromAbove(wanted);
    if (!readPixels(screen->root, frameOnScreen.subtracted(covered), -wanted.topLeft())) {
        readFromFrameWindow(frameOnScreen, wanted.topLeft());
        return;
    }
    if (!covered.isEmpty() && composited())
        readFromFrameWindow(covered, wanted.topLeft());
}

// What the windows stacked above the frame cover of this area of the screen.
// The root's children come bottom to top; windows that draw nothing, or
// aren't mapped, cover nothing.
QRegion SlidePicture::coveredFromAbove(const QRect &area) const
{
    QRegion covered;
    xcb_query_tree_reply_t *tree =
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, x11::screen(connection_)->root), nullptr);
    if (!tree)
        return covered;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    const xcb_window_t *frame = std::find(children, children + count, frame_);
    std::vector<std::pair<xcb_get_window_attributes_cookie_t, xcb_get_geometry_cookie_t>> above;
    for (const xcb_window_t *child = frame == children + count ? frame : frame + 1; child != children + count; ++child) {
        if (*child != window_)
            above.emplace_back(xcb_get_window_attributes(connection_, *child), xcb_get_geometry(connection_, *child));
    }
    std::free(tree);
    for (const auto &[attributesAsked, geometryAsked] : above) {
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(connection_, attributesAsked, nullptr);
        xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(connection_, geometryAsked, nullptr);
        if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE
            && attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT) {
            const int border = 2 * geometry->border_width;
            covered += area & QRect(geometry->x, geometry->y, geometry->width + border, geometry->height + border);
        }
        std::free(attributes);
        std::free(geometry);
    }
    return covered;
}

// Reads this region of the screen (device pixels) from the manager's frame
// window, where it lies within it, into the picture whose top left corner
// stands at pictureAt.
void SlidePicture::readFromFrameWindow(const QRegion &region, QPoint pictureAt)
{
    const std::optional<Point> frameAt = x11::rootPosition(connection_, frame_);
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, frame_), nullptr);
    if (!frameAt || !geometry) {
        std::free(geometry);
        return;
    }
    const QPoint frameOrigin(frameAt->x, frameAt->y);
    const QRegion readable = region & QRect(frameOrigin, QSize(geometry->width, geometry->height));
    std::free(geometry);
    if (!readable.isEmpty())
        readPixels(frame_, readable.translated(-frameOrigin), frameOrigin - pictureAt);
}

// Copies the rectangles of a region of a drawable of 32 bits per pixel into
// the picture, each moved by the offset; false when one can't be read. All
// of them are asked for before the first answer is read: one round trip to
// the X server instead of one for each.
bool SlidePicture::readPixels(xcb_drawable_t drawable, const QRegion &region, QPoint offset)
{
    std::vector<xcb_get_image_cookie_t> requests;
    for (const QRect &area : region) {
        requests.push_back(xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable,
                                         static_cast<int16_t>(area.x()), static_cast<int16_t>(area.y()),
                                         static_cast<uint16_t>(area.width()), static_cast<uint16_t>(area.height()),
                                         ~0u));
    }
    bool read = true;
    auto request = requests.begin();
    for (const QRect &area : region) {
        xcb_get_image_reply_t *image = xcb_get_image_reply(connection_, *request++, nullptr);
        const auto stride = static_cast<uint32_t>(area.width()) * 4;
        const bool whole = image && (image->depth == 24 || image->depth == 32)
            && static_cast<uint32_t>(xcb_get_image_data_length(image)) >= stride * static_cast<uint32_t>(area.height());
        if (whole && read)
            putPixels(xcb_get_image_data(image), stride, area.height(), area.topLeft() + offset);
        read = read && whole;
        std::free(image);
    }
    return read;
}

namespace {

// The client area as the window paints it, which is right even where another
// window covers it on the screen, or when it is hidden. A shown window has it
// in its backing store once what is pending is painted, which is cheaper
// than painting it all again.
QImage clientAreaImage(QWidget *window)
{
    if (window->isVisible()) {
        QEvent paintPending(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &paintPending);
        QBackingStore *store = window->backingStore();
        const QPaintDevice *device = store ? store->paintDevice() : nullptr;
        if (device && device->devType() == QInternal::Image) {
            const auto *image = static_cast<const QImage *>(device);
            if (image->size() == window->size() * window->devicePixelRatio())
                return image->convertToFormat(QImage::Format_RGB32);
        }
    }
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void SlidePicture::putClientArea(QWidget *window)
{
    const QImage client = clientAreaImage(window);
    putPixels(client.constBits(), static_cast<uint32_t>(client.bytesPerLine()), client.height(),
              clientArea_.topLeft());
}

void SlidePicture::lendClientArea(QWidget *window)
{
    if (pixmap_ == XCB_NONE || clientArea_.isEmpty())
        return;
    xcb_screen_t *screen = x11::screen(connection_);
    lentClientArea_ = xcb_generate_id(connection_);
    xcb_create_pixmap(connection_, screen->root_depth, lentClientArea_, screen->root,
                      static_cast<uint16_t>(clientArea_.width()), static_cast<uint16_t>(clientArea_.height()));
    xcb_copy_area(connection_, pixmap_, lentClientArea_, gc_, static_cast<int16_t>(clientArea_.x()),
                  static_cast<int16_t>(clientArea_.y()), 0, 0, static_cast<uint16_t>(clientArea_.width()),
                  static_cast<uint16_t>(clientArea_.height()));
    xcb_change_window_attributes(connection_, static_cast<xcb_window_t>(window->winId()), XCB_CW_BACK_PIXMAP,
                                 &lentClientArea_);
    xcb_flush(connection_);
}

// The window paints every exposure itself, as before: the server leaves its
// pixels alone.
void SlidePicture::takeBackClientArea(QWidget *window)
{
    if (lentClientArea_ == XCB_NONE)
        return;
    const uint32_t none = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(connection_, static_cast<xcb_window_t>(window->winId()), XCB_CW_BACK_PIXMAP, &none);
    xcb_free_pixmap(connection_, lentClientArea_);
    lentClientArea_ = XCB_NONE;
    xcb_flush(connection_);
}

// Rows of 32-bit pixels into the picture at this place; the picture clips
// what lies beyond it. One request may carry only so many bytes: the rows go
// in bands.
void SlidePicture::putPixels(const uint8_t *pixels, uint32_t stride, int rows, QPoint at)
{
    const uint8_t depth = x11::screen(connection_)->root_depth;
    const uint32_t requestBytes = xcb_get_maximum_request_length(connection_) * 4;
    const int bandRows = std::max<int>(1, static_cast<int>((requestBytes - 64) / stride));
    for (int row = 0; row < rows; row += bandRows) {
        const int band = std::min(bandRows, rows - row);
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap_, gc_, static_cast<uint16_t>(stride / 4),
                      static_cast<uint16_t>(band), static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y() + row), 0,
                      depth, stride * static_cast<uint32_t>(band), pixels + static_cast<std::size_t>(row) * stride);
    }
}

bool SlidePicture::composited() const
{
    return connection_ && x11::compositor(connection_) != x11::Compositor::None;
}

bool SlidePicture::frameOnScreen() const
{
    if (!connection_ || frame_ == XCB_NONE)
        return false;
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, frame_), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return viewable;
}

void SlidePicture::moveTo(QPoint outerTopLeft)
{
    if (pixmap_ == XCB_NONE)
        return;
    // Negative places go as two's complement.
    const uint32_t position[] = {static_cast<uint32_t>(outerTopLeft.x()), static_cast<uint32_t>(outerTopLeft.y())};
    xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
    if (!shown_) {
        shown_ = true;
        raise();
        // Painted again where it now stands: a compositor that missed the
        // picture while it waited beyond the screen takes it up from here.
        xcb_clear_area(connection_, 0, window_, 0, 0, 0, 0);
    }
    xcb_flush(connection_);
}

void SlidePicture::coverWindow(QPoint outerTopLeft)
{
    coverCompositor_ = connection_ ? x11::compositor(connection_) : x11::Compositor::None;
    const QRect area(outerTopLeft, QSize(width_, height_));
    coverDrawn_ = std::make_unique<ScreenRedrawWatch>(coverCompositor_ == x11::Compositor::XManager ? area : QRect());
    coverDrawnAgain_ = false;
    coveredFor_.start();
    moveTo(outerTopLeft);
}

// The first frame seen drawn after the picture went up may be one that the
// compositor had begun before it learnt of the picture (mutter 48 does so):
// the picture is painted again, and the frame that shows that is the one
// that counts, as the compositor began it after the one before. Without a
// way to watch the compositor draw, a few of its frames are waited for.
bool SlidePicture::windowCovered()
{
    if (coverCompositor_ == x11::Compositor::None)
        return true;
    if (!coverDrawn_ || !coverDrawn_->watching())
        return coveredFor_.elapsed() >= CompositorFramesMs;
    if (coveredFor_.elapsed() >= CompositorFrameTimeoutMs)
        return true;
    if (!coverDrawn_->areaDrawn())
        return false;
    if (coverDrawnAgain_)
        return true;
    coverDrawnAgain_ = true;
    coverDrawn_->startOverAfter(xcb_clear_area(connection_, 0, window_, 0, 0, 0, 0));
    xcb_flush(connection_);
    return false;
}

void SlidePicture::waitUntilWindowCovered()
{
    processEventsUntil([this] { return windowCovered(); }, CompositorFrameTimeoutMs);
    coverDrawn_.reset();
}

void SlidePicture::raise()
{
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(connection_);
}

// Managers raise a window they map above all others, unmanaged ones too: the
// picture is raised again until it leaves. The window itself takes its
// place in the stack as any window shown by the player does, above the
// others, where the clicks that pass through the picture reach it.
void SlidePicture::stayAbove(QWidget *window)
{
    if (!shown_)
        return;
    shownWindow_ = window;
    handedOverFor_.invalidate();
    overShownWindow_.start(RaiseAgainMs);
}

void SlidePicture::takeButtons(std::function<void(const PictureButton &)> handOn)
{
    if (!connection_)
        return;
    handButtonsOn_ = std::move(handOn);
    xcb_shape_mask(connection_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, window_, 0, 0, XCB_NONE);
    xcb_flush(connection_);
}

// The picture takes no input: a click goes to whatever lies beneath it.
void SlidePicture::stopTakingButtons()
{
    if (!connection_)
        return;
    xcb_shape_rectangles(connection_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window_, 0, 0,
                         0, nullptr);
    xcb_flush(connection_);
}

bool SlidePicture::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || window_ == XCB_NONE)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_BUTTON_PRESS && type != XCB_BUTTON_RELEASE)
        return false;
    // Presses and releases share one layout.
    const auto *button = reinterpret_cast<const xcb_button_press_event_t *>(event);
    if (button->event != window_)
        return false;
    if (handButtonsOn_)
        handButtonsOn_({type == XCB_BUTTON_PRESS, button->detail, {button->root_x, button->root_y}});
    return true;
}

void SlidePicture::hideOverShownWindow()
{
    if (!shown_)
        return;
    composited_ = composited();
    handedOverFor_.start();
    clientAreaShownAt_ = 0;
}

void SlidePicture::hide()
{
    overShownWindow_.stop();
    shownWindow_.clear();
    if (!shown_)
        return;
    park();
    xcb_flush(connection_);
    shown_ = false;
}

// Above and left of the screen, whose top left corner is the root's origin.
// Placed and sized in one step: a window grown where it stood would cover a
// corner of the screen for a moment.
void SlidePicture::park()
{
    const int32_t parked[] = {-width_ - ParkedBeyondMargin, -height_ - ParkedBeyondMargin, width_, height_};
    xcb_configure_window(connection_, window_,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         parked);
}

} // namespace platform
