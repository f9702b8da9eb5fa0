// Pictures are compared with a little tolerance (a compositor may round
// colours) and a pixel in a hundred may differ; a picture that repeats the
// previous one is not kept, so a film holds one picture per frame seen.
#include "slide_observer.h"

#include "screen_grab.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cstdlib>

namespace e2e {

namespace {

constexpr int ColourTolerance = 16;
constexpr int DifferingPerHundred = 1;
constexpr int MinimumFramesBetween = 4;
// A gap between grabs, so that the program and the server keep running.
constexpr int GrabGapUs = 200;
constexpr int MaxPictures = 5000;
constexpr int RowsPerPicture = 24;

bool samePixel(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= ColourTolerance && std::abs(qGreen(a) - qGreen(b)) <= ColourTolerance
           && std::abs(qBlue(a) - qBlue(b)) <= ColourTolerance;
}

// Whether count columns of one picture, from x = fromA, look like count
// columns of the other, from x = fromB, over rows [firstRow, endRow).
bool sameColumns(const QImage &a, int fromA, const QImage &b, int fromB, int count, int firstRow, int endRow)
{
    const int allowed = count * (endRow - firstRow) * DifferingPerHundred / 100;
    int differing = 0;
    for (int y = firstRow; y < endRow; ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y)) + fromA;
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y)) + fromB;
        for (int x = 0; x < count; ++x) {
            if (!samePixel(lineA[x], lineB[x]) && ++differing > allowed)
                return false;
        }
    }
    return true;
}

// Whether rows [firstRow, endRow) of a picture of the band show `shown` of the
// window's columns at the screen edge: the empty band when 0. On the right
// edge the window's left columns stand at the band's right end; on the left
// edge its right columns stand at the band's left end. Only the docked
// picture's known pixels are compared, and at least one must be.
bool showsWidth(const QImage &picture, int shown, const QImage &docked, const QImage &empty, DockSide side,
                int firstRow, int endRow, const QRect &known)
{
    const int full = docked.width();
    if (shown == 0)
        return sameColumns(picture, 0, empty, 0, full, firstRow, endRow);
    // The docked picture's columns in sight, and where they stand in this one.
    const int firstShown = side == DockSide::Right ? 0 : full - shown;
    const QRect compared = QRect(firstShown, firstRow, shown, endRow - firstRow) & known;
    if (compared.isEmpty())
        return false;
    const int offset = side == DockSide::Right ? full - shown : shown - full;
    return sameColumns(picture, compared.left() + offset, docked, compared.left(), compared.width(), compared.top(),
                       compared.bottom() + 1);
}

// Whether a picture's upper rows show one width and the rest another: a
// compositor that draws a frame in bands (xfwm4 does), caught halfway.
bool tornBetween(const QImage &picture, int upper, int lower, const QImage &docked, const QImage &empty,
                 DockSide side, const QRect &known)
{
    for (int split = 1; split < picture.height(); ++split) {
        if (showsWidth(picture, upper, docked, empty, side, 0, split, known)
            && showsWidth(picture, lower, docked, empty, side, split, picture.height(), known))
            return true;
    }
    return false;
}

QString filmText(const QList<int> &widths)
{
    QStringList shown;
    for (const int width : widths)
        shown << (width == Unmatched ? QStringLiteral("?") : QString::number(width));
    return shown.join(u' ');
}

qint64 nowMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

} // namespace

BandRecorder::BandRecorder(const QRect &band) : band_(band)
{
    for (int i = 0; i < RowsPerPicture; ++i)
        rows_ << band.top() + i * (band.height() - 1) / (RowsPerPicture - 1);
}

QImage BandRecorder::rowsOf(const QImage &wholeBand) const
{
    QImage picked(wholeBand.width(), int(rows_.size()), QImage::Format_RGB32);
    for (int i = 0; i < rows_.size(); ++i)
        std::copy_n(wholeBand.constScanLine(rows_[i] - band_.top()), wholeBand.width() * 4, picked.scanLine(i));
    return picked;
}

QRect BandRecorder::placeOf(const QRect &screenArea) const
{
    const auto first = std::lower_bound(rows_.cbegin(), rows_.cend(), screenArea.top());
    const auto end = std::upper_bound(rows_.cbegin(), rows_.cend(), screenArea.bottom());
    return {screenArea.left() - band_.left(), int(first - rows_.cbegin()), screenArea.width(), int(end - first)};
}

