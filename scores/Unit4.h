// TFormName: asks for the player's name after a game that enters the table.
#pragma once

#include "platform/qt/tool_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

class TFormName : public platform::ToolDialog {
    Q_OBJECT

public:
    explicit TFormName(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *Button1;

Q_SIGNALS:
    // OK or Enter: the name, sanitised, just before the dialog closes. The
    // close box closes the dialog without it.
    void nameConfirmed(const QString &name);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void Button1Click();
};
