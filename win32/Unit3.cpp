// TFormTable: draws the grid of scores and closes on its button.
#include "win32/Unit3.h"

#include "win32/text.h"

namespace {

// Shows the scores as a grid painted by hand on an owner-drawn static control. FormShow copies the
// table into rows_ as text and invalidates the grid, and DrawItem then paints from rows_ alone, so
// a score added later appears only after another FormShow.
enum { GridId = 301, Button1Id = IDOK };
// One width per column, so a row may not have more than three cells. With a line after each column
// they take 26 + 199 + 70 + 3 = 298 of the grid's 301 units.
constexpr int ColumnWidths[] = {26, 199, 70};
constexpr int RowHeight = 17;

} // namespace

TFormTable::TFormTable(const scores::ScoreTable &table)
    : ToolDialog(L"Tamblor - Table of Scores", {218, 109}, {301, 246})
    , table_(table)
{
}

void TFormTable::Build()
{
    gridFont_ = win32::FormFont(scale(), 13, true);
    // Disabled: the grid takes no focus, selection or scrolling.
    StringGrid1 = AddControl(L"STATIC", L"", SS_OWNERDRAW | WS_DISABLED, {0, 0, 301, 205}, GridId, gridFont_);
    Button1 = AddControl(L"BUTTON", L"Close", WS_TABSTOP | BS_DEFPUSHBUTTON, {112, 216, 75, 25}, Button1Id,
                         win32::FormFont(scale(), 11));
    SetDefaultButton(Button1Id);
}

void TFormTable::FormShow()
{
    rows_ = scores::ScoreGridRows(table_);
    InvalidateRect(StringGrid1, nullptr, TRUE);
    SetFocus(Button1);
}

void TFormTable::Command(int id, int)
{
    if (id == Button1Id)
        Close();
}

void TFormTable::DrawItem(const DRAWITEMSTRUCT &item)
{
    if (item.hwndItem != StringGrid1)
        return;
    HDC context = item.hDC;
    FillRect(context, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = SelectObject(context, gridFont_);
    HGDIOBJ oldPen = SelectObject(context, GetStockObject(BLACK_PEN));
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, RGB(0, 0, 0x80));
    const int rowHeight = scale().toDevice(RowHeight);
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        int left = 0;
        // Each row is followed by a one-pixel line: with a row height of 17, row 2 starts at 36.
        const int top = int(row) * (rowHeight + 1);
        for (std::size_t column = 0; column < rows_[row].size(); ++column) {
            const int width = scale().toDevice(ColumnWidths[column]);
            RECT cell{left + 2, top, left + width, top + rowHeight};
            const std::wstring text = win32::Wide(rows_[row][column]);
            DrawTextW(context, text.c_str(), int(text.size()), &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            left += width + 1;
            MoveToEx(context, left - 1, top, nullptr);
            // LineTo leaves out its end point, so the extra pixel makes the column line meet the
            // row line below.
            LineTo(context, left - 1, top + rowHeight + 1);
        }
        MoveToEx(context, 0, top + rowHeight, nullptr);
        LineTo(context, left, top + rowHeight);
    }
    // The context is only lent for this call, so its own pen and font go back before returning.
    SelectObject(context, oldPen);
    SelectObject(context, oldFont);
}
