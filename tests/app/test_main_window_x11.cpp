// The main window docked under a real window manager, whose frame Qt does not
// draw: the frame, not just the client area, meets the screen edge, to the
// last device pixel. Run at device pixel ratios 1 and 2.
#include "main_window_fixture.h"
#include "platform/qt/x11/window_state.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using namespace mainwindowtest;

namespace {

// The frame as the X server has it, in device pixels: at twice the scale,
// Qt's own pixels can't tell a frame one device pixel short of the edge.
QRect deviceFrame(TForm1 &form)
{
    const std::optional<platform::Point> client = platform::clientDevicePosition(&form);
    const std::optional<platform::FrameExtents> frame = platform::frameExtents(&form);
    if (!client || !frame)
        return {};
    const QSize size = form.size() * form.devicePixelRatio();
    return {client->x - frame->left, client->y - frame->top, size.width() + frame->left + frame->right,
            size.height() + frame->top + frame->bottom};
}

} // namespace

class TestMainWindowX11 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void docksWithItsFrame_data();
    void docksWithItsFrame();
};

void TestMainWindowX11::initTestCase()
{
    QVERIFY2(scoreFileBeside(), "the build copies scores.dat beside the tests");
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
}

void TestMainWindowX11::docksWithItsFrame_data()
{
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<QString>("item");
    for (const bool left : {false, true}) {
        const char *side = left ? "left" : "right";
        QTest::addRow("%s, small", side) << left << "small1";
        QTest::addRow("%s, large", side) << left << "large1";
    }
}

void TestMainWindowX11::docksWithItsFrame()
{
    QFETCH(bool, leftSide);
    QFETCH(QString, item);

    const std::unique_ptr<TForm1> form = showMainWindow();
    QVERIFY(form);
    const qreal ratio = form->devicePixelRatio();
    const int screenWidth = qRound(form->screen()->geometry().width() * ratio);
    // Openbox frames the window: the frame is wider than the client area.
    QTRY_VERIFY(deviceFrame(*form).width() > form->width() * ratio);
    QTRY_COMPARE(deviceFrame(*form).right(), screenWidth - 1);
    QCOMPARE(deviceFrame(*form).top(), qRound(dockedTop(*form, 150) * ratio));

    if (leftSide)
        form->menu().LeftSide1->trigger();
    form->menuBar()->findChild<QAction *>(item)->trigger();
    // A resize keeps the frame's top where it was, where the window still
    // fits, and puts it at its edge.
    if (leftSide)
        QTRY_COMPARE(deviceFrame(*form).left(), 0);
    else
        QTRY_COMPARE(deviceFrame(*form).right(), screenWidth - 1);
    QCOMPARE(deviceFrame(*form).top(), qRound(dockedTop(*form, 150) * ratio));
}

QTEST_MAIN(TestMainWindowX11)
#include "test_main_window_x11.moc"
