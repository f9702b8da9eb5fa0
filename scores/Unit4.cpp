// TFormName: asks for the player's name after a game that enters the table.
#include "scores/Unit4.h"

#include "platform/qt/form_font.h"
#include "scores/kept_selection_edit.h"
#include "scores/score_table.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TFormName::TFormName(QWidget *parent)
    : ToolDialog(QStringLiteral("Congratulations!!!"), {211, 91}, {225, 144}, parent)
{
    setObjectName(QStringLiteral("FormName"));

    Label1 = new QLabel(QStringLiteral("Input your name:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(platform::FormFont(13, true));
    platform::PlaceLabel(Label1, {48, 8, 114, 16});

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(68, 64, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TFormName::Button1Click);

    // Created after OK, so that OK comes first in the tab order.
    Edit1 = new scores::KeptSelectionEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(8, 28, 197, 24);
    Edit1->setFont(platform::FormFont(13));
    Edit1->setMaxLength(scores::MaxNameLength);
    // Assistive technology reads the label as the edit box's name.
    Label1->setBuddy(Edit1);
}

void TFormName::showEvent(QShowEvent *event)
{
    ToolDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormName::FormShow()
{
    // The focus would start on OK, first in the tab order; the name typed last
    // time is offered selected, so typing replaces it and Enter accepts it.
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
}

void TFormName::Button1Click()
{
    const QString name = QString::fromStdString(scores::SanitizeName(Edit1->text().toStdString()));
    if (name != Edit1->text())
        Edit1->setText(name);
    Q_EMIT nameConfirmed(name);
    accept();
}
