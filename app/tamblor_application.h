// The application object: an exception that escapes an event handler is shown
// to the player, and the program goes on.
#pragma once

#include <QApplication>

namespace app {

class TamblorApplication : public QApplication {
public:
    TamblorApplication(int &argc, char **argv);

    // Delivers the event; an exception thrown while handling it is shown in a
    // box, and the event counts as not handled.
    bool notify(QObject *receiver, QEvent *event) override;
};

// A box with the program's title and the message; returns when it is closed.
// While one such box is open, further errors go to the warning log instead
// of piling up boxes (a timer that keeps failing would open one per tick).
void ShowError(const QString &message);

} // namespace app
