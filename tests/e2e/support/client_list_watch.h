// Records every window that the window manager takes on while the watch runs,
// so a test can tell that a window was never mapped, not only that it isn't now.
#pragma once

#include "x11_windows.h"

#include <QProcess>
#include <QSet>

namespace e2e {

class ClientListWatch {
public:
    // Starts watching the root window's _NET_CLIENT_LIST; the windows already
    // managed then are not counted.
    ClientListWatch();
    ~ClientListWatch();
    ClientListWatch(const ClientListWatch &) = delete;
    ClientListWatch &operator=(const ClientListWatch &) = delete;

    bool isWatching() const { return process_.state() == QProcess::Running && started_; }

    // The windows that entered the list since the watch began, also those
    // that have left it again.
    QSet<WindowId> newWindows();

private:
    QSet<WindowId> windowsIn(const QByteArray &output) const;

    QProcess process_;
    QByteArray output_;
    QSet<WindowId> before_;
    bool started_ = false;
};

} // namespace e2e
