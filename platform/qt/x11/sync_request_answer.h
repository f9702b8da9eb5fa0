// A window manager that supports _NET_WM_SYNC_REQUEST sends one as it maps a
// window, and shows the window only once the window has answered that it has
// painted: kwin waits up to a second for that answer. Qt answers with the
// first paint after both the request and the ConfigureNotify that follows it
// have come; a window that painted on its Expose before they came, and has no
// reason to paint again, stays unanswered. This watch paints such a window
// again once both have come.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QSet>

#include <xcb/xcb.h>

namespace platform {

class SyncRequestAnswer : public QAbstractNativeEventFilter {
public:
    // Watches the windows of this program from now on; does nothing off X11.
    SyncRequestAnswer();
    ~SyncRequestAnswer() override;
    SyncRequestAnswer(const SyncRequestAnswer &) = delete;
    SyncRequestAnswer &operator=(const SyncRequestAnswer &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    xcb_atom_t protocols_ = XCB_ATOM_NONE;
    xcb_atom_t syncRequest_ = XCB_ATOM_NONE;
    // Windows whose request has come but not yet the ConfigureNotify after it.
    QSet<xcb_window_t> awaitingConfigure_;
};

} // namespace platform
