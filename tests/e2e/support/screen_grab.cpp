// One xcb connection for the whole test, opened on first use. A 24-bit
// screen comes back as 32-bit pixels, blue first, which is QImage's RGB32.
#include "screen_grab.h"

#include <QElapsedTimer>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace e2e {

namespace {

constexpr int PollGapMs = 5;

struct Display {
    xcb_connection_t *connection = nullptr;
    xcb_screen_t *screen = nullptr;
};

Display display()
{
    static const Display opened = [] {
        Display result;
        int screenNumber = 0;
        result.connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(result.connection))
            return result;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(result.connection));
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        result.screen = screens.rem ? screens.data : nullptr;
        return result;
    }();
    return opened;
}

} // namespace

Screenshot grabScreen(const QRect &area)
{
    const Display shown = display();
    if (!shown.screen)
        return {};
    const QRect whole(0, 0, shown.screen->width_in_pixels, shown.screen->height_in_pixels);
    const QRect wanted = area.isNull() ? whole : area;
    if (!whole.contains(wanted))
        return {};
    const xcb_get_image_cookie_t cookie
        = xcb_get_image(shown.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, shown.screen->root, wanted.x(), wanted.y(),
                        wanted.width(), wanted.height(), ~0u);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(shown.connection, cookie, nullptr), &std::free);
    const int bytes = wanted.width() * wanted.height() * 4;
    if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) != bytes)
        return {};
    const QImage pixels(xcb_get_image_data(reply.get()), wanted.width(), wanted.height(), wanted.width() * 4,
                        QImage::Format_RGB32);
    // The server leaves the fourth byte undefined; QImage wants it opaque.
    Screenshot shot{pixels.copy(), wanted.topLeft()};
    for (int y = 0; y < shot.image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(shot.image.scanLine(y));
        for (int x = 0; x < shot.image.width(); ++x)
            line[x] |= 0xff000000u;
    }
    return shot;
}

Screenshot grabUntil(const QRect &area, const std::function<bool(const Screenshot &)> &test, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    do {
        const Screenshot shot = grabScreen(area);
        if (shot.isNull())
            return {};
        if (test(shot))
            return shot;
        QThread::msleep(PollGapMs);
    } while (waited.elapsed() < timeoutMs);
    return {};
}

Screenshot grabUntilStill(const QRect &area, int stillMs, int timeoutMs)
{
    Screenshot last;
    QElapsedTimer still;
    return grabUntil(
        area,
        [&](const Screenshot &shot) {
            if (last.isNull() || shot.image != last.image) {
                last = shot;
                still.start();
                return false;
            }
            return still.elapsed() >= stillMs;
        },
        timeoutMs);
}

} // namespace e2e
