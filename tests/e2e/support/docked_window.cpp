// The docked main window, read back from the X server and closed through wmctrl.
#include "docked_window.h"

#include "tools.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTest>
#include <QThread>

namespace e2e {

// A ProgramRun is turned into a window id here, with 0 standing for a run that did not start or a
// wait that ran out. startDocked compares the frame the X server reports with the place
// rightDocked works out, while waitForManagedMainWindow asks for membership in the manager's own
// list. storeDockSettings has to come before the run starts.
QPoint rightDocked(WindowId window)
{
    return {screenSize().width() - outerFrame(window).width(), DockedTop};
}

WindowId startDocked(ProgramRun &run, int timeoutMs)
{
    const WindowId window = run.start() ? run.waitForMainWindow(timeoutMs) : 0;
    // The target is worked out anew at each poll, since it depends on the frame's width: 1280 -
    // 266 gives x = 1014. This wait gets timeoutMs afresh, after the one for the window.
    const bool docked
        = window && QTest::qWaitFor([&] { return outerFrame(window).topLeft() == rightDocked(window); }, timeoutMs);
    return docked ? window : 0;
}

void storeDockSettings(const ProgramHome &home, DockSide side, int sizeCode, int speed)
{
    QSettings stored(home.settingsFilePath(), QSettings::IniFormat);
    stored.setValue(QStringLiteral("Orient"), side == DockSide::Left ? QStringLiteral("1") : QStringLiteral("0"));
    stored.setValue(QStringLiteral("Size"), QString::number(sizeCode));
    stored.setValue(QStringLiteral("Speed"), QString::number(speed));
}

WindowId managedMainWindow(const ProgramRun &run)
{
    const QList<WindowId> managed = managedWindows();
    // Unmapped windows count as well; the manager's list alone decides.
    for (const WindowId window : findWindows(MainWindowTitle, run.pid(), Mapped::OrNot)) {
        if (managed.contains(window))
            return window;
    }
    return 0;
}

WindowId waitForManagedMainWindow(ProgramRun &run, int timeoutMs)
{
    // timeoutMs starts only after this wait, which has its own default limit.
    if (!run.waitForMainWindow())
        return 0;
    QElapsedTimer waited;
    waited.start();
    do {
        if (const WindowId window = managedMainWindow(run))
            return window;
        QThread::msleep(50);
    } while (waited.elapsed() < timeoutMs);
    return 0;
}

QString frameText(const QRect &frame)
{
    // A negative coordinate brings its own minus sign: x = -5 gives "266x302-5+150".
    return QStringLiteral("%1x%2%3%4%5%6")
        .arg(frame.width())
        .arg(frame.height())
        .arg(frame.x() < 0 ? "" : "+")
        .arg(frame.x())
        .arg(frame.y() < 0 ? "" : "+")
        .arg(frame.y());
}

bool hasNoTaskbarEntry(WindowId window)
{
    const QStringList state = netWmState(window);
    return state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"))
        && state.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER"));
}

bool requestClose(WindowId window)
{
    // True means only that wmctrl ran well; the window may still be open.
    return runTool(QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-c"), QStringLiteral("0x%1").arg(window, 0, 16)})
        .ok;
}

} // namespace e2e
