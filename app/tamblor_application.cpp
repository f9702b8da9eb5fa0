// Catching at each delivery, not around the whole run: the failing handler is
// left, but every loop below it goes on, the modal ones of open dialogs too,
// so a name being entered is still confirmed and saved.
#include "tamblor_application.h"

#include <QMessageBox>

#include <exception>

namespace app {

TamblorApplication::TamblorApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TamblorApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowError(QStringLiteral("An unknown error has occurred."));
    }
    return false;
}

void ShowError(const QString &message)
{
    static bool showing = false;
    if (showing) {
        qWarning("Tamblor: %s", qPrintable(message));
        return;
    }
    showing = true;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tamblor"), message, QMessageBox::Ok);
    box.exec();
    showing = false;
}

} // namespace app
