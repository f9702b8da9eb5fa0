// Narrow sans-serif stand-ins before the system's default face.
#include "form_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {

// The faces wanted, the best first.
QStringList wantedFamilies()
{
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
            QStringLiteral("Arimo"), QStringLiteral("Arial")};
}

// The first wanted face that is installed, looked up once. Qt, asked for a
// list whose first faces are missing, works out the substitutes of each
// missing face for every new font (about a millisecond each at start-up).
// With none installed, the whole list goes to Qt, which then falls back as
// it always has.
const QStringList &formFamilies()
{
    static const QStringList families = [] {
        QStringList installed = QFontDatabase::families();
        // A face offered by more than one foundry is listed as "Name [Foundry]".
        for (QString &family : installed)
            family = family.section(QLatin1String(" ["), 0, 0);
        const QStringList wanted = wantedFamilies();
        for (const QString &family : wanted) {
            if (installed.contains(family, Qt::CaseInsensitive))
                return QStringList{family};
        }
        return wanted;
    }();
    return families;
}

} // namespace

QFont FormFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(formFamilies());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace platform
