// Keys and clicks that reach a window while its input is held are delivered
// afterwards, in the order they came, to the widgets they were meant for;
// other windows get theirs at once.
#include "platform/qt/held_input.h"

#include <QApplication>
#include <QtTest>

#include <vector>

namespace {

class RecordingWidget : public QWidget {
public:
    using QWidget::QWidget;
    std::vector<QEvent::Type> seen;

protected:
    bool event(QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::KeyPress)
            seen.push_back(type);
        return QWidget::event(event);
    }
};

} // namespace

class HeldInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deliversHeldInputInOrderOnRelease();
    void dropForgetsHeldInput();
};

void HeldInputTest::deliversHeldInputInOrderOnRelease()
{
    QWidget window;
    auto *cell = new RecordingWidget(&window);
    cell->setGeometry(0, 0, 40, 40);
    RecordingWidget other;
    platform::HeldInput held(&window);

    held.hold();
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(cell, Qt::Key_Escape);
    QTest::keyClick(&other, Qt::Key_A);
    QVERIFY(cell->seen.empty());
    QCOMPARE(other.seen, std::vector<QEvent::Type>{QEvent::KeyPress});

    held.release();
    const std::vector<QEvent::Type> expected{QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::KeyPress};
    QCOMPARE(cell->seen, expected);
    // Released for good: what comes now passes at once.
    QTest::keyClick(cell, Qt::Key_Escape);
    QCOMPARE(cell->seen.size(), expected.size() + 1);
}

void HeldInputTest::dropForgetsHeldInput()
{
    QWidget window;
    auto *cell = new RecordingWidget(&window);
    platform::HeldInput held(&window);

    held.hold();
    QTest::mouseClick(cell, Qt::LeftButton);
    held.drop();
    held.release();
    QVERIFY(cell->seen.empty());
    QTest::mouseClick(cell, Qt::LeftButton);
    QCOMPARE(cell->seen.size(), std::size_t{2});
}

QTEST_MAIN(HeldInputTest)
#include "test_held_input.moc"
