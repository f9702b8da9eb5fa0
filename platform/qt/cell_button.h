// The push button that shows one cell: its own face, then the cell's square.
#pragma once

#include <QColor>
#include <QPushButton>

#include <functional>

namespace platform {

class CellButton : public QPushButton {
    Q_OBJECT

public:
    struct Handlers {
        std::function<void()> mouseDown;
        std::function<void()> mouseUp;
        std::function<void()> escape;
    };

    CellButton(const Handlers &handlers, QWidget *parent);

    // Shows this colour from now on, in a square that scales with the button;
    // false when the screen already showed it and nothing was repainted.
    bool setSquare(const QColor &colour);

    // The inner square for a button of this size, right and bottom exclusive.
    static QRect squareFor(const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    const Handlers &handlers_;
    QColor square_;
    // Moved or resized since the last paint: what the screen shows is out of date.
    bool stale_ = true;
};

} // namespace platform
