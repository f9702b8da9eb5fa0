// Screenshots of the real screen, addressed in screen
// pixels, and waits for the screen to change or to come to rest.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace e2e {

// One shot of an area of the screen; pixels are addressed in screen coordinates.
struct Screenshot {
    QImage image;
    QPoint origin; // screen position of the image's top-left pixel

    bool isNull() const { return image.isNull(); }
    QRect area() const { return QRect(origin, image.size()); }
    QRgb pixelAt(QPoint screenPosition) const { return image.pixel(screenPosition - origin); }
    // The part of the shot inside a screen rectangle.
    QImage crop(const QRect &screenArea) const { return image.copy(screenArea.translated(-origin)); }
};

// Pixels that differ from the image's most frequent colour, its background:
// 0 for a blank area, more where there is text or a drawing.
int inkPixels(const QImage &image);

// The whole screen, or only this area of it; a null shot when it can't be read.
Screenshot captureScreen(const QRect &area = QRect());

// Shoots the area until it shows the same pixels for at least stillMs, and
// returns that shot; a null shot when it is still changing after timeoutMs.
Screenshot waitUntilStill(const QRect &area, int stillMs = 700, int timeoutMs = 20000);

// Shoots the area again until it differs from an earlier shot of it, and
// returns the new shot; a null shot when nothing changed within timeoutMs.
Screenshot waitUntilChanged(const Screenshot &before, int timeoutMs = 5000);

} // namespace e2e
