// The reveal strip as an X window that takes no part in what the screen shows.
#include "reveal_zone.h"

#include "connection.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>

namespace platform {

namespace {

// Under XWayland the strip must be a window with pixels, or the X server gives
// it no surface and the compositor never sends it the pointer: it is drawn in
// pixels that the compositor shows as fully transparent. On an X server of
// its own the strip takes input only and is never drawn, whether or not a
// compositing manager runs or starts later: a window without a background,
// drawn by no compositor, would show whatever lay beneath it when it was
// mapped over whatever lies there now.
xcb_visualid_t transparentVisual(xcb_connection_t *connection, xcb_screen_t *screen)
{
    if (x11::compositor(connection) != x11::Compositor::Wayland)
        return XCB_NONE;
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths)) {
        if (depths.data->depth != 32)
            continue;
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
            if (visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR)
                return visuals.data->visual_id;
        }
    }
    return XCB_NONE;
}

bool isPointerEvent(const xcb_generic_event_t *event, xcb_window_t window)
{
    switch (event->response_type & 0x7f) {
    case XCB_ENTER_NOTIFY:
        return reinterpret_cast<const xcb_enter_notify_event_t *>(event)->event == window;
    case XCB_MOTION_NOTIFY:
        return reinterpret_cast<const xcb_motion_notify_event_t *>(event)->event == window;
    default:
        return false;
    }
}

} // namespace

RevealZoneWatch::~RevealZoneWatch()
{
    if (!connection_ || x11::connection() != connection_)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_destroy_window(connection_, window_);
    if (colormap_ != XCB_NONE)
        xcb_free_colormap(connection_, colormap_);
    xcb_flush(connection_);
}

void RevealZoneWatch::create()
{
    xcb_screen_t *screen = x11::screen(connection_);
    window_ = xcb_generate_id(connection_);
    const uint32_t events = XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_POINTER_MOTION;
    if (const xcb_visualid_t visual = transparentVisual(connection_, screen); visual != XCB_NONE) {
        colormap_ = xcb_generate_id(connection_);
        xcb_create_colormap(connection_, XCB_COLORMAP_ALLOC_NONE, colormap_, screen->root, visual);
        // Value order follows the mask bits: back pixel, border pixel, override, events, colormap.
        const uint32_t values[] = {0, 0, 1, events, colormap_};
        xcb_create_window(connection_, 32, window_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK
                              | XCB_CW_COLORMAP,
                          values);
    } else {
        const uint32_t values[] = {1, events};
        xcb_create_window(connection_, 0, window_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void RevealZoneWatch::watch(const std::optional<QRect> &zone)
{
    if (!connection_) {
        connection_ = x11::connection();
        if (!connection_)
            return;
        create();
    }
    if (!zone) {
        xcb_unmap_window(connection_, window_);
        xcb_flush(connection_);
        return;
    }
    const uint32_t geometry[] = {static_cast<uint32_t>(zone->left()), static_cast<uint32_t>(zone->top()),
                                 static_cast<uint32_t>(qMax(1, zone->width())),
                                 static_cast<uint32_t>(qMax(1, zone->height())), XCB_STACK_MODE_ABOVE};
    xcb_configure_window(connection_, window_,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                             | XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE,
                         geometry);
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
}

bool RevealZoneWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || window_ == XCB_NONE)
        return false;
    if (isPointerEvent(static_cast<const xcb_generic_event_t *>(message), window_) && touched_) {
        // Not from inside the event filter: the handler may run a whole slide.
        QTimer::singleShot(0, &context_, [this] {
            if (touched_)
                touched_();
        });
    }
    return false;
}

} // namespace platform
