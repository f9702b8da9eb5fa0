// A 24-bit screen comes back as 32-bit pixels, blue first, which is QImage's
// RGB32. Where the server won't read its root window, the screen is put
// together from the top-level windows instead.
#include "screen_grab.h"

#include "xcb_display.h"
#include "tests/support/xcb_reply.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>

namespace e2e {

namespace {

constexpr int PollGapMs = 5;

std::atomic<bool> rootReadable{true};

xcb_get_image_cookie_t askImage(xcb_drawable_t drawable, const QRect &area)
{
    return xcb_get_image(xcbDisplay().connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, area.x(), area.y(),
                         area.width(), area.height(), ~0u);
}

// The pixels asked for, null when the server refused.
QImage imageFrom(xcb_get_image_cookie_t cookie, const QRect &area)
{
    const XcbDisplay display = xcbDisplay();
    // An error fetched with the reply stays out of the connection's event queue.
    xcb_generic_error_t *error = nullptr;
    const auto reply = testsupport::owned(xcb_get_image_reply(display.connection, cookie, &error));
    std::free(error);
    const int bytes = area.width() * area.height() * 4;
    if (!reply || (reply->depth != 24 && reply->depth != 32) || xcb_get_image_data_length(reply.get()) != bytes)
        return {};
    QImage pixels = QImage(xcb_get_image_data(reply.get()), area.width(), area.height(), area.width() * 4,
                           QImage::Format_RGB32)
                        .copy();
    // The server leaves the fourth byte undefined; QImage wants it opaque.
    for (int y = 0; y < pixels.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            line[x] |= 0xff000000u;
    }
    return pixels;
}

// The pixels of an area of a drawable, in the drawable's own coordinates;
// null when the server refuses.
QImage imageOf(xcb_drawable_t drawable, const QRect &area)
{
    return imageFrom(askImage(drawable, area), area);
}

// A rootless X server (Xwayland) has no picture of its root window: the
// compositor shows each top-level window's own pixels. Painting those bottom
// up over black gives what the screen shows of the X11 windows, but for
// those the compositor shows without opacity.
QImage composedFromTopLevels(const QRect &area)
{
    QImage composed(area.size(), QImage::Format_RGB32);
    composed.fill(Qt::black);
    QPainter painter(&composed);
    for (const TopLevel &top : viewableTopLevels()) {
        const QRect part = top.rect.intersected(area);
        if (part.isEmpty() || withoutOpacity(top.window))
            continue;
        const QImage pixels = imageOf(top.window, part.translated(-top.rect.topLeft()));
        if (!pixels.isNull())
            painter.drawImage(part.topLeft() - area.topLeft(), pixels);
    }
    return composed;
}

} // namespace

Screenshot grabScreen(const QRect &area)
{
    const XcbDisplay display = xcbDisplay();
    if (!display.screen)
        return {};
    const QRect whole(0, 0, display.screen->width_in_pixels, display.screen->height_in_pixels);
    const QRect wanted = area.isNull() ? whole : area;
    if (!whole.contains(wanted))
        return {};
    if (rootReadable) {
        if (QImage pixels = imageOf(display.screen->root, wanted); !pixels.isNull())
            return Screenshot{pixels, wanted.topLeft()};
        rootReadable = false;
    }
    return Screenshot{composedFromTopLevels(wanted), wanted.topLeft()};
}

QImage grabScreenRows(int left, int width, const QList<int> &rows)
{
    QImage picked(width, int(rows.size()), QImage::Format_RGB32);
    if (rootReadable) {
        // Asked while the server serves no other client, the rows show one
        // and the same moment: a frame drawn in between would tear the picture.
        const xcb_window_t root = xcbDisplay().screen ? xcbDisplay().screen->root : 0;
        QList<xcb_get_image_cookie_t> cookies;
        xcb_grab_server(xcbDisplay().connection);
        for (const int y : rows)
            cookies << askImage(root, QRect(left, y, width, 1));
        xcb_ungrab_server(xcbDisplay().connection);
        bool complete = root != 0;
        for (int i = 0; i < rows.size(); ++i) {
            const QImage row = imageFrom(cookies[i], QRect(left, rows[i], width, 1));
            complete = complete && !row.isNull();
            if (complete)
                std::copy_n(row.constScanLine(0), width * 4, picked.scanLine(i));
        }
        if (complete)
            return picked;
    }
    const Screenshot band = grabScreen(QRect(left, rows.first(), width, rows.last() - rows.first() + 1));
    if (band.isNull())
        return {};
    for (int i = 0; i < rows.size(); ++i)
        std::copy_n(band.image.constScanLine(rows[i] - rows.first()), width * 4, picked.scanLine(i));
    return picked;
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
