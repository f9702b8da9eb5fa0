// Tamblor's entry point: one copy per user, the main window, the message loop.
#include "Unit1.h"
#include "app/command_line.h"
#include "app/instance_lock.h"
#include "app/platform_choice.h"
#include "app/tamblor_application.h"
#include "platform/qt/font_configuration_load.h"

#include <exception>
#include <optional>

namespace {

const char *const AlreadyRunning = "Tamblor is running already.\n\n"
                                   "To restore the game window it is necessary\n"
                                   "to bring the cursor of the mouse to the edge\n"
                                   "of the screen where the game is hidden.";

int run(QApplication &application)
{
    // Declared before the form, so it is released only after the form is destroyed, however run()
    // is left.
    const app::InstanceLock lock;
    if (!lock.acquired()) {
        platform::showMessageBox({"Tamblor - WARNING!", AlreadyRunning, platform::BoxIcon::Warning, false}, nullptr);
        return 1;
    }
    // Qt adds a non-empty display name to window titles on some platforms; an empty one leaves
    // them as set.
    application.setApplicationDisplayName(QString());

    TForm1 Form1;
    // A false result ends the program with code 0, before anything is shown and without
    // FormDestroy().
    if (!Form1.FormCreate())
        return 0;
    Form1.show();
    Form1.DockAtEdge();
    // Without a window manager no window is given the keyboard on show.
    Form1.activateWindow();

    const int exitCode = application.exec();
    Form1.FormDestroy();
    return exitCode;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> ended = app::HandleCommandLine(argc, argv))
        return *ended;
    // Must precede the application object, whose construction reads the variable. With a Wayland
    // session, DISPLAY ":0" and no platform set, this gives "xcb".
    if (const auto chosen = app::ChooseQpaPlatform(app::CurrentWindowSystemEnvironment()))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*chosen));
    platform::prepareWindowSystem();

    platform::FontConfigurationLoad fontConfiguration;
    app::TamblorApplication application(argc, argv);
    fontConfiguration.wait();
    // Event handlers' exceptions end in notify(); this catches those thrown outside delivery, as
    // during start-up. The application stands outside the try, so ShowError can still open its
    // box.
    try {
        return run(application);
    } catch (const std::exception &error) {
        app::ShowError(QString::fromLocal8Bit(error.what()));
        return 0;
    }
}
