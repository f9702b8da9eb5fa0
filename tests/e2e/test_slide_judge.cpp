// The slide observer's reading of the screen: how much of the window a
// picture shows, and which films of widths make a slide.
#include "tests/e2e/support/slide_observer.h"

#include <QtTest>

using namespace e2e;

namespace {

// The film rows below name widths such as 20, 40 and 60 outright, so changing this number puts
// them out of step with the pictures.
constexpr int Width = 60;
constexpr int Height = 8;

// A window picture whose every column differs from its neighbours.
QImage windowPicture()
{
    // The blue channel falls by one with each column, from 200 to 141, so no two columns are alike
    // and a picture shifted by a single column can't pass for the right one.
    QImage picture(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            picture.setPixel(x, y, qRgb((x * 37) % 256, (x * 11 + y * 5) % 256, 200 - x));
    return picture;
}

// One flat colour whose blue, 90, lies outside the window's 141 to 200, so no desktop pixel can be
// taken for a window pixel.
QImage desktopPicture()
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(qRgb(30, 60, 90));
    return picture;
}

// The band with `shown` columns of the window at the edge of that side.
QImage bandShowing(int shown, DockSide side, const QImage &window = windowPicture())
{
    // Starts from the bare desktop and lays the window over it, so 0 leaves the desktop alone and
    // Width hides it. The count must stay within 0 to Width, or the pixel positions fall outside
    // the image.
    QImage band = desktopPicture();
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < shown; ++x) {
            // At the right edge the window's left columns come into view: with 13 shown, its
            // columns 0 to 12 land on 47 to 59. At the left edge it is the reverse, its columns 47
            // to 59 landing on 0 to 12.
            if (side == DockSide::Right)
                band.setPixel(Width - shown + x, y, window.pixel(x, y));
            else
                band.setPixel(x, y, window.pixel(Width - shown + x, y));
        }
    return band;
}

// A picture of the band described as {width}, a band painted black as
// {Unmatched}, or as {upper, lower}: the upper half of the band showing one
// width and the rest the other.
QImage pictureOf(const QList<int> &described)
{
    // Tested first because Unmatched is a marker and not a number of columns that bandShowing
    // could draw. The list must not be empty.
    if (described.first() == Unmatched) {
        QImage black(Width, Height, QImage::Format_RGB32);
        black.fill(qRgb(0, 0, 0));
        return black;
    }
    QImage picture = bandShowing(described.first(), DockSide::Right);
    if (described.size() == 2) {
        // For {20, 40}, rows 0 to 3 keep 20 columns and rows 4 to 7 are replaced by those showing
        // 40. Whole scan lines can be copied because both images have the same size and format.
        const QImage lower = bandShowing(described.last(), DockSide::Right);
        for (int y = Height / 2; y < Height; ++y)
            std::copy_n(lower.constScanLine(y), lower.bytesPerLine(), picture.scanLine(y));
    }
    return picture;
}

} // namespace

// Feeds the observer's functions pictures and films made in memory, so their expected answers are
// known exactly. Qt Test runs each slot once for every row of its "_data" partner; the slots share
// no state.
class SlideJudgeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheWidthShownAtEitherEdge_data();
    void readsTheWidthShownAtEitherEdge();
    void anEmptyWindowIsNoPartOfTheWindow();
    void seesTheDockedWindowThroughAFrameBeingRedrawn_data();
    void seesTheDockedWindowThroughAFrameBeingRedrawn();
    void readsFilmsLeavingOutFramesCaughtHalfway_data();
    void readsFilmsLeavingOutFramesCaughtHalfway();
    void readsTheClientAloneWhereTheFrameIsOutOfSight_data();
    void readsTheClientAloneWhereTheFrameIsOutOfSight();
    void judgesFilms_data();
    void judgesFilms();
};

// The widths are the ends of the range, their nearest neighbours and one value between, where an
// error of one column would show.
void SlideJudgeTest::readsTheWidthShownAtEitherEdge_data()
{
    QTest::addColumn<bool>("leftSide");
    QTest::addColumn<int>("shown");
    for (const bool left : {false, true}) {
        for (const int shown : {0, 1, 13, Width - 1, Width})
            QTest::addRow("%s, %d", left ? "left" : "right", shown) << left << shown;
    }
}

void SlideJudgeTest::readsTheWidthShownAtEitherEdge()
{
    QFETCH(bool, leftSide);
    QFETCH(int, shown);
    const DockSide side = leftSide ? DockSide::Left : DockSide::Right;
    QCOMPARE(visibleWidth(bandShowing(shown, side), windowPicture(), desktopPicture(), side), shown);
}

