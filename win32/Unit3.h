// TFormTable: the table of scores, ten entries under a heading row.
#pragma once

#include "scores/score_table.h"
#include "win32/tool_dialog.h"

class TFormTable : public win32::ToolDialog {
public:
    explicit TFormTable(const scores::ScoreTable &table);

private:
    void Build() override;
    void FormShow() override;
    void Command(int id, int code) override;
    void DrawItem(const DRAWITEMSTRUCT &item) override;

    const scores::ScoreTable &table_;
    std::vector<scores::ScoreGridRow> rows_;
    HWND StringGrid1 = nullptr;
    HWND Button1 = nullptr;
    HFONT gridFont_ = nullptr;
};
