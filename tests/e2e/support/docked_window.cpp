// The docked main window, read back from the X server and closed through wmctrl.
#include "docked_window.h"

#include "tools.h"

#include <QTest>

namespace e2e {

QPoint rightDocked(WindowId window)
{
    return {screenSize().width() - outerFrame(window).width(), DockedTop};
}

WindowId startDocked(ProgramRun &run, int timeoutMs)
{
    const WindowId window = run.start() ? run.waitForMainWindow(timeoutMs) : 0;
    const bool docked
        = window && QTest::qWaitFor([&] { return outerFrame(window).topLeft() == rightDocked(window); }, timeoutMs);
    return docked ? window : 0;
}

bool hasNoTaskbarEntry(WindowId window)
{
    const QStringList state = netWmState(window);
    return state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"))
        && state.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER"));
}

bool requestClose(WindowId window)
{
    return runTool(QStringLiteral("wmctrl"),
                   {QStringLiteral("-i"), QStringLiteral("-c"), QStringLiteral("0x%1").arg(window, 0, 16)})
        .ok;
}

} // namespace e2e
