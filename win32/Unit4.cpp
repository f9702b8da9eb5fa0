// TFormName: builds the name dialog and confirms the typed name.
#include "win32/Unit4.h"

#include "scores/score_table.h"
#include "win32/text.h"

namespace {

enum { Edit1Id = 401, Button1Id = IDOK };

} // namespace

TFormName::TFormName() : ToolDialog(L"Congratulations!!!", {225, 144}, {211, 91}) {}

void TFormName::Build()
{
    AddControl(L"STATIC", L"Input your name:", SS_LEFT, {48, 8, 114, 16}, 0, win32::FormFont(scale(), 13, true));
    // The OK button comes first in the tab order, as the form was drawn.
    AddControl(L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, {68, 64, 75, 25}, Button1Id,
               win32::FormFont(scale(), 11));
    Edit1 = AddControl(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL | ES_NOHIDESEL, {8, 28, 197, 24}, Edit1Id,
                       win32::FormFont(scale(), 13), WS_EX_CLIENTEDGE);
    SendMessageW(Edit1, EM_LIMITTEXT, scores::MaxNameLength, 0);
    SetDefaultButton(Button1Id);
}

// The name typed last time is offered selected: typing replaces it, Enter accepts it.
void TFormName::FormShow()
{
    SetFocus(Edit1);
    SendMessageW(Edit1, EM_SETSEL, 0, -1);
}

void TFormName::Command(int id, int)
{
    if (id != Button1Id)
        return;
    std::wstring typed(std::size_t(GetWindowTextLengthW(Edit1)) + 1, L'\0');
    typed.resize(std::size_t(GetWindowTextW(Edit1, typed.data(), int(typed.size()))));
    const std::string name = scores::SanitizeName(win32::Utf8(typed));
    if (win32::Wide(name) != typed)
        SetWindowTextW(Edit1, win32::Wide(name).c_str());
    if (nameConfirmed)
        nameConfirmed(name);
    Close();
}
