// TFormTable: shows the table of scores.
#pragma once

#include "scores/score_table.h"
#include "platform/qt/tool_dialog.h"

class QPushButton;
class QShowEvent;
class QTableWidget;

class TFormTable : public platform::ToolDialog {
public:
    // The table is read afresh each time the dialog is shown.
    explicit TFormTable(const scores::ScoreTable &table, QWidget *parent = nullptr);

    QTableWidget *StringGrid1;
    QPushButton *Button1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    const scores::ScoreTable &table_;
};
