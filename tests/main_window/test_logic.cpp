// The main window's behaviour as both front ends share it, on the recording
// platform with a view that records what the form is asked to show.
#include "main_window/logic.h"
#include "main_window/menu_rows.h"
#include "platform/fake/recording_platform.h"
#include "play/cell_geometry.h"
#include "tests/support/score_tables.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <map>
#include <optional>
#include <vector>

namespace {

using main_window::Item;

// The width of the fake's one monitor, and where the 266-pixel window docks on it.
constexpr int W = 1280;
constexpr int DockedRight = W - 266;

QString nameOf(Item item)
{
    static const char *const names[] = {"small1", "medium1", "large1", "x11",        "x21",
                                        "x31",    "x41",     "x51",    "RightSide1", "LeftSide1"};
    return QString::fromLatin1(names[int(item)]);
}

// The form as the logic sees it: every call a line, and the check marks as
// the menu shows them, starting as the menu is built.
class RecordingView : public main_window::View {
public:
    RecordingView()
    {
        for (const main_window::MenuRow &row : main_window::MenuRows)
            if (row.checked)
                checked << QString::fromLatin1(row.name);
    }

    QStringList calls;
    QStringList checked;

    QStringList checkedSorted() const
    {
        QStringList sorted = checked;
        sorted.sort();
        return sorted;
    }
    QStringList callsStartingWith(const QString &prefix) const { return calls.filter(QRegularExpression("^" + prefix)); }

    void CheckItem(Item item, bool on) override
    {
        const QString name = nameOf(item);
        calls << (on ? "check " : "uncheck ") + name;
        checked.removeAll(name);
        if (on)
            checked << name;
    }
    void SetHideCaption(const std::string &caption) override { calls << "caption " + QString::fromStdString(caption); }
    void StartTimer(int milliseconds) override { calls << QStringLiteral("timer %1").arg(milliseconds); }
    void StopTimer() override { calls << QStringLiteral("timer stopped"); }
};

// The table of scores on a disk that the test scripts.
class ScriptedScores : public scores::ScoreStorage {
public:
    // Nothing: the installed table can't be read.
    std::optional<scores::ScoreTable> file = testsupport::scoreTableOf({500, 450, 400, 350, 300, 250, 200, 150, 100, 50});
    scores::SaveResult answer{true, "/games/scores.dat", ""};
    mutable std::vector<scores::ScoreTable> saved;

    bool Load(scores::ScoreTable &table) override
    {
        if (!file)
            return false;
        table = *file;
        return true;
    }
    scores::SaveResult Save(const scores::ScoreTable &table) const override
    {
        saved.push_back(table);
        return answer;
    }
};

// "Speed=9 Orient=1": the stored values, by name.
std::map<std::string, std::string> settingsOf(const QString &text)
{
    std::map<std::string, std::string> settings;
    for (const QString &pair : text.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        settings[pair.left(equals).toStdString()] = pair.mid(equals + 1).toStdString();
    }
    return settings;
}

QStringList recorded(const std::vector<std::string> &calls)
{
    QStringList lines;
    for (const std::string &call : calls)
        lines << QString::fromStdString(call);
    return lines;
}

// The main window on the fake, its settings as stored and its table of scores on disk.
struct MainWindow {
    explicit MainWindow(const QString &stored = QString()) { fake.settings = settingsOf(stored); }

    void clearCalls()
    {
        fake.clearCalls();
        view.calls.clear();
    }

    platform::RecordingPlatform fake;
    RecordingView view;
    ScriptedScores scores;
    main_window::Logic logic{fake, view, scores};
};

} // namespace

class TestMainWindowLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuStartsAsTheDefaults();
    void startAndEnd();
    void missingScoreFileEndsTheStart();
    void settingsRoundTrip_data();
    void settingsRoundTrip();
    void storedSettingsApplyAsSpeedSideSize();
    void sizeCommand_data();
    void sizeCommand();
    void speedCommand_data();
    void speedCommand();
    void sideCommandFlipsWithoutMoving();
    void timerPace_data();
    void timerPace();
    void confirmName_data();
    void confirmName();
};

// Both front ends build the menu from its rows: at start its check marks and
// Hide's caption must show the settings' defaults, which no command has set.
void TestMainWindowLogic::menuStartsAsTheDefaults()
{
    const play::GameState defaults;
    const main_window::SizeChoice &size = main_window::SizeChoices[std::size_t(defaults.sizeCode - 1)];
    QCOMPARE(size.cellSize, defaults.cellSize);
    const QStringList expected{nameOf(size.item), nameOf(Item(int(Item::x11) + defaults.speed - 1)),
                               nameOf(defaults.leftSide ? Item::LeftSide1 : Item::RightSide1)};
    QStringList checked;
    for (const main_window::MenuRow &row : main_window::MenuRows) {
        if (row.checked)
            checked << QString::fromLatin1(row.name);
        if (QLatin1String(row.name) == QLatin1String("Hide1"))
            QCOMPARE(QString::fromLatin1(row.caption), QString::fromLatin1(size.hideCaption));
    }
    QCOMPARE(checked, expected);
}

