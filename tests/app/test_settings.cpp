// Loading and saving the player's settings through the recording platform.
#include "app/settings.h"
#include "platform/fake/recording_platform.h"

#include <QStringList>
#include <QTest>

// Checks how the stored side, size and speed are read and written, using a fake platform that
// holds stored text in a map and lists the calls made on it. The loading rows put at most one
// value into the map and read all the settings back as optionals. The saving rows compare the
// recorded calls with the expected writes. The last test joins both directions by saving and
// reading through the same fake. Each row or combination builds its own fake, so no stored text
// carries over.
class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loading_data();
    void loading();
    void saving_data();
    void saving();
    void savedSettingsLoadBack();
};

// None: the setting is left as it is.
constexpr int None = -1;

void TestSettings::loading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("Speed missing") << "Speed" << false << QByteArray() << None;
    QTest::newRow("Speed 1") << "Speed" << true << QByteArray("1") << 1;
    QTest::newRow("Speed 5") << "Speed" << true << QByteArray("5") << 5;
    // Speeds 1 to 5 are accepted. 0 and 9 are digits outside that range, and 12 must be refused
    // although its first character alone would be a valid speed.
    QTest::newRow("Speed 0") << "Speed" << true << QByteArray("0") << None;
    QTest::newRow("Speed 9") << "Speed" << true << QByteArray("9") << None;
    QTest::newRow("Speed 12") << "Speed" << true << QByteArray("12") << None;
    QTest::newRow("Speed x") << "Speed" << true << QByteArray("x") << None;
    QTest::newRow("Speed empty") << "Speed" << true << QByteArray("") << None;
    // A number parser that skips leading spaces would read 3 here, so this row demands a match on
    // the exact text.
    QTest::newRow("Speed 3 padded") << "Speed" << true << QByteArray(" 3") << None;
    // One byte of value zero is a string of length 1, so it takes a different path from the empty
    // value two rows above.
    QTest::newRow("Speed zero byte") << "Speed" << true << QByteArray(1, '\0') << None;
    QTest::newRow("Speed one non-ASCII letter") << "Speed" << true << QByteArray("\xc3\xa9") << None;

    QTest::newRow("Orient missing") << "Orient" << false << QByteArray() << None;
    QTest::newRow("Orient 0") << "Orient" << true << QByteArray("0") << 0;
    QTest::newRow("Orient 1") << "Orient" << true << QByteArray("1") << 1;
    // Orient takes any of the tried single digits: 0 loads as false, while 1 and 5 both load as
    // true, which the test sees as 1. The two-character text 10 is refused.
    QTest::newRow("Orient 5") << "Orient" << true << QByteArray("5") << 1;
    QTest::newRow("Orient x") << "Orient" << true << QByteArray("x") << None;
    QTest::newRow("Orient 10") << "Orient" << true << QByteArray("10") << None;
    QTest::newRow("Orient empty") << "Orient" << true << QByteArray("") << None;

    QTest::newRow("Size missing") << "Size" << false << QByteArray() << None;
    QTest::newRow("Size 1") << "Size" << true << QByteArray("1") << 1;
    QTest::newRow("Size 2") << "Size" << true << QByteArray("2") << 2;
    QTest::newRow("Size 3") << "Size" << true << QByteArray("3") << 3;
    QTest::newRow("Size 0") << "Size" << true << QByteArray("0") << None;
    QTest::newRow("Size 4") << "Size" << true << QByteArray("4") << None;
    QTest::newRow("Size 22") << "Size" << true << QByteArray("22") << None;
}

// Only the one stored value is set; the other two settings must stay empty.
void TestSettings::loading()
{
    QFETCH(QString, name);
    QFETCH(bool, present);
    QFETCH(QByteArray, value);
    QFETCH(int, expected);

    platform::RecordingPlatform fake;
    // A missing setting gets no map entry at all, which keeps it distinct from the rows that store
    // an empty text.
    if (present)
        fake.settings[name.toStdString()] = value.toStdString();

    const app::StoredSettings stored = app::ReadStoredSettings(fake);

    // Brings optional bools and optional ints to one int: empty gives -1, false 0, true 1. Since
    // valid values start at 0, None cannot be mistaken for a loaded one.
    const auto asInt = [](auto setting) { return setting ? int(*setting) : None; };
    QCOMPARE(asInt(stored.speed), name == "Speed" ? expected : None);
    QCOMPARE(asInt(stored.leftSide), name == "Orient" ? expected : None);
    QCOMPARE(asInt(stored.sizeCode), name == "Size" ? expected : None);
}

void TestSettings::saving_data()
{
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<int>("sizeCode");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("defaults") << false << 2 << 3
                              << QStringList{"setting Orient=0", "setting Size=2", "setting Speed=3"};
    QTest::newRow("left, large, fastest") << true << 3 << 5
                                          << QStringList{"setting Orient=1", "setting Size=3", "setting Speed=5"};
    QTest::newRow("right, small, slowest") << false << 1 << 1
                                           << QStringList{"setting Orient=0", "setting Size=1", "setting Speed=1"};
}

void TestSettings::saving()
{
    QFETCH(bool, leftSide);
    QFETCH(int, sizeCode);
    QFETCH(int, speed);
    QFETCH(QStringList, expected);

    play::GameState state;
    state.leftSide = leftSide;
    state.sizeCode = sizeCode;
    state.speed = speed;
    platform::RecordingPlatform fake;
    // Old text that could not be loaded already sits under two of the keys. The expected calls are
    // the same three writes regardless.
    fake.settings = {{"Speed", "12"}, {"Size", "x"}};

    app::SaveSettings(fake, state);

    QStringList calls;
    for (const std::string &call : fake.calls)
        calls << QString::fromStdString(call);
    // Comparing the whole list also fixes the order Orient, Size, Speed, and fails on any further
    // recorded call.
    QCOMPARE(calls, expected);
}

// Every combination the menus allow comes back as it was saved.
void TestSettings::savedSettingsLoadBack()
{
    // 2 sides, 3 sizes and 5 speeds make 30 round trips.
    for (bool leftSide : {false, true}) {
        for (int sizeCode = 1; sizeCode <= 3; ++sizeCode) {
            for (int speed = 1; speed <= 5; ++speed) {
                play::GameState state;
                state.leftSide = leftSide;
                state.sizeCode = sizeCode;
                state.speed = speed;
                platform::RecordingPlatform fake;
                app::SaveSettings(fake, state);

                const app::StoredSettings stored = app::ReadStoredSettings(fake);
                // The expected side is a filled optional, so a setting that failed to load does
                // not pass as false.
                QCOMPARE(stored.leftSide, std::optional<bool>(leftSide));
                QCOMPARE(stored.sizeCode, std::optional<int>(sizeCode));
                QCOMPARE(stored.speed, std::optional<int>(speed));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
