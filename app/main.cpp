// pellucarion-diri: the tray program.

#include "app/PdApplication.h"
#include "app/Twall.h"
#include "dialogs/HouseStyle.h"
#include "platform/Autostart.h"
#include "platform/SingleInstance.h"
#include "settings/Config.h"

int main(int argc, char **argv)
{
    // A second copy leaves at once: no window, no tray icon, no file touched.
    SingleInstanceLock lock;
    if (!lock.tryLock(QStringLiteral("PELLUCARION")))
        return 0;

    PdApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QLatin1String(applicationId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pellucarion-diri.png")));

    // After an upgrade the session's autostart entry may still have the old name.
    migrateAutostartEntry();

    Twall window;
    // An error here skips the rest of the start-up; the program still runs in the tray.
    house::guard([&] { window.FormCreate(); });
    app.exec();
    return 0;
}
