// The screen is read with exact colours: Xvfb's 24-bit screen shows every
// palette colour unchanged.
#include "board_reader.h"

#include "play/palette.h"

namespace e2e {

// Compares red, green and blue only, ignoring alpha, and returns the first palette entry that
// matches exactly. A pixel that is even one step off in a channel gives NoColour.
int paletteIndexOf(QRgb pixel)
{
    for (int index = 0; index < int(play::Palette.size()); ++index) {
        const platform::Colour colour = play::Palette[index].colour;
        if (qRed(pixel) == colour.red && qGreen(pixel) == colour.green && qBlue(pixel) == colour.blue)
            return index;
    }
    return NoColour;
}

int cellColour(const Screenshot &shot, const BoardLayout &layout, int row, int column)
{
    const QPoint centre = layout.cellCentre(row, column);
    // A centre outside the screenshot counts as unreadable, and the test must precede the pixel
    // read.
    if (!shot.area().contains(centre))
        return NoColour;
    return paletteIndexOf(shot.pixelAt(centre));
}

QStringList boardRows(const Screenshot &shot, const BoardLayout &layout)
{
    QStringList rows;
    for (int row = 0; row < board::BoardSize; ++row) {
        QString text;
        for (int column = 0; column < board::BoardSize; ++column) {
            const int colour = cellColour(shot, layout, row, column);
            // Index 3 becomes '3', and an unreadable cell becomes a dot so that the columns stay
            // aligned.
            text += colour == NoColour ? QChar(u'.') : QChar(u'0' + colour);
        }
        rows << text;
    }
    return rows;
}

std::optional<board::Board> readBoard(const Screenshot &shot, const BoardLayout &layout)
{
    board::Board result;
    for (int row = 0; row < board::BoardSize; ++row) {
        for (int column = 0; column < board::BoardSize; ++column) {
            const int colour = cellColour(shot, layout, row, column);
            // One unreadable cell discards the whole board, so callers do not receive a partly
            // filled one.
            if (colour == NoColour)
                return std::nullopt;
            result.at(row, column) = colour;
        }
    }
    return result;
}

std::optional<Move> findMove(const board::Board &board)
{
    // The trial exchange needs a writable board and restores it afterwards, so one copy serves for
    // every pair.
    board::Board scratch = board;
    board::RunMarks marks;
    for (int row = 0; row < board::BoardSize; ++row) {
        for (int column = 0; column < board::BoardSize; ++column) {
            const board::CellPos first{row, column};
            // Right and below cover each pair once. The first hit in reading order is returned,
            // with the right neighbour tried before the lower one.
            for (const board::CellPos second : {board::CellPos{row, column + 1}, board::CellPos{row + 1, column}}) {
                if (second.row >= board::BoardSize || second.column >= board::BoardSize)
                    continue;
                // Exchanging equal colours changes nothing, but would still be reported as a find
                // if a run already stood on the board.
                if (board.at(first.row, first.column) == board.at(second.row, second.column))
                    continue;
                if (board::TrySwapFindsRun(scratch, marks, first.row, first.column, second.row, second.column))
                    return Move{first, second};
            }
        }
    }
    return std::nullopt;
}

} // namespace e2e
