// The window-system choice at start-up, from the environment.
#include "app/platform_choice.h"

#include <QTest>

// Feeds a table of made-up environments to the chooser as plain strings, so those rows do not
// depend on the session the test runs in. A separate test sets real process variables and checks
// which field each one ends up in.
class TestPlatformChoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choice_data();
    void choice();
    void readsTheEnvironment();
};

void TestPlatformChoice::choice_data()
{
    QTest::addColumn<QString>("qpa");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("expected"); // empty: leave the choice to Qt

    // Either Wayland hint is enough for xcb, provided an X display is named and the user has set
    // no platform.
    QTest::newRow("Wayland session with XWayland") << "" << "wayland" << "wayland-0" << ":0" << "xcb";
    QTest::newRow("session type alone says Wayland") << "" << "wayland" << "" << ":0" << "xcb";
    QTest::newRow("Wayland display alone") << "" << "" << "wayland-0" << ":0" << "xcb";
    // With no X display named, xcb would have nothing to connect to.
    QTest::newRow("Wayland without an X server") << "" << "wayland" << "wayland-0" << "" << "";
    QTest::newRow("user chose Wayland") << "wayland" << "wayland" << "wayland-0" << ":0" << "";
    QTest::newRow("user chose offscreen") << "offscreen" << "wayland" << "wayland-0" << ":0" << "";
    QTest::newRow("X11 session") << "" << "x11" << "" << ":0" << "";
    QTest::newRow("no hints at all") << "" << "" << "" << "" << "";
}

void TestPlatformChoice::choice()
{
    QFETCH(QString, qpa);
    QFETCH(QString, sessionType);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, display);
    QFETCH(QString, expected);

    // Filled by position: swapping two of these strings would still compile.
    const app::WindowSystemEnvironment environment{
        qpa.toStdString(), sessionType.toStdString(), waylandDisplay.toStdString(), display.toStdString()};

    const std::optional<std::string> chosen = app::ChooseQpaPlatform(environment);

    // No choice becomes a null QString, which compares equal to the empty expected text.
    QCOMPARE(chosen ? QString::fromStdString(*chosen) : QString(), expected);
}

void TestPlatformChoice::readsTheEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "minimal");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("WAYLAND_DISPLAY", "wayland-1");
    // A variable that is not set must read as an empty string.
    qunsetenv("DISPLAY");

    const app::WindowSystemEnvironment environment = app::CurrentWindowSystemEnvironment();

    QCOMPARE(environment.qtQpaPlatform, std::string("minimal"));
    QCOMPARE(environment.xdgSessionType, std::string("wayland"));
    QCOMPARE(environment.waylandDisplay, std::string("wayland-1"));
    QCOMPARE(environment.display, std::string());
}

// Without a GUI application no platform plugin loads, so the test needs no display.
QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "test_platform_choice.moc"
