// The shot goes over the program's own X connection, so the server has
// carried out every placement and paint the program sent before it.
#include "form_on_screen.h"

#include "app/Unit1.h"
#include "play/cell_geometry.h"

#include <QGuiApplication>
#include <QScreen>

namespace e2e {

BoardLayout layoutOf(TForm1 &form)
{
    const platform::Point origin = form.platformLayer().boardOrigin();
    return BoardLayout{{origin.x, origin.y}, form.gameState().cellSize};
}

Screenshot shootBoardArea(TForm1 &form)
{
    const BoardLayout layout = layoutOf(form);
    const int size = layout.cellSize;
    const QRect area(layout.origin, QSize(play::BoardAreaWidth(size), play::BoardAreaHeight(size)));
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QImage image = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    return Screenshot{image.convertToFormat(QImage::Format_RGB32), area.topLeft()};
}

} // namespace e2e
