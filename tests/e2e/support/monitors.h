// The X server's monitors (RandR), changed while a test runs as a player
// changes them: plugged in, unplugged, moved, another made the primary one;
// the work area the window manager leaves, and a panel at a screen edge that
// takes a strip of it.
#pragma once

#include "slide_observer.h"
#include "x11_windows.h"

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace e2e {

struct Monitor {
    QString output; // DUMMY0, XWAYLAND1...
    QRect geometry;
    bool primary = false;
};

// As the X server lists them (xrandr --listmonitors), by output name.
QList<Monitor> monitors();
// "DUMMY0 1280x1024+0+0*, DUMMY1 ...", for failure messages.
QString monitorsText(const QList<Monitor> &listed);

// Lays out the dummy outputs of Xorg (scripts/with-desktop with
// WITH_DESKTOP_MONITORS): the Nth rectangle goes to DUMMYN, a null one
// unplugs it, and every output past the list is off; the one at index
// primary is the primary monitor. Returns once the X server lists that
// layout and the window manager has taken the new size of the screen
// (_NET_DESKTOP_GEOMETRY), laying it out again where the manager put a newly
// connected output elsewhere (mutter does); false when it never held.
bool setMonitors(const QList<QRect> &layout, int primary = 0);

// Under a Wayland session the compositor places its monitors itself, and
// nothing lays them out anew while it runs (xrandr doesn't lay out
// Xwayland's outputs): setMonitors works on Xorg only.
bool monitorsPlacedByCompositor();
// The monitors' geometries, in the order listed.
QList<QRect> geometriesOf(const QList<Monitor> &listed);

// The monitor whose edge on that side lies farthest out: the outer edge,
// where the window docks. Null when there is none.
QRect outerMonitor(const QList<Monitor> &listed, DockSide side);

// The first desktop's _NET_WORKAREA; nothing where the manager sets none
// (kwin with more than one monitor).
std::optional<QRect> workArea();

// Whether any of the program's windows shows on a monitor: its main window
// mapped, or a window of the same X client viewable (the picture that slides,
// say) over a monitor, unless the Wayland compositor shows it fully
// transparent. Empty when none does; otherwise what shows, and where.
QString programShownOn(WindowId mainWindow, const QList<Monitor> &listed);

// A panel along the right edge of the screen, as a desktop's panel stands: a
// dock window reserving a strip (_NET_WM_STRUT_PARTIAL) of the given width
// from the top to the bottom of the monitor at that edge.
class EdgePanel {
public:
    EdgePanel(const QRect &monitor, int width);
    ~EdgePanel();
    EdgePanel(const EdgePanel &) = delete;
    EdgePanel &operator=(const EdgePanel &) = delete;

    bool isShown() const { return window_ != 0; }

private:
    quint32 window_ = 0;
};

} // namespace e2e
