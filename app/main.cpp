// pellucarion-diri: the tray program.
//
//   pellucarion-diri              a start by the user (the application menu)
//   pellucarion-diri --autostart  the start with the session (the autostart entry passes it)
//   pellucarion-diri --show       the launcher's "Show options" action
//
// The first copy stays hidden in the tray; without a notification area, a user's start shows
// the options window after a few seconds, a start with the session stays hidden (the scheduler
// runs, and the application menu brings the window). --show always shows it. A second copy
// leaves at once; a user's start without a tray, and --show, first ask the running copy over the
// session bus to show its window.

#include "app/PdApplication.h"
#include "app/TrayServiceAdaptor.h"
#include "app/Twall.h"
#include "dialogs/HouseStyle.h"
#include "platform/SingleInstance.h"
#include "translations/Translations.h"
#include "service/TrayService.h"

#include <QCoreApplication>
#include <cstring>

int main(int argc, char **argv)
{
    Twall::Start start = Twall::Start::User;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--autostart") == 0)
            start = Twall::Start::Session;
        else if (std::strcmp(argv[i], "--show") == 0)
            start = Twall::Start::Show;
    }

    // A second copy leaves at once: no window, no tray icon, no file touched.
    SingleInstanceLock lock;
    if (!lock.tryLock(QStringLiteral("PELLUCARION"))) {
        if (start != Twall::Start::Session) {
            QCoreApplication core(argc, argv);
            if (start == Twall::Start::Show || !TrayClient::property(QStringLiteral("Tray")).toBool())
                TrayClient::call(QStringLiteral("Show"), {}, 10000);
        }
        return 0;
    }

    PdApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("pellucarion-diri"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pellucarion-diri.png")));
    translations::install();

    Twall window;
    window.start = start;
    // Reachable on the session bus from here on (the command-line tool, a second start).
    auto *service = new TrayServiceAdaptor(&window);
    service->publish();
    // An error here skips the rest of the start-up; the program still runs in the tray.
    house::guard([&] { window.FormCreate(); });
    app.exec();
    window.finishJobsForExit();
    return 0;
}