// Start-up lays out the default board, docks the window, makes the cells and
// the status texts, and only then starts the timer; the end stops it and
// saves the settings as Orient, Size, Speed.
void TestMainWindowLogic::startAndEnd()
{
    MainWindow window;
    QVERIFY(window.logic.FormCreate());

    const QStringList calls = recorded(window.fake.calls);
    QCOMPARE(calls.first(), QStringLiteral("board-area 260x259"));
    QCOMPARE(calls.at(1), QStringLiteral("bounds %1,150 266x322").arg(DockedRight));
    QCOMPARE(calls.filter(QRegularExpression("^create ")).size(), 64);
    QCOMPARE(calls.at(2), QStringLiteral("create 0 6,6 30x30"));
    QCOMPARE(calls.mid(calls.size() - 2),
             (QStringList{"status 0 Score:", "status 1  Press F2 for start the game"}));
    QCOMPARE(window.view.calls, QStringList{"timer 300"});
    QCOMPARE(window.logic.TenthScore(), 50);

    window.clearCalls();
    window.logic.FormDestroy();
    QCOMPARE(window.view.calls, QStringList{"timer stopped"});
    QCOMPARE(recorded(window.fake.calls), (QStringList{"setting Orient=0", "setting Size=2", "setting Speed=3"}));
}

// The player is told by a box of no owner, the start ends, and no timer runs.
void TestMainWindowLogic::missingScoreFileEndsTheStart()
{
    MainWindow window;
    window.scores.file.reset();
    std::vector<platform::MessageBoxRequest> boxes;
    window.fake.onMessageBox = [&](const platform::MessageBoxRequest &box) { boxes.push_back(box); };

    QVERIFY(!window.logic.FormCreate());

    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes[0].caption, std::string("Tamblor - ERRROR!"));
    QCOMPARE(boxes[0].text, std::string("File scores.dat with Table of Scores is not found!\nReinstall a game."));
    QVERIFY(boxes[0].icon == platform::BoxIcon::Warning);
    QVERIFY(!boxes[0].ownedByMainWindow);
    QVERIFY(window.view.callsStartingWith("timer").isEmpty());
}

void TestMainWindowLogic::settingsRoundTrip_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("hideCaption");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<QString>("written");

    const QString defaults = "Orient=0 Size=2 Speed=3";
    QTest::newRow("first run, nothing stored") << "" << QStringList{"RightSide1", "medium1", "x31"} << "Hi&de(Esc)"
                                               << 30 << defaults;
    QTest::newRow("left, small, fastest") << "Speed=5 Orient=1 Size=1" << QStringList{"LeftSide1", "small1", "x51"}
                                          << "Hi&de" << 20 << "Orient=1 Size=1 Speed=5";
    QTest::newRow("right, large, slowest") << "Speed=1 Orient=0 Size=3" << QStringList{"RightSide1", "large1", "x11"}
                                           << "Hi&de(Esc)" << 40 << "Orient=0 Size=3 Speed=1";
    QTest::newRow("any other digit is the left side") << "Orient=5" << QStringList{"LeftSide1", "medium1", "x31"}
                                                      << "Hi&de(Esc)" << 30 << "Orient=1 Size=2 Speed=3";
    // Out of range, longer than one character, or not a number: the default
    // stays, and is written back at the end.
    QTest::newRow("speed 9, size 4") << "Speed=9 Size=4" << QStringList{"RightSide1", "medium1", "x31"}
                                     << "Hi&de(Esc)" << 30 << defaults;
    QTest::newRow("speed 12, orient 10, size 22")
        << "Speed=12 Orient=10 Size=22" << QStringList{"RightSide1", "medium1", "x31"} << "Hi&de(Esc)" << 30
        << defaults;
    QTest::newRow("not numbers") << "Speed=x Orient=- Size=0" << QStringList{"RightSide1", "medium1", "x31"}
                                 << "Hi&de(Esc)" << 30 << defaults;
}

