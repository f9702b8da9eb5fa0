// TFormAbout: builds the About box and opens the maker's links from it.
#include "win32/Unit2.h"

#include "about/maker.h"
#include "win32/text.h"

namespace {

// Lays out the About box and turns clicks on its two link labels into callbacks that the owner
// supplies. Build creates the controls and keeps the handles of both labels; LabelColour later
// compares against those handles, while Command works from the control ids. The box opens no links
// itself, so a click does nothing until the main window has set the callbacks.
enum { Label2Id = 102, Label3Id = 103, Button1Id = IDOK };
// The program's picture, built into the executable (tamblor.rc).
constexpr int ProgramIcon = 1;

} // namespace

TFormAbout::TFormAbout() : ToolDialog(L"Tamblor - About", {266, 171}, {273, 163}) {}

void TFormAbout::Build()
{
    HFONT font = win32::FormFont(scale(), 11);
    HFONT link = win32::FormFont(scale(), 11, false, true);
    HWND Image1 = AddControl(L"STATIC", L"", SS_ICON | SS_CENTERIMAGE, {4, 4, 39, 39}, 0, font);
    // Loaded at the scaled size, so that the icon is not stretched afterwards on a high-resolution
    // monitor.
    HICON picture = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ProgramIcon), IMAGE_ICON,
                                                  scale().toDevice(32), scale().toDevice(32), 0));
    SendMessageW(Image1, STM_SETICON, reinterpret_cast<WPARAM>(picture), 0);
    AddControl(L"STATIC", L"Tamblor", SS_LEFT, {50, 12, 175, 20}, 0, win32::FormFont(scale(), 16, true));
    AddControl(L"STATIC", win32::Wide(about::AboutVersion), SS_LEFT, {124, 38, 27, 13}, 0, font);
    AddControl(L"STATIC", win32::Wide(about::MakerNoticeLine), SS_LEFT, {38, 58, 198, 13}, 0, font);
    // A static control reports clicks only with SS_NOTIFY; without it Command would never see
    // STN_CLICKED from either link.
    Label2 = AddControl(L"STATIC", win32::Wide(about::MakerDomain), SS_LEFT | SS_NOTIFY, {68, 80, 138, 13}, Label2Id,
                        link);
    Label3 = AddControl(L"STATIC", win32::Wide(about::MakerMailbox), SS_LEFT | SS_NOTIFY, {74, 104, 117, 17},
                        Label3Id, link);
    AddControl(L"BUTTON", L"Close", WS_TABSTOP | BS_DEFPUSHBUTTON, {97, 134, 75, 25}, Button1Id, font);
    SetDefaultButton(Button1Id);
}

void TFormAbout::Command(int id, int code)
{
    // The callbacks are tested below before use because calling an empty std::function throws.
    if (id == Button1Id)
        Close();
    else if (id == Label2Id && code == STN_CLICKED && webAddressClicked)
        webAddressClicked();
    else if (id == Label3Id && code == STN_CLICKED && mailAddressClicked)
        mailAddressClicked();
}

bool TFormAbout::LabelColour(HWND label, COLORREF &colour)
{
    if (label != Label2 && label != Label3)
        return false;
    colour = RGB(0, 0, 0xFF);
    return true;
}
