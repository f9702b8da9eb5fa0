// Reading top-level windows back from the X server: finding them by title,
// their geometry, frame, map state and EWMH state.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace e2e {

using WindowId = quint64;

enum class Mapped { Only, OrNot };

// Client windows whose title is exactly this text, of one process when pid is
// given; never a window manager's frame that repeats the title.
QList<WindowId> findWindows(const QString &title, qint64 pid = 0, Mapped mapped = Mapped::Only);

// The client area in screen pixels, without the window manager's frame;
// nothing when the window no longer exists.
std::optional<QRect> clientRect(WindowId window);
bool isMapped(WindowId window);

// The frame the window manager announces (_NET_FRAME_EXTENTS).
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};
std::optional<FrameExtents> frameExtents(WindowId window);

// The client area grown by its frame: where the window stands on the screen.
// A null rectangle when either can't be read.
QRect outerFrame(WindowId window);
// Where the window's ancestor among the root's children stands: the frame
// window that the manager made, or the window itself where it made none.
// Null when the window no longer exists.
QRect topLevelRect(WindowId window);

// The atoms of _NET_WM_STATE, such as "_NET_WM_STATE_SKIP_TASKBAR".
QStringList netWmState(WindowId window);

// The window that holds the keyboard focus; 0 when none does.
WindowId focusedWindow();

// The windows the window manager manages (_NET_CLIENT_LIST), and the one it
// calls active (_NET_ACTIVE_WINDOW, 0 when none is).
QList<WindowId> managedWindows();
WindowId activeWindow();
// The managed window the manager stacks above all others
// (_NET_CLIENT_LIST_STACKING); 0 when it manages none.
WindowId topmostManagedWindow();

QSize screenSize();

} // namespace e2e