// What is stored is applied at the start through the commands, the window
// opens at its side, and the end writes back what is in force; a second
// start reads that back to the same state.
void TestMainWindowLogic::settingsRoundTrip()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, checked);
    QFETCH(QString, hideCaption);
    QFETCH(int, cellSize);
    QFETCH(QString, written);

    MainWindow window(stored);
    QVERIFY(window.logic.FormCreate());
    QCOMPARE(window.view.checkedSorted(), checked);
    const QStringList captions = window.view.callsStartingWith("caption ");
    QCOMPARE(captions.isEmpty() ? QStringLiteral("Hi&de(Esc)") : captions.last().mid(8), hideCaption);
    QCOMPARE(window.logic.gameState().cellSize, cellSize);
    const bool left = checked.contains("LeftSide1");
    QCOMPARE(window.fake.bounds.left, left ? 0 : DockedRight);
    QCOMPARE(window.fake.bounds.top, 150);

    window.clearCalls();
    window.logic.FormDestroy();
    QStringList writes;
    for (const QString &call : recorded(window.fake.calls))
        writes << call.mid(QStringLiteral("setting ").size());
    QCOMPARE(writes.join(u' '), written);

    MainWindow again(written);
    QVERIFY(again.logic.FormCreate());
    QCOMPARE(again.view.checkedSorted(), checked);
    const play::GameState &first = window.logic.gameState();
    const play::GameState &second = again.logic.gameState();
    QCOMPARE(second.speed, first.speed);
    QCOMPARE(second.leftSide, first.leftSide);
    QCOMPARE(second.sizeCode, first.sizeCode);
}

// The side comes before the size, so the size command already docks the
// window at the stored side.
void TestMainWindowLogic::storedSettingsApplyAsSpeedSideSize()
{
    MainWindow window("Size=1 Orient=1 Speed=5");
    QVERIFY(window.logic.FormCreate());
    QCOMPARE(window.view.callsStartingWith("check "), (QStringList{"check x51", "check LeftSide1", "check small1"}));
    for (const QString &bounds : recorded(window.fake.callsStartingWith("bounds ")))
        QVERIFY2(bounds.startsWith("bounds 0,"), qPrintable(bounds));
}

void TestMainWindowLogic::sizeCommand_data()
{
    QTest::addColumn<int>("sizeCode");
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<QString>("hideCaption");

    for (const bool left : {false, true}) {
        const char *side = left ? "left" : "right";
        QTest::addRow("small, %s", side) << 1 << left << "small1" << 20 << "Hi&de";
        QTest::addRow("medium, %s", side) << 2 << left << "medium1" << 30 << "Hi&de(Esc)";
        QTest::addRow("large, %s", side) << 3 << left << "large1" << 40 << "Hi&de(Esc)";
    }
}

// Every size item is cleared, the window resized at its top and docked at
// its side, the cells laid out anew; then the item is checked, Hide gets its
// caption and the size code is kept for the settings.
void TestMainWindowLogic::sizeCommand()
{
    QFETCH(int, sizeCode);
    QFETCH(bool, leftSide);
    QFETCH(QString, item);
    QFETCH(int, cellSize);
    QFETCH(QString, hideCaption);

    MainWindow window;
    QVERIFY(window.logic.FormCreate());
    if (leftSide)
        window.logic.RightSide1Click();
    // From another size, so that every command really resizes.
    if (cellSize == 20)
        window.logic.large1Click();
    else
        window.logic.small1Click();
    window.fake.bounds.top = 170;
    window.clearCalls();

    void (main_window::Logic::*const commands[])() = {&main_window::Logic::small1Click,
                                                        &main_window::Logic::medium1Click,
                                                        &main_window::Logic::large1Click};
    (window.logic.*commands[sizeCode - 1])();

    QCOMPARE(window.view.calls, (QStringList{"uncheck small1", "uncheck medium1", "uncheck large1", "check " + item,
                                             "caption " + hideCaption}));
    QCOMPARE(window.logic.gameState().cellSize, cellSize);
    QCOMPARE(window.logic.gameState().sizeCode, sizeCode);
    QCOMPARE(recorded(window.fake.callsStartingWith("board-area ")),
             QStringList{QStringLiteral("board-area %1x%2")
                             .arg(play::BoardAreaWidth(cellSize))
                             .arg(play::BoardAreaHeight(cellSize))});
    QCOMPARE(recorded(window.fake.callsStartingWith("bounds ")),
             QStringList{QStringLiteral("bounds %1,170 266x322").arg(leftSide ? 0 : DockedRight)});
    for (int row = 0; row < board::BoardSize; ++row)
        for (int column = 0; column < board::BoardSize; ++column)
            QVERIFY(window.fake.cellGeometry[window.logic.game().cellHandles()[row][column]]
                    == play::RestPosition(row, column, cellSize));
}

void TestMainWindowLogic::speedCommand_data()
{
    QTest::addColumn<int>("speed");
    for (int speed = 1; speed <= 5; ++speed)
        QTest::addRow("x%d", speed) << speed;
}

