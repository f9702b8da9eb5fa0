// TFormAbout: the About box, with links to the maker's web page and mail address.
#pragma once

#include "platform/qt/tool_dialog.h"

class QLabel;
class QPushButton;

namespace about {
class LinkLabel;
}

class TFormAbout : public platform::ToolDialog {
    Q_OBJECT

public:
    explicit TFormAbout(QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label1;
    about::LinkLabel *Label2;
    about::LinkLabel *Label3;
    QPushButton *Button1;

Q_SIGNALS:
    // The owner opens the addresses (about::OpenWebPage, about::OpenMail).
    void webAddressClicked();
    void mailAddressClicked();
};
