// The shot goes over the program's own X connection, so the server has
// carried out every placement and paint the program sent before it.
#include "form_on_screen.h"

#include "app/Unit1.h"
#include "play/cell_geometry.h"
#include "x11_input.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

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

bool revealByTheEdge(TForm1 &form, int timeoutMs)
{
    const QRect frame = form.frameGeometry();
    return moveMouse({form.screen()->geometry().width() - 1, frame.center().y()})
        && QTest::qWaitFor([&] { return form.gameState().windowShown && form.isVisible(); }, timeoutMs);
}

} // namespace e2e
