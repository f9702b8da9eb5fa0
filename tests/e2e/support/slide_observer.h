// Watching the main window slide over the screen edge: the band where it
// stands docked is grabbed in a tight loop on a thread of its own while the
// test sets off the slide, and each picture is read back as the width of the
// window that it shows.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

namespace e2e {

enum class DockSide { Right, Left };
enum class Slide { Out, In };

// Records every new picture that a screen area shows, from start() on. A
// picture holds a few rows spread over the area's height, from the top row to
// the bottom one: all of them are read in one go, fast enough to see every
// frame of a slide.
class BandRecorder {
public:
    explicit BandRecorder(const QRect &band);

    // The same rows of a picture of the whole area.
    QImage rowsOf(const QImage &wholeBand) const;
    // Where an area of the screen lies in the band's pictures: its columns,
    // and the run of the band's rows that fall within it.
    QRect placeOf(const QRect &screenArea) const;
    ~BandRecorder();
    BandRecorder(const BandRecorder &) = delete;
    BandRecorder &operator=(const BandRecorder &) = delete;

    void start();
    // Stops once the area has changed and then shown the same picture for
    // stillMs, or after timeoutMs; returns the pictures in order, the one
    // shown at start() first.
    QList<QImage> stopWhenStill(int stillMs, int timeoutMs);

private:
    void record();

    QRect band_;
    QList<int> rows_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<qint64> lastChangeMs_{-1};
    QList<QImage> pictures_;
};

// Unmatched: a picture that shows neither the desktop nor a part of the window.
inline constexpr int Unmatched = -1;

// How many of the window's columns a picture of the band shows at the screen
// edge: 0 when it shows the empty band, Unmatched when it shows something
// else. docked is the window as it stood docked in the band (frame included),
// empty the band without it; known the part of docked that is compared (all
// of it when null).
int visibleWidth(const QImage &picture, const QImage &docked, const QImage &empty, DockSide side, QRect known = {});

// Whether a picture shows the window standing docked while its manager draws
// its frame again: as docked within the client area (where it lies in the
// picture), whatever the frame around it shows. Managers that draw their
// frame only after the X server has cleared it (icewm) show that whenever a
// window above it goes away, the sliding picture too.
bool showsDockedWhileFrameRedrawn(const QImage &picture, const QImage &docked, const QRect &client);

// What a slide showed in the band: the visible width of each picture, one
// per frame seen. The window docked while its manager draws its frame again
// is the window. A picture whose upper rows show one of its neighbours in the
// film and the rest the other is a frame that a compositor drew in bands,
// caught halfway: it is left out. client is the client area's place in the
// pictures. Where the screen shows the frame but the X server has none of its
// pixels (kwin draws its decorations itself under Wayland: the docked picture
// shows black there, and the sliding picture its plain face), only the
// client area is compared.
enum class FrameInSight { Yes, No };
QList<int> filmOf(const QList<QImage> &pictures, const QImage &docked, const QImage &empty, DockSide side,
                  const QRect &client, FrameInSight frame = FrameInSight::Yes);

// Why a film of visible widths is not the slide the window must make: from
// the full width down to 0 (Out) or from 0 up to the full width (In), every
// picture between the ends a whole number of steps from its start, at least
// four of them, none unmatched. Empty when it is.
QString slideProblem(const QList<int> &widths, int fullWidth, int step, Slide slide);

} // namespace e2e