void TestMainWindowLogic::speedCommand()
{
    QFETCH(int, speed);
    MainWindow window;
    QVERIFY(window.logic.FormCreate());
    // From the neighbouring speed, so that a check really moves.
    window.logic.SpeedClick(speed % 5 + 1);
    window.logic.SpeedClick(speed);
    QCOMPARE(window.view.checkedSorted(), (QStringList{"RightSide1", "medium1", QStringLiteral("x%1").arg(speed) + "1"}));
    QCOMPARE(window.logic.gameState().speed, speed);
}

// Either item flips the side, the checked one too; the window waits for the
// next hide or resize to change sides.
void TestMainWindowLogic::sideCommandFlipsWithoutMoving()
{
    MainWindow window;
    QVERIFY(window.logic.FormCreate());
    window.clearCalls();
    for (const bool left : {true, false, true}) {
        window.logic.RightSide1Click();
        QCOMPARE(window.logic.gameState().leftSide, left);
        QVERIFY(window.view.checked.contains(left ? "LeftSide1" : "RightSide1"));
        QVERIFY(!window.view.checked.contains(left ? "RightSide1" : "LeftSide1"));
    }
    QVERIFY(window.fake.calls.empty());
}

void TestMainWindowLogic::timerPace_data()
{
    QTest::addColumn<bool>("movesTold");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("timer");

    // The steps: t a tick; h Hide; m the pointer moves away from the edge; e
    // it moves onto the edge column at the window's height. Beside each step,
    // what it did to the timer: "" nothing, a new interval, or "stopped".
    QTest::newRow("the window system tells of moves")
        << true << "thttttmtet" << QStringList{"stopped", "300", "", "", "2400", "", "300", "", "", "stopped"};
    QTest::newRow("it can't tell of moves")
        << false << "thttttmtet" << QStringList{"stopped", "300", "", "", "", "", "", "", "", "stopped"};
}

// Ticks run at 300 ms from the start, stop once a tick finds the window shown,
// run again from a hide, slow to 2400 ms while the hidden window waits for a
// pointer at rest that the window system watches, and come back to full pace
// as soon as it moves. The timer is started anew only when its pace changes.
void TestMainWindowLogic::timerPace()
{
    QFETCH(bool, movesTold);
    QFETCH(QString, script);
    QFETCH(QStringList, timer);

    MainWindow window;
    window.fake.tellsPointerMoves = movesTold;
    window.fake.cursor = platform::Point{100, 100};
    QVERIFY(window.logic.FormCreate());
    QCOMPARE(window.view.calls, QStringList{"timer 300"});
    QStringList steps;
    int away = 100;
    for (const QChar step : script) {
        window.clearCalls();
        if (step == u't')
            window.logic.Timer1Timer();
        else if (step == u'h')
            window.logic.Hide1Click();
        else if (step == u'm')
            window.fake.movePointer({away += 10, 300});
        else if (step == u'e')
            window.fake.movePointer({W - 1, 300});
        steps << window.view.callsStartingWith("timer ").replaceInStrings("timer ", "").join(u',');
    }
    QCOMPARE(steps, timer);
}

void TestMainWindowLogic::confirmName_data()
{
    QTest::addColumn<bool>("saves");
    QTest::newRow("saved") << true;
    QTest::newRow("the save fails") << false;
}

// The pending score enters the table at its rank under the name as typed,
// and the table is saved at once; a failed save is told in a box over the
// main window, and the entry stays in the table.
void TestMainWindowLogic::confirmName()
{
    QFETCH(bool, saves);
    MainWindow window;
    if (!saves)
        window.scores.answer = {false, "/games/scores.dat", "Permission denied"};
    QVERIFY(window.logic.FormCreate());
    std::vector<platform::MessageBoxRequest> boxes;
    window.fake.onMessageBox = [&](const platform::MessageBoxRequest &box) { boxes.push_back(box); };

    window.logic.SetPendingScore(420);
    window.logic.ConfirmName(" Ann Lee ");

    const scores::ScoreTable &table = window.logic.scoreTable();
    QCOMPARE(table.ScoreNames[2], std::string(" Ann Lee "));
    QCOMPARE(table.ScoreValues[2], std::string("420"));
    QCOMPARE(table.ScoreNames.size(), std::size_t(scores::TableSize));
    QCOMPARE(window.logic.TenthScore(), 100);
    QCOMPARE(window.scores.saved.size(), std::size_t(1));
    QCOMPARE(window.scores.saved[0].ScoreNames, table.ScoreNames);
    QCOMPARE(window.scores.saved[0].ScoreValues, table.ScoreValues);
    if (saves) {
        QVERIFY(boxes.empty());
    } else {
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(boxes[0].caption, std::string(scores::SaveWarningCaption));
        QCOMPARE(boxes[0].text, scores::SaveWarningText(window.scores.answer));
        QVERIFY(boxes[0].ownedByMainWindow);
    }
}

QTEST_GUILESS_MAIN(TestMainWindowLogic)
#include "test_logic.moc"
