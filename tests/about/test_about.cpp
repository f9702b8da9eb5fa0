// Tests of the About box, its links and the help command.
#include "about/Unit2.h"
#include "about/link_label.h"
#include "about/links.h"
#include "platform/fake/recording_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <string>
#include <vector>

using Calls = std::vector<std::string>;

// Qt Test calls init before and cleanup after each test function, and again for each row of a
// data-driven one, so every case starts with a newly built, still hidden box and an empty call
// list. Clicks travel from the form's signals through the about functions into the recorder, and
// nothing reaches the real desktop.
class TestAbout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void frame();
    void controls_data();
    void controls();
    void linksLookLikeLinks();
    void clickingALinkOpensItsAddress_data();
    void clickingALinkOpensItsAddress();
    void dragOffALinkOpensNothing();
    void closeAndEscape();

    void helpPageBesideTheExecutable();
    void webMenuCaption();
    void dataFilesBesideTheProgram();

private:
    // Owned by the test: created without a parent in init and deleted in cleanup.
    TFormAbout *form_ = nullptr;
    // Lives as long as the test object, unlike the form, and keeps each request as one line of
    // text: the word "open", a blank, then the URL.
    platform::RecordingPlatform platform_;
};

void TestAbout::init()
{
    form_ = new TFormAbout;
    // The recorder outlasts the single test, so calls left from an earlier row would break the
    // comparisons with the whole list.
    platform_.clearCalls();
    // Wired as the main window wires it.
    connect(form_, &TFormAbout::webAddressClicked, this, [this] { about::OpenWebPage(platform_); });
    // Both connections end with the form that cleanup deletes, so they do not pile up from test to
    // test and one click stays one call.
    connect(form_, &TFormAbout::mailAddressClicked, this, [this] { about::OpenMail(platform_); });
}

void TestAbout::cleanup()
{
    // Runs after a failed test too, since a failing check only returns from the test function.
    delete form_;
}

void TestAbout::frame()
{
    form_->show();
    // Showing a window is asynchronous; its position is checked only after the window system has
    // exposed it.
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Tamblor - About"));
    QCOMPARE(form_->size(), QSize(273, 163));
    // A maximum equal to the size shows that the window cannot be enlarged.
    QCOMPARE(form_->maximumSize(), QSize(273, 163));
    QCOMPARE(form_->pos(), QPoint(266, 171));
    QCOMPARE(form_->windowType(), Qt::Tool);
    QCOMPARE(form_->font().pixelSize(), 11);
}

// Controls are found by object name. An empty text, as for the picture, means that there is no
// label text to compare.
void TestAbout::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("Image1") << "Image1" << QRect(4, 4, 39, 39) << "";
    QTest::newRow("Label4") << "Label4" << QRect(50, 12, 175, 20) << "Tamblor";
    QTest::newRow("Label5") << "Label5" << QRect(124, 38, 27, 13) << "v. 1.0";
    QTest::newRow("Label1") << "Label1" << QRect(38, 58, 198, 13) << about::MakerNotice();
    QTest::newRow("Label2") << "Label2" << QRect(68, 80, 138, 13) << about::WebAddress();
    QTest::newRow("Label3") << "Label3" << QRect(74, 104, 117, 17) << about::MailAddress();
    QTest::newRow("Button1") << "Button1" << QRect(97, 134, 75, 25) << "Close";
}

void TestAbout::controls()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    auto *widget = form_->findChild<QWidget *>(control);
    // Stops here when no child has that name, before the pointer is used below.
    QVERIFY(widget);
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QCOMPARE(button->text(), text);
    // Pixels by which the text overruns the design width. If "v. 1.0" needs 31 pixels in the font
    // at hand, Label5 with its 27 gives 4, and only the right edge of the expected rectangle
    // moves; a text that fits gives 0.
    int cutOff = 0;
    if (auto *label = qobject_cast<QLabel *>(widget); label && !text.isEmpty()) {
        QCOMPARE(label->text(), text);
        cutOff = std::max(0, label->fontMetrics().horizontalAdvance(text) - geometry.width());
    }
    // A label is widened only as far as a wider substitute face needs.
    QCOMPARE(widget->geometry(), geometry.adjusted(0, 0, cutOff, 0));
}

