// TFormAbout: the About box with the program's picture, version and the maker's links.
#pragma once

#include "win32/tool_dialog.h"

#include <functional>

class TFormAbout : public win32::ToolDialog {
public:
    TFormAbout();
    // Label2Click and Label3Click: open the web page or a new mail.
    std::function<void()> webAddressClicked;
    std::function<void()> mailAddressClicked;

private:
    void Build() override;
    void Command(int id, int code) override;
    bool LabelColour(HWND label, COLORREF &colour) override;

    HWND Label2 = nullptr;
    HWND Label3 = nullptr;
};
