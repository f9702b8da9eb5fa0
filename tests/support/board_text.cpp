// Boards and marks to and from rows of text.
#include "board_text.h"

#include <QtTest>

namespace testsupport {

board::Board boardFromRows(const QStringList &rows)
{
    // Q_ASSERT does nothing in builds without Qt's debug checks, so callers must pass the right
    // size. A character that is no digit is stored as -1.
    Q_ASSERT(rows.size() == board::BoardSize);
    board::Board result;
    for (int r = 0; r < board::BoardSize; ++r) {
        Q_ASSERT(rows[r].size() == board::BoardSize);
        for (int c = 0; c < board::BoardSize; ++c)
            result.at(r, c) = rows[r][c].digitValue();
    }
    return result;
}

board::RunMarks marksFromRows(const QStringList &rows)
{
    Q_ASSERT(rows.size() == board::BoardSize);
    board::RunMarks result;
    for (int r = 0; r < board::BoardSize; ++r) {
        for (int c = 0; c < board::BoardSize; ++c) {
            const QChar ch = rows[r][c];
            // Any other character, not just '.', leaves the cell unmarked.
            result.at(r, c) = (ch == u'x' || ch == u'-') ? board::RunMarks::Marked : 0;
        }
    }
    return result;
}

// Each row has one character per cell only while the cells hold 0 to 9; a -1 would take two.
QStringList rowsOf(const board::Board &board)
{
    QStringList rows;
    for (int r = 0; r < board::BoardSize; ++r) {
        QString row;
        for (int c = 0; c < board::BoardSize; ++c)
            row += QString::number(board.at(r, c));
        rows << row;
    }
    return rows;
}

// Writes 'x' for each mark, so rows given to marksFromRows with '-' come back with 'x'.
QStringList rowsOf(const board::RunMarks &marks)
{
    QStringList rows;
    for (int r = 0; r < board::BoardSize; ++r) {
        QString row;
        for (int c = 0; c < board::BoardSize; ++c)
            row += marks.marked(r, c) ? u'x' : u'.';
        rows << row;
    }
    return rows;
}

// Row 0 reads 01234567 and row 1 reads 12345678. Neighbours in a row or column always differ, and
// equal colours touch only at corners.
board::Board stripes()
{
    board::Board result;
    for (int r = 0; r < board::BoardSize; ++r)
        for (int c = 0; c < board::BoardSize; ++c)
            result.at(r, c) = (r + c) % board::ColourCount;
    return result;
}

} // namespace testsupport