void TestAbout::linksLookLikeLinks()
{
    QCOMPARE(form_->Label4->font().pixelSize(), 16);
    QVERIFY(form_->Label4->font().bold());
    const QPixmap picture = form_->Image1->pixmap();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(39, 39));

    for (QLabel *link : {static_cast<QLabel *>(form_->Label2), static_cast<QLabel *>(form_->Label3)}) {
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    // The counter-check: an ordinary label must not look like a link.
    QVERIFY(!form_->Label1->font().underline());
}

void TestAbout::clickingALinkOpensItsAddress_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("opened");
    QTest::newRow("web page") << "Label2" << "open https://tamblor.example.org";
    QTest::newRow("mail") << "Label3" << "open mailto:play@example.org";
}

void TestAbout::clickingALinkOpensItsAddress()
{
    QFETCH(QString, label);
    QFETCH(QString, opened);

    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    // Without a position the click lands in the middle of the label.
    QTest::mouseClick(form_->findChild<QWidget *>(label), Qt::LeftButton);
    // Compares the whole list, so a second call fails the test as surely as a wrong address.
    QCOMPARE(platform_.calls, Calls{opened.toStdString()});
    QVERIFY(form_->isVisible());
}

void TestAbout::dragOffALinkOpensNothing()
{
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    QTest::mousePress(form_->Label2, Qt::LeftButton);
    // The point is relative to the label's top left corner and so lies outside it. The release
    // still goes to the label that got the press, as it does when a user drags off it.
    QTest::mouseRelease(form_->Label2, Qt::LeftButton, {}, QPoint(-5, -5));
    // Inside the label this time, but with the wrong button.
    QTest::mouseClick(form_->Label2, Qt::RightButton);
    QVERIFY(platform_.calls.empty());
}

void TestAbout::closeAndEscape()
{
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    // A plain QDialog would close on this key, so the box staying open shows that the key is
    // swallowed.
    QTest::keyClick(form_, Qt::Key_Escape);
    QVERIFY(form_->isVisible());
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY(!form_->isVisible());
    QVERIFY(platform_.calls.empty());
}

void TestAbout::helpPageBesideTheExecutable()
{
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    // From an unrelated working folder, a help path taken relative to the current one would come
    // out wrong.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    about::OpenHelp(platform_);
    // Restored before the checks: a failing one returns at once and would leave later tests in a
    // folder that is deleted with `elsewhere`.
    QDir::setCurrent(before);

    QCOMPARE(platform_.calls.size(), size_t(1));
    const std::string &call = platform_.calls.front();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // whose five characters are cut off below.
    QVERIFY(call.rfind("open ", 0) == 0);
    // Strict mode rejects a path that was not properly encoded instead of repairing it.
    const QUrl url(QString::fromStdString(call.substr(5)), QUrl::StrictMode);
    QVERIFY(url.isValid());
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), QDir(QCoreApplication::applicationDirPath()).filePath("readme.htm"));
}

void TestAbout::webMenuCaption()
{
    QCOMPARE(about::WebMenuCaption(), QStringLiteral("&tamblor.example.org"));
}

void TestAbout::dataFilesBesideTheProgram()
{
    // The help command looks beside the program; the build must put the page there.
    const QDir bin(qEnvironmentVariable("TAMBLOR_BIN_DIR"));
    QVERIFY(QFileInfo(bin.filePath("readme.htm")).isFile());
    QVERIFY(QFileInfo(bin.filePath("scores.dat")).isFile());
}

QTEST_MAIN(TestAbout)
#include "test_about.moc"
