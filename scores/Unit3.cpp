// TFormTable: shows the table of scores.
#include "scores/Unit3.h"

#include "platform/qt/form_font.h"

#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include <iterator>

namespace {

// The constructor builds a fixed, inert grid once, and the texts are written anew at each showing.
// A show event from the program itself leads to FormShow, which takes the heading and the ranks
// from ScoreGridRows and writes them into items that the constructor has already made. The dialog
// holds just a reference to the score table, so the table must outlive it.
constexpr int GridRows = scores::TableSize + 1;
constexpr int GridColumnWidths[] = {26, 199, 70};
constexpr int GridRowHeight = 17;

// The grid is disabled only so that it takes no focus, selection or scrolling;
// it keeps its navy text on the button face instead of greying out.
QPalette gridPalette(QPalette palette)
{
    const QColor face = palette.color(QPalette::Active, QPalette::Button);
    // The disabled grid is painted from the Disabled group, so setting the other two alone would
    // still leave it grey.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, Qt::darkBlue);
        palette.setColor(group, QPalette::Base, face);
        palette.setColor(group, QPalette::Window, face);
    }
    return palette;
}

} // namespace

TFormTable::TFormTable(const scores::ScoreTable &table, QWidget *parent)
    : ToolDialog(QStringLiteral("Tamblor - Table of Scores"), {301, 246}, {218, 109}, parent)
    , table_(table)
{
    setObjectName(QStringLiteral("FormTable"));

    // The dialog is the parent and deletes the grid with itself, as it does the button below.
    StringGrid1 = new QTableWidget(GridRows, std::size(GridColumnWidths), this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAccessibleName(QStringLiteral("Table of Scores"));
    StringGrid1->setGeometry(0, 0, 301, 205);
    StringGrid1->setFont(platform::FormFont(13, true));
    StringGrid1->setPalette(gridPalette(StringGrid1->palette()));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setMinimumSectionSize(GridRowHeight);
    StringGrid1->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < StringGrid1->columnCount(); ++column)
        StringGrid1->setColumnWidth(column, GridColumnWidths[column]);
    // The columns add up to 295 of the grid's 301 pixels and eleven rows of 17 to 187 of its 205,
    // so everything shows without scrolling.
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    StringGrid1->setEnabled(false);
    // QTableWidget::item returns null for a cell that was never given an item, and FormShow calls
    // setText on the result unchecked.
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < StringGrid1->columnCount(); ++column)
            StringGrid1->setItem(row, column, new QTableWidgetItem);

    Button1 = new QPushButton(QStringLiteral("Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(112, 216, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TFormTable::accept);
}

void TFormTable::showEvent(QShowEvent *event)
{
    ToolDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored; texts and focus then stay as they are.
    if (!event->spontaneous())
        FormShow();
}

void TFormTable::FormShow()
{
    // The rows and columns returned must not outnumber those of the grid, or item would return
    // null below.
    const std::vector<scores::ScoreGridRow> rows = scores::ScoreGridRows(table_);
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            StringGrid1->item(int(row), int(column))->setText(QString::fromStdString(rows[row][column]));
    Button1->setFocus(Qt::OtherFocusReason);
}
