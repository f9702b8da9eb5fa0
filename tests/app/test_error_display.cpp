// The rule for errors during the run: an exception that escapes an event
// handler is shown in a box with its message, and the program goes on, with
// nothing lost; a name being entered when it happens is still saved. The
// test keeps a score file of its own beside it.
#include "app/tamblor_application.h"
#include "main_window_fixture.h"
#include "scores/score_file_io.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

using namespace mainwindowtest;

namespace {

const QEvent::Type Failing = static_cast<QEvent::Type>(QEvent::User + 1);
const QEvent::Type Working = static_cast<QEvent::Type>(QEvent::User + 2);

// Throws what it is given from its event handler for Failing events; counts
// the Working ones it handles.
class Handler : public QObject {
public:
    explicit Handler(std::function<void()> fail) : fail_(std::move(fail)) {}
    int handled = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == Failing)
            fail_();
        if (event->type() == Working) {
            ++handled;
            return true;
        }
        return QObject::event(event);
    }

private:
    std::function<void()> fail_;
};

struct Box {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

// Answers every message box as it comes, noting what it said.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->isVisible()) {
                boxes << Box{box->windowTitle(), box->text(), box->icon()};
                box->accept();
            }
        });
        timer_.start(20);
    }
    QList<Box> boxes;

private:
    QTimer timer_;
};

void throwStandard()
{
    throw std::runtime_error("The board lost a cell");
}

void throwOther()
{
    throw 7;
}

} // namespace

class ErrorDisplayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anErrorIsShownAndTheProgramGoesOn_data();
    void anErrorIsShownAndTheProgramGoesOn();
    void errorsWhileTheBoxIsOpenDoNotPileUpBoxes();
    void aNameBeingEnteredWhenAnErrorComesIsStillSaved();
};

void ErrorDisplayTest::anErrorIsShownAndTheProgramGoesOn_data()
{
    QTest::addColumn<bool>("fromTimer");
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("message");
    const QString standard = QStringLiteral("The board lost a cell");
    const QString unknown = QStringLiteral("An unknown error has occurred.");
    QTest::newRow("event handler, standard exception") << false << true << standard;
    QTest::newRow("timer handler, standard exception") << true << true << standard;
    QTest::newRow("event handler, anything else thrown") << false << false << unknown;
}

void ErrorDisplayTest::anErrorIsShownAndTheProgramGoesOn()
{
    QFETCH(bool, fromTimer);
    QFETCH(bool, standard);
    QFETCH(QString, message);
    BoxAnswerer answerer;
    Handler handler(standard ? throwStandard : throwOther);

    if (fromTimer)
        QTimer::singleShot(0, &handler, standard ? throwStandard : throwOther);
    else
        QCoreApplication::postEvent(&handler, new QEvent(Failing));
    QCoreApplication::postEvent(&handler, new QEvent(Working));

    QTRY_COMPARE(handler.handled, 1);
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].caption, QStringLiteral("Tamblor"));
    QCOMPARE(answerer.boxes[0].text, message);
    QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
}

// A handler that fails again while its box is open (a timer's, every tick)
// goes to the warning log: one box at a time.
void ErrorDisplayTest::errorsWhileTheBoxIsOpenDoNotPileUpBoxes()
{
    Handler handler(throwStandard);
    int boxesSeen = 0;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++boxesSeen;
        // The second failure comes while this box is open.
        if (boxesSeen == 1) {
            QTest::ignoreMessage(QtWarningMsg, "Tamblor: The board lost a cell");
            QEvent failing(Failing);
            QCoreApplication::sendEvent(&handler, &failing);
        }
        box->accept();
    });
    answer.start(20);
    QCoreApplication::postEvent(&handler, new QEvent(Failing));
    QCoreApplication::postEvent(&handler, new QEvent(Working));
    QTRY_COMPARE(handler.handled, 1);
    QCOMPARE(boxesSeen, 1);
}

void ErrorDisplayTest::aNameBeingEnteredWhenAnErrorComesIsStillSaved()
{
    QFile file(scores::ScoreFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int entry = 10; entry >= 1; --entry)
        file.write("Entry\r\n" + QByteArray::number(entry * 10) + "\r\n");
    file.close();
    const std::unique_ptr<TForm1> form = showMainWindow();
    QVERIFY(form);

    // While the dialog is open, a handler fails; once its box is answered,
    // the player types a name and confirms it.
    bool failed = false;
    QList<QString> boxTexts;
    QTimer player;
    connect(&player, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *name = qobject_cast<TFormName *>(modal);
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->isVisible()) {
            boxTexts << box->text();
            box->accept();
        } else if (name && !failed) {
            failed = true;
            QTimer::singleShot(0, this, throwStandard);
        } else if (name && !boxTexts.isEmpty()) {
            name->Edit1->setText(QStringLiteral("Survivor"));
            name->Button1->click();
        }
    });
    player.start(20);
    form->logic().SetPendingScore(450);
    form->platformLayer().showModal(platform::Dialog::Name);
    player.stop();

    QCOMPARE(boxTexts, QList<QString>{QStringLiteral("The board lost a cell")});
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.value(0).trimmed(), QByteArray("Survivor"));
    QCOMPARE(lines.value(1).trimmed(), QByteArray("450"));
}

int main(int argc, char *argv[])
{
    app::TamblorApplication application(argc, argv);
    ErrorDisplayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_error_display.moc"
