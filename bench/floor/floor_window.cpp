// The floor for the program's measurements: a bare Qt window of the same layout, with no game behind it.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

constexpr int CellSize = 30;
constexpr int Pitch = CellSize + 1;
constexpr int Margin = 6;

// Menu bar, 8 x 8 buttons of 30 x 30 with a gap of one pixel, status bar with two panels.
void buildWindow(QMainWindow &window)
{
    QMenuBar *bar = window.menuBar();
    bar->addAction(QStringLiteral("Hi&de(Esc)"));
    bar->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&New Game"));
    bar->addMenu(QStringLiteral("Options"))->addAction(QStringLiteral("&Size"));
    bar->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    auto *board = new QWidget(&window);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            (new QPushButton(board))->setGeometry(column * Pitch + Margin, row * Pitch + Margin, CellSize, CellSize);
    board->setFixedSize(8 * CellSize + 20, 8 * CellSize + 19);
    window.setCentralWidget(board);

    auto *score = new QLabel(QStringLiteral("Score:"));
    score->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    score->setFixedWidth(50);
    auto *prompt = new QLabel(QStringLiteral(" Press F2 for start the game"));
    prompt->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    window.statusBar()->setSizeGripEnabled(false);
    window.statusBar()->addWidget(score);
    window.statusBar()->addWidget(prompt, 1);
    window.setWindowTitle(QStringLiteral("Floor"));
}

} // namespace

// With --ticking the window also reads the pointer every 300 ms, as the
// program's timer must: the least that its idle ticks can cost.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    buildWindow(window);
    QTimer tick;
    if (application.arguments().contains(QStringLiteral("--ticking"))) {
        QObject::connect(&tick, &QTimer::timeout, [] { (void)QCursor::pos(); });
        tick.start(300);
    }
    window.show();
    return application.exec();
}
