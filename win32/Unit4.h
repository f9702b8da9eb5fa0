// TFormName: asks the player of a qualifying game for a name.
#pragma once

#include "win32/tool_dialog.h"

#include <functional>
#include <string>

class TFormName : public win32::ToolDialog {
public:
    TFormName();
    // Button1Click: the name as the table keeps it.
    std::function<void(const std::string &)> nameConfirmed;

private:
    void Build() override;
    void FormShow() override;
    void Command(int id, int code) override;

    HWND Edit1 = nullptr;
};
