// autostart on|off|status: the user's XDG autostart entry for the tray program, so that it starts
// with the desktop session.

#include "Command.h"

#include "platform/Autostart.h"
#include "settings/Config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The tray program installed beside this tool.
QString trayProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("pellucarion-diri"));
}

// Quotes an Exec argument as desktop entries require, and doubles '%' (field codes).
QString execArgument(const QString &path)
{
    QString quoted;
    for (QChar c : path) {
        // Inside quotes these take a backslash, which the string level then doubles.
        if (c == QLatin1Char('\\'))
            quoted += QLatin1String("\\\\\\\\");
        else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            quoted += QLatin1String("\\\\") + c;
        else if (c == QLatin1Char('%'))
            quoted += QLatin1String("%%");
        // A line break would end the entry's line: the string level's escapes instead.
        else if (c == QLatin1Char('\n'))
            quoted += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            quoted += QLatin1String("\\r");
        else
            quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

int turnOn()
{
    const QString program = trayProgram();
    if (!QFileInfo(program).isExecutable())
        return failure(Cli::tr("cannot find the tray program at %1").arg(program));
    const QString file = autostartEntryPath();
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return failure(Cli::tr("cannot create %1").arg(QFileInfo(file).absolutePath()));
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return failure(Cli::tr("cannot write %1: %2").arg(file, out.errorString()));
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Pellucarion Diri\n"
                                         "Comment=Calendar wallpapers from your pictures\n"
                                         "Exec=%1 --autostart\n"
                                         "Icon=%2\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execArgument(program), QLatin1String(applicationId));
    out.write(entry.toUtf8());
    if (!out.commit())
        return failure(Cli::tr("cannot write %1: %2").arg(file, out.errorString()));
    cliOut() << Cli::tr("autostart on: %1").arg(file) << "\n";
    return 0;
}

int turnOff()
{
    const QString file = autostartEntryPath();
    if (QFileInfo::exists(file) && !QFile::remove(file))
        return failure(Cli::tr("cannot remove %1").arg(file));
    cliOut() << Cli::tr("autostart off") << "\n"
             << Cli::tr("The desktop keeps the calendar wallpaper; 'pellucarion-diri-cli restore' gives it back its own.")
             << "\n";
    return 0;
}

int runAutostart(const cmdline::Arguments &args)
{
    // An entry under the name of an older version would start a second copy beside ours.
    QString error;
    if (!migrateAutostartEntry(&error))
        return failure(error);
    const QString action = args.positionals().first();
    if (action == QLatin1String("on"))
        return turnOn();
    if (action == QLatin1String("off"))
        return turnOff();
    // A script reads this: the same words in every language.
    cliOut() << (QFileInfo::exists(autostartEntryPath()) ? "on\n" : "off\n");
    return 0;
}

QString autostartEpilog()
{
    return Cli::tr("The entry is %1\n").arg(autostartEntryPath());
}

const CliRegistration reg{
    {kProgram, "autostart", QT_TRANSLATE_NOOP("Cli", "Start the tray program with the desktop session"),
     QT_TRANSLATE_NOOP("Cli", "Starts the tray program with the desktop session (on), or no longer (off); status prints\n"
                              "which of the two is the case."),
     {},
     {{"ACTION", Kind::Word, "on, off or status", false, {"on", "off", "status"}}}},
    runAutostart, autostartEpilog};

} // namespace
