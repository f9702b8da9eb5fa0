// Tamblor's entry point: one copy per user, the four windows, the message loop.
#include "Unit1.h"
#include "about/Unit2.h"
#include "scores/Unit3.h"
#include "scores/Unit4.h"
#include "app/instance_lock.h"
#include "app/platform_choice.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <exception>

namespace {

const char *const AlreadyRunning = "Tamblor is running already.\n\n"
                                   "To restore the game window it is necessary\n"
                                   "to bring the cursor of the mouse to the edge\n"
                                   "of the screen where the game is hidden.";

// The window manager frames the window when it maps it; only then is the
// outer width known that docking at the right edge needs. The wait sleeps
// until events come: spinning would take a core from the X server and the
// window manager while they map the window.
void waitUntilExposed(QWidget &window)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(3000);
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int run(QApplication &application)
{
    const app::InstanceLock lock;
    if (!lock.acquired()) {
        platform::showMessageBox({"Tamblor - WARNING!", AlreadyRunning, platform::BoxIcon::Warning, false}, nullptr);
        return 1;
    }
    application.setApplicationDisplayName(QString());

    TForm1 Form1;
    if (!Form1.FormCreate())
        return 0;
    Form1.show();
    waitUntilExposed(Form1);
    Form1.DockAtEdge();
    // The dialogs stay hidden until a command opens them: made once the main
    // window is on the screen, they no longer hold up its first frame.
    TFormAbout FormAbout(&Form1);
    TFormTable FormTable(Form1.ScoreTable(), &Form1);
    TFormName FormName(&Form1);
    Form1.AttachForms(&FormAbout, &FormTable, &FormName);
    // Without a window manager no window is given the keyboard on show.
    Form1.activateWindow();

    const int exitCode = application.exec();
    Form1.FormDestroy();
    return exitCode;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const auto chosen = app::ChooseQpaPlatform(app::CurrentWindowSystemEnvironment()))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*chosen));
    platform::prepareWindowSystem();

    QApplication application(argc, argv);
    try {
        return run(application);
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, QStringLiteral("Tamblor"), QString::fromLocal8Bit(error.what()));
        return 0;
    }
}