BandRecorder::~BandRecorder()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

void BandRecorder::start()
{
    pictures_ << grabScreenRows(band_.left(), band_.width(), rows_);
    lastChangeMs_ = -1;
    thread_ = std::thread([this] { record(); });
}

void BandRecorder::record()
{
    while (!stop_ && pictures_.size() < MaxPictures) {
        const QImage picture = grabScreenRows(band_.left(), band_.width(), rows_);
        if (!picture.isNull() && picture != pictures_.last()) {
            pictures_ << picture;
            lastChangeMs_ = nowMs();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(GrabGapUs));
    }
}

QList<QImage> BandRecorder::stopWhenStill(int stillMs, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        const qint64 changed = lastChangeMs_;
        if (changed >= 0 && nowMs() - changed >= stillMs)
            break;
        QThread::msleep(10);
    }
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    return pictures_;
}

int visibleWidth(const QImage &picture, const QImage &docked, const QImage &empty, DockSide side, QRect known)
{
    const int full = docked.width();
    if (picture.size() != docked.size() || empty.size() != docked.size())
        return Unmatched;
    if (known.isNull())
        known = docked.rect();
    // The empty band first, then the widest part of the window that fits.
    if (showsWidth(picture, 0, docked, empty, side, 0, picture.height(), known))
        return 0;
    for (int shown = full; shown > 0; --shown) {
        if (showsWidth(picture, shown, docked, empty, side, 0, picture.height(), known))
            return shown;
    }
    return Unmatched;
}

bool showsDockedWhileFrameRedrawn(const QImage &picture, const QImage &docked, const QRect &client)
{
    const QRect inside = client & docked.rect();
    return picture.size() == docked.size() && !inside.isEmpty()
           && sameColumns(picture, inside.left(), docked, inside.left(), inside.width(), inside.top(),
                          inside.bottom() + 1);
}

QString slideProblem(const QList<int> &film, int fullWidth, int step, Slide slide)
{
    QList<int> widths;
    for (const int width : film) {
        if (widths.isEmpty() || widths.last() != width)
            widths << width;
    }
    const QString seen = QStringLiteral(" (widths seen: %1; step %2)").arg(filmText(widths)).arg(step);
    if (widths.contains(Unmatched))
        return QStringLiteral("a picture showed something other than the window or the desktop") + seen;
    const int from = slide == Slide::Out ? fullWidth : 0;
    const int to = slide == Slide::Out ? 0 : fullWidth;
    if (widths.first() != from || widths.last() != to)
        return QStringLiteral("the slide did not go from %1 to %2 columns").arg(from).arg(to) + seen;
    int between = 0;
    for (int i = 1; i + 1 < widths.size(); ++i) {
        const int travelled = std::abs(widths[i] - from);
        const bool onward = slide == Slide::Out ? widths[i] < widths[i - 1] : widths[i] > widths[i - 1];
        if (!onward || travelled % step != 0)
            return QStringLiteral("a frame stood off the slide's steps: %1 columns").arg(widths[i]) + seen;
        ++between;
    }
    if (between < MinimumFramesBetween)
        return QStringLiteral("only %1 frames between the ends").arg(between) + seen;
    return {};
}

QList<int> filmOf(const QList<QImage> &pictures, const QImage &docked, const QImage &empty, DockSide side,
                  const QRect &client, FrameInSight frame)
{
    const QRect known = frame == FrameInSight::Yes ? docked.rect() : client & docked.rect();
    QList<int> widths;
    for (const QImage &picture : pictures) {
        widths << (showsDockedWhileFrameRedrawn(picture, docked, client)
                       ? docked.width()
                       : visibleWidth(picture, docked, empty, side, known));
    }
    QList<int> film;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const bool betweenTwoSeen = widths[i] == Unmatched && i > 0 && i + 1 < widths.size()
                                    && widths[i - 1] != Unmatched && widths[i + 1] != Unmatched;
        if (betweenTwoSeen
            && (tornBetween(pictures[i], widths[i - 1], widths[i + 1], docked, empty, side, known)
                || tornBetween(pictures[i], widths[i + 1], widths[i - 1], docked, empty, side, known)))
            continue;
        film << widths[i];
    }
    return film;
}

} // namespace e2e
