// TFormAbout: the About box, with links to the maker's web page and mail address.
#include "about/Unit2.h"

#include "about/link_label.h"
#include "platform/qt/form_font.h"
#include "about/links.h"
#include "about/maker.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Hands back the pointer with its own type, so a LinkLabel can be stored in Label2 and connected
// to its clicked signal without a cast.
template <typename Label>
Label *placed(Label *label, const char *name, const QRect &geometry)
{
    label->setObjectName(QLatin1String(name));
    platform::PlaceLabel(label, geometry);
    return label;
}

} // namespace

// Every widget made here gets the box as its parent, so Qt deletes them with it and the member
// pointers own nothing.
TFormAbout::TFormAbout(QWidget *parent)
    : ToolDialog(QStringLiteral("Tamblor - About"), {273, 163}, {266, 171}, parent)
{
    setObjectName(QStringLiteral("FormAbout"));

    Image1 = placed(new QLabel(this), "Image1", {4, 4, 39, 39});
    Image1->setPixmap(QPixmap(QStringLiteral(":/tamblor.png")));
    Image1->setAccessibleName(QStringLiteral("Tamblor picture"));

    Label4 = new QLabel(QStringLiteral("Tamblor"), this);
    Label4->setFont(platform::FormFont(16, true));
    placed(Label4, "Label4", {50, 12, 175, 20});
    Label5 = placed(new QLabel(QString::fromLatin1(about::AboutVersion), this), "Label5", {124, 38, 27, 13});
    Label1 = placed(new QLabel(about::MakerNotice(), this), "Label1", {38, 58, 198, 13});

    Label2 = placed(new about::LinkLabel(about::WebAddress(), this), "Label2", {68, 80, 138, 13});
    // Signal is joined to signal: the click is passed on to whoever made the box, which needs no
    // platform layer of its own and stays open. TForm1 connects both links when it first makes the
    // box.
    connect(Label2, &about::LinkLabel::clicked, this, &TFormAbout::webAddressClicked);
    Label3 = placed(new about::LinkLabel(about::MailAddress(), this), "Label3", {74, 104, 117, 17});
    connect(Label3, &about::LinkLabel::clicked, this, &TFormAbout::mailAddressClicked);

    Button1 = new QPushButton(QStringLiteral("Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(97, 134, 75, 25);
    // Accepting closes the box without deleting it, so TForm1 can show the same one again.
    connect(Button1, &QPushButton::clicked, this, &TFormAbout::accept);
}
