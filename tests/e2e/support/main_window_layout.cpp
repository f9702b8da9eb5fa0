// The main window from top to bottom: menu bar (its height depends on how its
// items wrap), board area, and a status bar of fixed height.
#include "main_window_layout.h"

#include "platform/qt/cell_button.h"
#include "play/cell_geometry.h"

#include <QSize>

#include <utility>

namespace e2e {

namespace {

constexpr int StatusBarHeight = 19;
constexpr int ScorePanelWidth = 50; // the first panel, "Score:"
constexpr int CellSizes[] = {20, 30, 40};

QRect toQRect(const platform::Rect &rect)
{
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

} // namespace

QRect BoardLayout::cellRect(int row, int column) const
{
    return toQRect(play::RestPosition(row, column, cellSize)).translated(origin);
}

QRect BoardLayout::swappedCellRect(board::CellPos first, board::CellPos second, board::CellPos cell) const
{
    if (second.row < first.row || second.column < first.column)
        std::swap(first, second);
    const bool horizontal = first.row == second.row;
    const int early = cell == first ? 1 : 0;
    const QRect rest = cellRect(cell.row, cell.column);
    return horizontal ? rest.adjusted(-early, 0, 1 - early, 0) : rest.adjusted(0, -early, 0, 1 - early);
}

QRect squareIn(const QRect &button)
{
    return platform::CellButton::squareFor(button.size()).translated(button.topLeft());
}

std::optional<BoardLayout> boardLayoutOf(const QRect &mainClient)
{
    for (const int cellSize : CellSizes) {
        if (play::BoardAreaWidth(cellSize) != mainClient.width())
            continue;
        const int boardAreaBottom = mainClient.y() + mainClient.height() - StatusBarHeight;
        return BoardLayout{{mainClient.x(), boardAreaBottom - play::BoardAreaHeight(cellSize)}, cellSize};
    }
    return std::nullopt;
}

QRect scorePanelRect(const QRect &mainClient)
{
    // A few pixels in from every side keep the panel's sunken border out.
    const int statusTop = mainClient.y() + mainClient.height() - StatusBarHeight;
    return QRect(mainClient.x() + ScorePanelWidth + 8, statusTop + 3, mainClient.width() - ScorePanelWidth - 12,
                 StatusBarHeight - 6);
}

} // namespace e2e
