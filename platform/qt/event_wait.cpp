#include "event_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace platform {

void processEventsUntil(const std::function<bool()> &done, int timeoutMs)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    // Not every change comes as an event to this program: look again now and then.
    QTimer lookAgain;
    lookAgain.start(2);
    while (!done() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

} // namespace platform
