// Tests of the random source: bounds, fairness and seeding from the clock.
#include "board/board.h"
#include "board/random_source.h"

#include <QDateTime>
#include <QtTest>

#include <array>
#include <limits>
#include <vector>

using board::RandomSource;

namespace {

// Draws from the source it is given, so a second call continues the sequence where the first one
// stopped.
std::vector<int> draw(RandomSource &random, int count)
{
    std::vector<int> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(random.RandomColour(board::ColourCount));
    return colours;
}

} // namespace

// Each test seeds its own source with a fixed number or a controlled clock, which makes the draws
// repeatable. The exception reads the real clock and brackets it between two Qt readings.
class TestBoardRandom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zeroColoursGiveZeroWithoutADraw();
    void drawsStayInRange_data();
    void drawsStayInRange();
    void nineColoursAreEquallyLikely();
    void sameSecondGivesSameColours();
    void systemClockCountsSeconds();
};

void TestBoardRandom::zeroColoursGiveZeroWithoutADraw()
{
    RandomSource probed;
    RandomSource untouched;
    probed.seed(7);
    untouched.seed(7);

    for (int i = 0; i < 3; ++i)
        QCOMPARE(probed.RandomColour(0), 0);

    // Both sources began with seed 7. Had the three calls with 0 consumed draws, the probed source
    // would be ahead and the sequences would differ.
    QCOMPARE(draw(probed, 20), draw(untouched, 20));
}

void TestBoardRandom::drawsStayInRange_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("9") << 9;
    // At the top of the 32-bit range, arithmetic that goes beyond n would overflow.
    QTest::newRow("largest") << std::numeric_limits<std::int32_t>::max();
}

void TestBoardRandom::drawsStayInRange()
{
    QFETCH(int, n);
    RandomSource random;
    random.seed(11);
    for (int i = 0; i < 10000; ++i) {
        const int value = random.RandomColour(n);
        QVERIFY2(value >= 0 && value < n, qPrintable(QString::number(value)));
    }
}

void TestBoardRandom::nineColoursAreEquallyLikely()
{
    constexpr int draws = 90000;
    // 90000 draws over 9 colours make 10000 each.
    constexpr double expected = double(draws) / board::ColourCount;
    // Chi-square with 8 degrees of freedom exceeds 26.12 with probability 0.001.
    constexpr double chiSquareLimit = 26.12;

    RandomSource random;
    // With a fixed seed the verdict is the same on every run, so the small chance of a fair source
    // exceeding the limit cannot cause occasional failures.
    random.seed(2024);
    std::array<int, board::ColourCount> counts{};
    for (int colour : draw(random, draws))
        ++counts[colour];

    double chiSquare = 0;
    // A colour drawn 10100 times, for example, adds 100 * 100 / 10000 = 1.
    for (int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquare < chiSquareLimit, qPrintable(QStringLiteral("chi-square %1").arg(chiSquare)));
}

void TestBoardRandom::sameSecondGivesSameColours()
{
    std::int64_t now = 1'700'000'000;
    // The clock captures now by reference, so changing the variable later moves the time the
    // source sees.
    RandomSource random([&now] { return now; });

    random.SeedRandom();
    const std::vector<int> first = draw(random, 64);
    // Moves the generator further on, so that the match below can only come from seeding again.
    draw(random, 5);
    random.SeedRandom();
    QCOMPARE(draw(random, 64), first);

    ++now;
    random.SeedRandom();
    QVERIFY(draw(random, 64) != first);
}

void TestBoardRandom::systemClockCountsSeconds()
{
    const std::int64_t before = QDateTime::currentSecsSinceEpoch();
    const std::int64_t clock = RandomSource::systemClock()();
    const std::int64_t after = QDateTime::currentSecsSinceEpoch();
    // Equality is allowed at both ends because all three readings usually fall within the same
    // second.
    QVERIFY(clock >= before && clock <= after);
}

QTEST_APPLESS_MAIN(TestBoardRandom)
#include "test_board_random.moc"
