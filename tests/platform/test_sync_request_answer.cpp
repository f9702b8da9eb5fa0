// A window paints again once a window manager's sync request and the
// ConfigureNotify after it have both come, and only then: Qt answers the
// request with that paint. The manager's messages are sent here by the test.
#include "platform/qt/event_wait.h"
#include "platform/qt/x11/connection.h"
#include "platform/qt/x11/sync_request_answer.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

#include <xcb/xcb.h>

namespace {

class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

enum class Message { SyncRequest, Configure };

void send(xcb_connection_t *connection, xcb_window_t window, Message message, QPoint at, QSize size)
{
    union {
        xcb_client_message_event_t request;
        xcb_configure_notify_event_t configure;
        char bytes[32];
    } event{};
    if (message == Message::SyncRequest) {
        const auto [protocols, syncRequest] =
            platform::x11::atoms<2>(connection, {"WM_PROTOCOLS", "_NET_WM_SYNC_REQUEST"});
        event.request.response_type = XCB_CLIENT_MESSAGE;
        event.request.format = 32;
        event.request.window = window;
        event.request.type = protocols;
        event.request.data.data32[0] = syncRequest;
        event.request.data.data32[1] = XCB_CURRENT_TIME;
        event.request.data.data32[2] = 7;
    } else {
        // As a manager sends it for a window it moved: in root coordinates.
        event.configure.response_type = XCB_CONFIGURE_NOTIFY;
        event.configure.event = window;
        event.configure.window = window;
        event.configure.x = static_cast<int16_t>(at.x());
        event.configure.y = static_cast<int16_t>(at.y());
        event.configure.width = static_cast<uint16_t>(size.width());
        event.configure.height = static_cast<uint16_t>(size.height());
    }
    // With no event mask the event goes to the window's creator: this program.
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, event.bytes);
    xcb_flush(connection);
}

} // namespace

class SyncRequestAnswerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paintsAgainOnceRequestAndConfigureHaveCome_data();
    void paintsAgainOnceRequestAndConfigureHaveCome();
};

void SyncRequestAnswerTest::paintsAgainOnceRequestAndConfigureHaveCome_data()
{
    QTest::addColumn<QList<Message>>("messages");
    QTest::addColumn<bool>("paintsAgain");
    QTest::newRow("request, then configure") << QList<Message>{Message::SyncRequest, Message::Configure} << true;
    QTest::newRow("request alone") << QList<Message>{Message::SyncRequest} << false;
    QTest::newRow("configure alone") << QList<Message>{Message::Configure} << false;
}

void SyncRequestAnswerTest::paintsAgainOnceRequestAndConfigureHaveCome()
{
    QFETCH(QList<Message>, messages);
    QFETCH(bool, paintsAgain);
    xcb_connection_t *connection = platform::x11::connection();
    QVERIFY(connection);
    const platform::SyncRequestAnswer answer;
    CountingWindow window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The manager's own messages as it maps the window are over by now.
    platform::processEventsUntil([] { return false; }, 300);
    window.paints = 0;

    for (const Message message : messages)
        send(connection, static_cast<xcb_window_t>(window.winId()), message, window.pos(), window.size());
    platform::processEventsUntil([&window] { return window.paints > 0; }, 500);
    QCOMPARE(window.paints > 0, paintsAgain);
}

QTEST_MAIN(SyncRequestAnswerTest)
#include "test_sync_request_answer.moc"
