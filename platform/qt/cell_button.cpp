// The cell button paints its square in its own paint event, so the square
// survives every repaint the button does by itself.
#include "cell_button.h"

#include "play/cell_geometry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

CellButton::CellButton(const Handlers &handlers, QWidget *parent)
    : QPushButton(parent)
    , handlers_(handlers)
{
}

// The button paints its square itself, so a square that is already shown
// needs no repaint: the board's periodic redraw then costs next to nothing.
// A button that has moved must repaint all the same: a move alone reaches the
// screen only when the event loop next runs, and a fall never lets it run.
bool CellButton::setSquare(const QColor &colour)
{
    if (colour == square_ && !stale_)
        return false;
    square_ = colour;
    repaint();
    return true;
}

QRect CellButton::squareFor(const QSize &size)
{
    const platform::Rect square = play::SquareInside(size.width(), size.height());
    return QRect(square.left, square.top, square.width, square.height);
}

void CellButton::paintEvent(QPaintEvent *event)
{
    stale_ = false;
    QPushButton::paintEvent(event);
    if (!square_.isValid())
        return;
    const QRect square = squareFor(size());
    if (square.isEmpty())
        return;
    QPainter painter(this);
    painter.fillRect(square, square_);
}

void CellButton::moveEvent(QMoveEvent *event)
{
    stale_ = true;
    QPushButton::moveEvent(event);
}

void CellButton::resizeEvent(QResizeEvent *event)
{
    stale_ = true;
    QPushButton::resizeEvent(event);
}

// Every mouse button picks a cell, so the press is taken whichever button it was.
// A click handled once the window has slid off and hidden was made while it
// still stood on the screen: there is no cell under the pointer any more.
void CellButton::mousePressEvent(QMouseEvent *event)
{
    if (!window()->isVisible())
        return;
    QPushButton::mousePressEvent(event);
    event->accept();
    if (handlers_.mouseDown)
        handlers_.mouseDown();
}

void CellButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!window()->isVisible())
        return;
    QPushButton::mouseReleaseEvent(event);
    event->accept();
    if (handlers_.mouseUp)
        handlers_.mouseUp();
}

void CellButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && handlers_.escape) {
        event->accept();
        handlers_.escape();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace platform