// The grey is neither a window nor a desktop colour. The answer must be Unmatched and not 0, since
// 0 would mean that the plain desktop was seen.
void SlideJudgeTest::anEmptyWindowIsNoPartOfTheWindow()
{
    QImage blank(Width, Height, QImage::Format_RGB32);
    blank.fill(qRgb(239, 239, 239));
    QCOMPARE(visibleWidth(blank, windowPicture(), desktopPicture(), DockSide::Right), Unmatched);
}

// The frame of the made-up window is 3 columns wide at its sides, with a
// title bar of two rows above the client area and a row below it.
const QRect Client(3, 2, Width - 6, Height - 3);

// The client covers columns 3 to 56 and rows 2 to 6. Black over the whole frame is forgiven, but
// the first client column or row alone, just past the frame, must already spoil the match.
void SlideJudgeTest::seesTheDockedWindowThroughAFrameBeingRedrawn_data()
{
    QTest::addColumn<QList<QRect>>("blackened");
    QTest::addColumn<bool>("seen");
    QTest::newRow("nothing") << QList<QRect>{} << true;
    QTest::newRow("the whole frame")
        << QList<QRect>{{0, 0, Width, 2}, {0, Height - 1, Width, 1}, {0, 0, 3, Height}, {Width - 3, 0, 3, Height}}
        << true;
    QTest::newRow("a column inside the frame") << QList<QRect>{{3, 0, 1, Height}} << false;
    QTest::newRow("a row inside the frame") << QList<QRect>{{0, 2, Width, 1}} << false;
    QTest::newRow("the client area") << QList<QRect>{{10, 2, 20, 4}} << false;
}

void SlideJudgeTest::seesTheDockedWindowThroughAFrameBeingRedrawn()
{
    QFETCH(QList<QRect>, blackened);
    QFETCH(bool, seen);
    QImage picture = windowPicture();
    for (const QRect &area : blackened) {
        // QRect's bottom and right are the last row and column inside it, hence the inclusive
        // comparisons. Black equals no pixel of the window picture, so each painted pixel is a
        // real difference.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                picture.setPixel(x, y, qRgb(0, 0, 0));
    }
    QCOMPARE(showsDockedWhileFrameRedrawn(picture, windowPicture(), Client), seen);
}

// A picture split between two widths is expected to drop out when they are the widths before and
// after it, whichever is on top. In {20, 50} followed by 40, or with no picture following, it has
// to stay in the film as Unmatched.
void SlideJudgeTest::readsFilmsLeavingOutFramesCaughtHalfway_data()
{
    QTest::addColumn<QList<QList<int>>>("pictures");
    QTest::addColumn<QList<int>>("film");
    QTest::newRow("whole frames") << QList<QList<int>>{{0}, {20}, {40}, {60}} << QList<int>{0, 20, 40, 60};
    QTest::newRow("the earlier frame above the later")
        << QList<QList<int>>{{0}, {20}, {20, 40}, {40}, {60}} << QList<int>{0, 20, 40, 60};
    QTest::newRow("the later frame above the earlier")
        << QList<QList<int>>{{0}, {20}, {40, 20}, {40}, {60}} << QList<int>{0, 20, 40, 60};
    QTest::newRow("halfway to a frame not seen next")
        << QList<QList<int>>{{0}, {20}, {20, 50}, {40}, {60}} << QList<int>{0, 20, Unmatched, 40, 60};
    QTest::newRow("something else between two frames")
        << QList<QList<int>>{{0}, {20}, {Unmatched}, {40}, {60}} << QList<int>{0, 20, Unmatched, 40, 60};
    QTest::newRow("halfway at the film's end") << QList<QList<int>>{{0}, {20}, {20, 40}} << QList<int>{0, 20, Unmatched};
}

void SlideJudgeTest::readsFilmsLeavingOutFramesCaughtHalfway()
{
    QFETCH(QList<QList<int>>, pictures);
    QFETCH(QList<int>, film);
    QList<QImage> shown;
    for (const QList<int> &described : pictures)
        shown << pictureOf(described);
    QCOMPARE(filmOf(shown, windowPicture(), desktopPicture(), DockSide::Right, Client), film);
}

// The window with its frame painted in one colour, all around the client.
QImage withFrameIn(QRgb colour)
{
    QImage picture = windowPicture();
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            // Everything outside the client counts as frame: columns 0 to 2 and 57 to 59, and rows
            // 0, 1 and 7.
            if (!Client.contains(x, y))
                picture.setPixel(x, y, colour);
        }
    return picture;
}

