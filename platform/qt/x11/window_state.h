// What the program asks of X11 directly: the taskbar state, the frame and
// position of the main window, the root window's size, and close requests
// that Qt would drop.
#pragma once

#include "platform/platform.h"
#include "platform/qt/frame_extents.h"

#include <QSize>

#include <optional>

class QWidget;

namespace platform {

// Asks the window manager for _NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER
// whenever the window is shown, since a hide clears them. Does nothing off
// X11.
void keepOffTaskbarAndPager(QWidget *window);

// Raises the window above every other and makes it the active one, asked as
// the player's own request, which managers grant however recently another
// window was used; false where no window manager takes such requests.
bool bringToFrontForThePlayer(QWidget *window);
// Whether the window manager calls this window the active one
// (_NET_ACTIVE_WINDOW) and stacks it above all others it manages
// (_NET_CLIENT_LIST_STACKING); nothing off X11 or where no manager says.
std::optional<bool> isInFrontForManager(QWidget *window);

// Whether the X server's keyboard focus is in this window; false off X11.
bool hasInputFocus(QWidget *window);
// Tells Qt of a change of the keyboard focus as the X server would have told
// it, with a focus event sent to the window itself: Qt learns only of the
// changes the server reports. Does nothing off X11.
enum class FocusChange { Lost, Gained };
void tellFocusChange(QWidget *window, FocusChange change);

// The frame that the window manager announces in _NET_FRAME_EXTENTS, in
// device pixels; nothing off X11 or before the window manager has framed the
// window.
std::optional<FrameExtents> frameExtents(QWidget *window);

// Where the window's client area stands on the screen, asked of the X server
// itself: Qt's own record lags behind a window that was just mapped or moved,
// and some managers report a mapped window's position relative to its frame
// for a while. In device pixels: at a scale of 150 or 200 % a window docked
// to the last device pixel may stand between two of Qt's. Nothing off X11 or
// for a window that isn't mapped.
std::optional<Point> clientDevicePosition(QWidget *window);
// Asks for the client area at this screen position in device pixels, even
// where Qt believes the window stands there already.
void requestClientDevicePosition(QWidget *window, Point position);

// The size of the X server's root window, in device pixels; nothing off X11.
std::optional<QSize> rootWindowSize();

// Qt drops the window manager's request to close a window that a modal
// dialog blocks; from now on such a request closes the window anyway, as if
// nothing blocked it. Does nothing off X11.
void honourCloseWhileBlocked(QWidget *window);

// Sends the requests made so far to the X server, so that a window moved or
// painted inside a blocking loop reaches the screen at once.
void flushWindowSystem();

} // namespace platform
