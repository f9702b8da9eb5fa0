// Shots come from import as PNG on its standard output; an animation frame
// lasts a few milliseconds, far shorter than one shot takes.
#include "screenshot.h"

#include "tools.h"

#include <QElapsedTimer>
#include <QHash>

#include <algorithm>

namespace e2e {

int inkPixels(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    int background = 0;
    for (const int count : std::as_const(counts))
        background = std::max(background, count);
    return image.width() * image.height() - background;
}

Screenshot captureScreen(const QRect &area)
{
    QStringList arguments{QStringLiteral("-window"), QStringLiteral("root")};
    if (!area.isNull()) {
        arguments << QStringLiteral("-crop")
                  << QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y())
                  << QStringLiteral("+repage");
    }
    arguments << QStringLiteral("png:-");
    const ToolResult shot = runTool(QStringLiteral("import"), arguments);
    Screenshot result;
    if (!shot.ok || !result.image.loadFromData(shot.output, "PNG"))
        return {};
    result.image = result.image.convertToFormat(QImage::Format_RGB32);
    result.origin = area.isNull() ? QPoint(0, 0) : area.topLeft();
    return result;
}

Screenshot waitUntilStill(const QRect &area, int stillMs, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    Screenshot last = captureScreen(area);
    QElapsedTimer still;
    still.start();
    while (waited.elapsed() < timeoutMs) {
        const Screenshot next = captureScreen(area);
        if (next.isNull())
            return {};
        if (next.image != last.image) {
            last = next;
            still.restart();
        } else if (still.elapsed() >= stillMs) {
            return last;
        }
    }
    return {};
}

Screenshot waitUntilChanged(const Screenshot &before, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        const Screenshot next = captureScreen(before.area());
        if (next.isNull())
            return {};
        if (next.image != before.image)
            return next;
    }
    return {};
}

} // namespace e2e
