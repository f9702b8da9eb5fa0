// The main window's dialogs as its commands open them: each is made when it is
// first opened and kept, the table of scores shows the scores as they are at
// every opening, a confirmed name enters the table, and the About box's links
// reach the desktop. The test keeps a score file of its own beside it.
#include "about/link_label.h"
#include "about/links.h"
#include "main_window_fixture.h"
#include "scores/score_file_io.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

using namespace mainwindowtest;

namespace {

// Starts `open`, which returns once the dialog it opens has closed, and
// answers that dialog from inside its modal loop; `answer` must close it.
// Returns the dialog answered, or nothing when no dialog of that type opened.
template <typename Form>
Form *answerDialog(const std::function<void()> &open, const std::function<void(Form &)> &answer)
{
    Form *answered = nullptr;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &look, [&] {
        if (auto *form = dynamic_cast<Form *>(QApplication::activeModalWidget()); form && !answered) {
            answered = form;
            answer(*form);
        }
    });
    look.start(20);
    open();
    return answered;
}

// The names in the table's grid, best first.
QStringList gridNames(const TFormTable &table)
{
    QStringList names;
    for (int row = 1; row <= scores::TableSize; ++row)
        names << table.StringGrid1->item(row, 1)->text();
    return names;
}

// The addresses the program hands to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QStringList urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls << url.toString(); }
};

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void theTableShowsEachNameEnteredSinceItsLastOpening();
    void aboutLinksOpenTheirAddresses();

private:
    std::unique_ptr<TForm1> form_;
};

void DialogsTest::init()
{
    QFile file(scores::ScoreFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int entry = 1; entry <= scores::TableSize; ++entry)
        file.write("Entry " + QByteArray::number(entry) + "\r\n" + QByteArray::number(110 - entry * 10) + "\r\n");
    file.close();
    form_ = showMainWindow();
    QVERIFY(form_);
}

void DialogsTest::cleanup()
{
    form_.reset();
}

void DialogsTest::theTableShowsEachNameEnteredSinceItsLastOpening()
{
    const auto openTable = [this] { form_->menu().TableofScores1->trigger(); };
    QStringList shown;
    const auto readAndClose = [&](TFormTable &table) {
        shown = gridNames(table);
        table.Button1->click();
    };
    TFormTable *table = answerDialog<TFormTable>(openTable, readAndClose);
    QVERIFY(table);
    QCOMPARE(shown.first(), QStringLiteral("Entry 1"));

    // Each name is entered after a game that beat the table; the name dialog
    // offers the name typed last time.
    const struct {
        const char *name;
        int score;
        const char *offered;
    } games[] = {{"First", 450, ""}, {"Second", 500, "First"}};
    TFormName *nameForm = nullptr;
    for (const auto &game : games) {
        form_->logic().SetPendingScore(game.score);
        QString offered;
        TFormName *answered = answerDialog<TFormName>(
            [this] { form_->platformLayer().showModal(platform::Dialog::Name); },
            [&](TFormName &name) {
                offered = name.Edit1->selectedText();
                name.Edit1->setText(QString::fromLatin1(game.name));
                name.Button1->click();
            });
        QVERIFY(answered);
        QVERIFY(!nameForm || answered == nameForm);
        nameForm = answered;
        QCOMPARE(offered, QString::fromLatin1(game.offered));

        QCOMPARE(answerDialog<TFormTable>(openTable, readAndClose), table);
        QCOMPARE(shown.first(), QString::fromLatin1(game.name));
    }
    QCOMPARE(shown.mid(0, 3), (QStringList{"Second", "First", "Entry 1"}));
}

void DialogsTest::aboutLinksOpenTheirAddresses()
{
    UrlRecorder recorder;
    for (const char *scheme : {"https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    const TFormAbout *about = answerDialog<TFormAbout>([this] { form_->menu().About1->trigger(); },
                                                        [](TFormAbout &box) {
                                                            QTest::mouseClick(box.Label2, Qt::LeftButton);
                                                            QTest::mouseClick(box.Label3, Qt::LeftButton);
                                                            box.Button1->click();
                                                        });
    for (const char *scheme : {"https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    QVERIFY(about);
    QCOMPARE(recorder.urls, (QStringList{about::WebUrl(), about::MailUrl()}));
}

QTEST_MAIN(DialogsTest)
#include "test_dialogs.moc"
