// Once a window's painting pauses, its whole picture goes to the X server
// again, but only while a compositing manager draws the screen: the test
// announces one itself by taking the manager's selection.
#include "platform/qt/event_wait.h"
#include "platform/qt/x11/compositor_catch_up.h"
#include "platform/qt/x11/connection.h"
#include "platform/qt/x11/screen_redraw.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

#include <xcb/xcb.h>

namespace {

// Owns _NET_WM_CM_S0 through a window of its own while it lives.
class AnnouncedCompositor {
public:
    // The window only serves to hold the selection: input-only, one pixel in size and placed at
    // -10, -10, so it shows nothing on the screen.
    explicit AnnouncedCompositor(xcb_connection_t *connection) : connection_(connection)
    {
        xcb_screen_t *screen = platform::x11::screen(connection_);
        owner_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, owner_, screen->root, -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(connection_, owner_, platform::x11::atom(connection_, "_NET_WM_CM_S0"),
                                XCB_CURRENT_TIME);
        // xcb queues requests on the client's side. Without the flush, the selection might still
        // have no owner when the code under test looks for one.
        xcb_flush(connection_);
    }
    // The X server clears a selection when its owner's window is destroyed, so the next row starts
    // with no manager announced by this one.
    ~AnnouncedCompositor()
    {
        xcb_destroy_window(connection_, owner_);
        xcb_flush(connection_);
    }
    // A copy would destroy the same window a second time.
    AnnouncedCompositor(const AnnouncedCompositor &) = delete;
    AnnouncedCompositor &operator=(const AnnouncedCompositor &) = delete;

private:
    xcb_connection_t *connection_;
    xcb_window_t owner_ = XCB_NONE;
};

} // namespace

class CompositorCatchUpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sendsTheWholeWindowAfterPaintsForACompositor_data();
    void sendsTheWholeWindowAfterPaintsForACompositor();
};

void CompositorCatchUpTest::sendsTheWholeWindowAfterPaintsForACompositor_data()
{
    QTest::addColumn<bool>("compositor");
    QTest::addColumn<bool>("painted");
    QTest::addColumn<bool>("wholeWindowSent");
    // Only a compositor and a paint together have the window sent; each of the other rows takes
    // one of the two away.
    QTest::newRow("a compositor, after a paint") << true << true << true;
    QTest::newRow("a compositor, nothing painted") << true << false << false;
    QTest::newRow("no compositor, after a paint") << false << true << false;
}

void CompositorCatchUpTest::sendsTheWholeWindowAfterPaintsForACompositor()
{
    QFETCH(bool, compositor);
    QFETCH(bool, painted);
    QFETCH(bool, wholeWindowSent);
    xcb_connection_t *connection = platform::x11::connection();
    QVERIFY(connection);
    // Stays empty in the row without a compositor. Declared before the window, it also outlives
    // it.
    std::optional<AnnouncedCompositor> announced;
    if (compositor)
        announced.emplace(connection);

    QWidget window;
    // With no manager to place or frame it, the window keeps the geometry set below, which the
    // watch later takes as its screen area.
    window.setWindowFlag(Qt::X11BypassWindowManagerHint);
    window.setGeometry(100, 100, 200, 150);
    QWidget cell(&window);
    cell.setGeometry(10, 10, 20, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The condition is never true, so this handles events for the full 200 ms and lets the drawing
    // that follows the first showing pass before the watch begins.
    platform::processEventsUntil([] { return false; }, 200);

    platform::CompositorCatchUp catchUp(&window);
    // Draws just the cell, 20 by 20 of the window's 200 by 150, so this paint alone can't make the
    // whole area read as drawn.
    cell.repaint();
    const platform::ScreenRedrawWatch sent(window.geometry());
    QVERIFY(sent.watching());
    if (painted)
        catchUp.painted();
    // Returns early once the area is drawn; the rows that expect nothing wait out the 500 ms.
    platform::processEventsUntil([&sent] { return sent.areaDrawn(); }, 500);
    QCOMPARE(sent.areaDrawn(), wholeWindowSent);
}

QTEST_MAIN(CompositorCatchUpTest)
#include "test_compositor_catch_up.moc"