// kwin under Wayland draws the frame where the X server shows black, and the
// sliding picture paints its plain face there.
void SlideJudgeTest::readsTheClientAloneWhereTheFrameIsOutOfSight_data()
{
    QTest::addColumn<bool>("frameInSight");
    QTest::addColumn<bool>("clientAsDocked");
    QTest::addColumn<QList<int>>("film");
    // At width 5 the right edge shows window columns 0 to 4, of which just 3 and 4 belong to the
    // client, so two columns must be enough to read the width.
    const QList<int> slide{Width, 40, 20, 5, 0};
    // Docked, the frame may be being redrawn: only the client area counts.
    QTest::newRow("frame in sight") << true << true << QList<int>{Width, Unmatched, Unmatched, Unmatched, 0};
    QTest::newRow("frame out of sight") << false << true << slide;
    QTest::newRow("frame out of sight, the client wrong")
        << false << false << QList<int>{Unmatched, Unmatched, Unmatched, Unmatched, 0};
}

// The sliding window has a grey frame while the docked picture it is compared with has a black
// one, so the frames never agree and the result depends on whether they are compared.
void SlideJudgeTest::readsTheClientAloneWhereTheFrameIsOutOfSight()
{
    QFETCH(bool, frameInSight);
    QFETCH(bool, clientAsDocked);
    QFETCH(QList<int>, film);
    QImage sliding = withFrameIn(qRgb(239, 239, 239));
    if (!clientAsDocked) {
        // Spoils every second client column and leaves those between intact, so a partly matching
        // client must still be refused. Width 0 shows no window column and is read as 0 all the
        // same.
        for (int y = Client.top(); y <= Client.bottom(); ++y)
            for (int x = Client.left(); x <= Client.right(); x += 2)
                sliding.setPixel(x, y, qRgb(239, 239, 239));
    }
    QList<QImage> shown;
    // These widths must stay the same, and in the same order, as the slide in the data function.
    for (const int width : {Width, 40, 20, 5, 0})
        shown << bandShowing(width, DockSide::Right, sliding);
    QCOMPARE(filmOf(shown, withFrameIn(qRgb(0, 0, 0)), desktopPicture(), DockSide::Right, Client,
                    frameInSight ? FrameInSight::Yes : FrameInSight::No),
             film);
}

void SlideJudgeTest::judgesFilms_data()
{
    QTest::addColumn<QList<int>>("film");
    QTest::addColumn<bool>("hiding");
    QTest::addColumn<bool>("isSlide");
    // Full width 100, step 20.
    QTest::newRow("hide, every frame") << QList<int>{100, 80, 60, 40, 20, 0} << true << true;
    // Without the repeats this is 100, 80, 40, 20, 0: the step at 60 is missing, leaving three
    // widths between the ends instead of four.
    QTest::newRow("hide, repeats collapse to three frames") << QList<int>{100, 100, 80, 40, 40, 20, 0} << true << false;
    // The 12 is no multiple of the step, so the film fails although all the regular widths are
    // there.
    QTest::newRow("hide, a rest kept on the screen") << QList<int>{100, 80, 60, 40, 20, 12, 0} << true << false;
    QTest::newRow("hide, gone at once") << QList<int>{100, 0} << true << false;
    // Once gone, the window must not come back: 60 after 0 fails a hide.
    QTest::newRow("hide, a blink") << QList<int>{100, 80, 0, 60, 40, 20, 0} << true << false;
    QTest::newRow("hide, never gone") << QList<int>{100, 80, 60, 40, 20} << true << false;
    QTest::newRow("reveal, every frame") << QList<int>{0, 20, 40, 60, 80, 100} << false << true;
    // All the steps are present, yet a single unreadable picture among them is enough to fail the
    // film.
    QTest::newRow("reveal, an empty window") << QList<int>{0, Unmatched, 20, 40, 60, 80, 100} << false << false;
    QTest::newRow("reveal, three frames") << QList<int>{0, 20, 40, 60, 100} << false << false;
    QTest::newRow("reveal, off the steps") << QList<int>{0, 20, 40, 50, 60, 80, 100} << false << false;
}

// slideProblem gives an empty text for a proper slide and a reason otherwise. If a bad film is
// accepted, the message is therefore empty and the row's name tells which one it was.
void SlideJudgeTest::judgesFilms()
{
    QFETCH(QList<int>, film);
    QFETCH(bool, hiding);
    QFETCH(bool, isSlide);
    const QString problem = slideProblem(film, 100, 20, hiding ? Slide::Out : Slide::In);
    QVERIFY2(problem.isEmpty() == isSlide, qPrintable(problem));
}

QTEST_GUILESS_MAIN(SlideJudgeTest)
#include "test_slide_judge.moc"
