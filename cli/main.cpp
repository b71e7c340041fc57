/*
 * Runs the command-line tool: cliMain turns argv into strings, sets up a headless Qt, handles the
 * verbose, help and version words itself, and otherwise finds the registered CliCommand by name,
 * parses the rest against its table and runs it. The helpers here (usage errors, one-line
 * failures, file writing, calendar flags) give each command the same exit statuses: 0 success, 1
 * failure, 2 usage error. takeCalendarFlags copies calendar flags into a ConfigRecord and
 * remembers which were given, so CalendarFlags::copy can carry exactly those to another record.
 * The global early holds a composer handed in by pellucarionDiriCliMain until a command takes it
 * or the run ends.
 */
#include "Command.h"
#include "Launch.h"

#include "calendar/Calendar.h"
#include "commandline/Generators.h"
#include "compositor/RowStream.h"

#include "fileio/AtomicFile.h"
#include "settings/Config.h"
#include "settings/Options.h"
#include "settings/Product.h"
#include "settings/SettingsKeys.h"
#include "translations/Translations.h"

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <unistd.h>

// Messages in this category below info level are dropped unless cliSetVerbose turns on debug for
// every pd.* category.
Q_LOGGING_CATEGORY(lcCli, "pd.cli", QtInfoMsg)

namespace {
// Read by the Qt message handler as well as cliVerbose(), so pd.* messages reach stderr only once
// this is set.
bool verboseOutput = false;
}

bool cliVerbose() { return verboseOutput; }

void cliSetVerbose()
{
    verboseOutput = true;
    // Enables debug output for the pd.* categories; whether it is printed still depends on
    // verboseOutput in the handler that setUpQt installs.
    QLoggingCategory::setFilterRules(QStringLiteral("pd.*.debug=true"));
}

std::vector<CliCommand> &cliCommands()
{
    // A function-local static is built on the first call, so it already exists for any caller that
    // reaches it during static initialisation of other objects.
    static std::vector<CliCommand> commands;
    return commands;
}

// Turns raw path bytes into a QString the way QFile expects, so a name that is not valid text in
// the locale still maps back to the same file.
QString decodedPath(const std::string &bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

QTextStream &cliOut()
{
    // Shared by every command; output is buffered until flush, which is why callers flush before
    // returning and cliMain flushes before _Exit.
    static QTextStream s(stdout);
    return s;
}

QTextStream &cliErr()
{
    static QTextStream s(stderr);
    return s;
}

bool writeFileBytes(const std::string &path, const QByteArray &data, QString *error)
{
    // A file the user named: made as any tool makes files, and written through a symbolic link.
    if (fileio::replaceFile(path, data.constData(), std::size_t(data.size()), fileio::FileKind::UserOutput))
        return true;
    // errno is read right after replaceFile fails, before any other call can change it; error may
    // be null when the caller only wants the result.
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// Prints the command, the message and a hint to its --help, then returns 2, the usage-error
// status.
int usageError(const char *command, const QString &message)
{
    cliErr() << "pellucarion-diri-cli " << command << ": " << message << "\n"
             << Cli::tr("Try 'pellucarion-diri-cli %1 --help'.").arg(QLatin1String(command)) << "\n";
    cliErr().flush();
    return 2;
}

int failure(const QString &message)
{
    QString line = message.trimmed();
    // Newlines become spaces so a failure is exactly one line on stderr; for example "cannot
    // write\nx" prints "cannot write x" and returns 1.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    cliErr() << "pellucarion-diri-cli: " << line << "\n";
    cliErr().flush();
    return 1;
}

std::vector<cmdline::Option> calendarOptions()
{
    // Copies a setting's allowed words so the parser can check a Word option against them and
    // normalise its spelling.
    const auto words = [](const OptionSetting &s) { return std::vector<const char *>(s.words.begin(), s.words.end()); };
    // Named after the settings' flags, so that takeCalendarFlags() finds them.
    return {
        {0, weekStartSetting.flag + 2, Kind::Word, "DAY",
         QT_TRANSLATE_NOOP("Cli", "the first column: sunday, monday or locale (the locale's own first day)"), false,
         words(weekStartSetting)},
        {0, weekNumbersSetting.flag + 2, Kind::Flag, nullptr, QT_TRANSLATE_NOOP("Cli", "ISO 8601 week numbers left of the grid")},
        {0, "no-week-numbers", Kind::Flag, nullptr, QT_TRANSLATE_NOOP("Cli", "no week numbers")},
        {0, calendarCornerSetting.flag + 2, Kind::Word, "CORNER",
         QT_TRANSLATE_NOOP("Cli", "top-right, top-left, bottom-right or bottom-left"), false, words(calendarCornerSetting)},
        {0, calendarSizeSetting.flag + 2, Kind::Word, "PCT",
         QT_TRANSLATE_NOOP("Cli", "40, 60, 80 or 100 percent of the largest calendar"), false, words(calendarSizeSetting)},
        {0, agendaSetting.flag + 2, Kind::Word, "MODE",
         QT_TRANSLATE_NOOP("Cli", "the coming events beside the calendar: off, titles, or busy (their times only)"), false,
         words(agendaSetting)},
        {0, agendaDaysSetting.flag + 2, Kind::Word, "N",
         QT_TRANSLATE_NOOP("Cli", "the agenda looks 1 to 14 days ahead, today the first (default 7)"), false,
         words(agendaDaysSetting)},
        {0, agendaLinesSetting.flag + 2, Kind::Word, "N",
         QT_TRANSLATE_NOOP("Cli", "the agenda takes at most 1 to 12 lines (default 6)"), false, words(agendaLinesSetting)},
        {0, monthsSetting.flag + 2, Kind::Word, "N",
         QT_TRANSLATE_NOOP("Cli", "1, 2 or 3 months: this one and the next ones (default 1)"), false, words(monthsSetting)},
        {0, calendarFontSetting.flag + 2, Kind::Text, "FAMILY",
         QT_TRANSLATE_NOOP("Cli", "an installed font family for the calendar (fc-list : family)")},
        {0, titleColourSetting.flag + 2, Kind::Text, "#RRGGBB", QT_TRANSLATE_NOOP("Cli", "the colour of the month and year")},
        {0, weekdayColourSetting.flag + 2, Kind::Text, "#RRGGBB",
         QT_TRANSLATE_NOOP("Cli", "the colour of the weekday names and week numbers")},
        {0, digitColourSetting.flag + 2, Kind::Text, "#RRGGBB", QT_TRANSLATE_NOOP("Cli", "the colour of the day numbers")},
        {0, todayColourSetting.flag + 2, Kind::Text, "#RRGGBB", QT_TRANSLATE_NOOP("Cli", "the colour of today's frame")},
        {0, holidayColourSetting.flag + 2, Kind::Text, "#RRGGBB",
         QT_TRANSLATE_NOOP("Cli", "the colour of the holidays' numbers")},
        {0, eventColourSetting.flag + 2, Kind::Text, "#RRGGBB",
         QT_TRANSLATE_NOOP("Cli", "the colour of the mark under a day with events")},
        {0, legibilitySetting.flag + 2, Kind::Word, "MODE",
         QT_TRANSLATE_NOOP("Cli", "off, or auto: the box's shade and the calendar's colours chosen from the picture so "
                                  "that every text stays legible"),
         false, words(legibilitySetting)},
    };
}

// Carries only the settings that takeCalendarFlags recorded as given from one record to another,
// option settings through their get and set, value settings by their member pointer.
void CalendarFlags::copy(const ConfigRecord &from, ConfigRecord &to) const
{
    for (const OptionSetting *setting : options)
        setting->set(to, setting->get(from));
    for (const ValueSetting *setting : values)
        to.*setting->field = from.*setting->field;
}

CalendarFlags takeCalendarFlags(const cmdline::Arguments &args, ConfigRecord &record)
{
    // error stays empty unless a value setting is refused; callers check it before using options
    // and values.
    CalendarFlags given;
    // Checked before anything is taken: a refused value leaves the record as it was.
    for (const ValueSetting *setting : valueSettings) {
        // flag + 2 skips the two leading characters of the flag, giving the option name as
        // calendarOptions registers it.
        const char *name = setting->flag + 2;
        if (!args.isSet(name))
            continue;
        const QString value = args.value(name);
        // valueSettingText normalises the value; for a colour an empty result means it was not a
        // valid #rrggbb.
        const std::string text = valueSettingText(*setting, value.toStdString());
        if (setting->kind == ValueSetting::Kind::Colour && text.empty()) {
            given.error = Cli::tr("%1 takes a colour as #rrggbb, not '%2'").arg(QLatin1String(setting->flag), value);
            return given;
        }
        // A font family is accepted only when it is installed, so a typo fails here instead of
        // drawing with a fallback font.
        if (setting->kind == ValueSetting::Kind::FontFamily && !fontFamilyInstalled(text)) {
            given.error = Cli::tr("%1: no font family '%2' is installed").arg(QLatin1String(setting->flag), value);
            return given;
        }
        given.values.push_back(setting);
    }
    // The values are converted again and stored only after every given value has passed, so one
    // bad value leaves the record untouched.
    for (const ValueSetting *setting : given.values)
        record.*setting->field = valueSettingText(*setting, args.value(setting->flag + 2).toStdString());
    for (const OptionSetting *setting : optionSettings) {
        const char *name = setting->flag + 2;
        // An on/off setting has a matching no- form; the one given last wins, so "--week-numbers
        // --no-week-numbers" sets 0.
        if (setting->onOff()) {
            const std::string off = std::string("no-") + name;
            const char *last = args.lastGiven({name, off.c_str()});
            if (!last)
                continue;
            // lastGiven returns the very pointer passed in, so comparing it with name tells which
            // of the two forms was given last.
            setting->set(record, last == name ? 1 : 0);
        } else {
            if (!args.isSet(name))
                continue;
            // Any other option setting is set from its word through optionValue; the parser has
            // already checked the word.
            setting->set(record, optionValue(*setting, args.value(name).toStdString()));
        }
        given.options.push_back(setting);
    }
    return given;
}

namespace {

// Pointers into cliCommands(), sorted by command name for the help listing and the generated
// files; they stay valid while that vector is unchanged.
std::vector<const CliCommand *> sortedCommands()
{
    std::vector<const CliCommand *> commands;
    for (const auto &c : cliCommands())
        commands.push_back(&c);
    std::sort(commands.begin(), commands.end(), [](const CliCommand *a, const CliCommand *b) {
        return qstrcmp(a->table.command, b->table.command) < 0;
    });
    return commands;
}

// An exact, case-sensitive match on the command name; hidden commands such as __generate are found
// too.
const CliCommand *findCommand(const QString &name)
{
    for (const auto &c : cliCommands())
        if (name == QLatin1String(c.table.command))
            return &c;
    return nullptr;
}

// Before the command: it runs with them.
const std::vector<cmdline::Option> leadingOptions = {
    {'v', "verbose", Kind::Flag, nullptr, QT_TRANSLATE_NOOP("Cli", "(before COMMAND) say on stderr what is done and why")},
};
// Instead of a command.
const std::vector<cmdline::Option> toolOptions = {
    {0, "version", Kind::Flag, nullptr, QT_TRANSLATE_NOOP("Cli", "show the version")},
};

void printHelp()
{
    cliOut() << Cli::tr("Usage: pellucarion-diri-cli COMMAND [ARGS...]\n"
                        "Calendar wallpapers from the command line, with the same code as the tray program.\n\n"
                        "Commands:\n");
    // Hidden commands are left out of the listing but still run when named.
    for (const CliCommand *c : sortedCommands())
        if (!c->table.hidden)
            cliOut() << "  " << QString::fromLatin1(c->table.command).leftJustified(10) << " "
                     << cmdline::translated(c->table.summary) << "\n";
    // The rows follow the order of the usage: options before COMMAND, then help, then options
    // taken instead of a command.
    std::vector<cmdline::Option> rows = leadingOptions;
    rows.push_back({'h', "help", Kind::Flag, nullptr,
                    QT_TRANSLATE_NOOP("Cli", "show this help; COMMAND --help or help COMMAND shows a command's own")});
    rows.insert(rows.end(), toolOptions.begin(), toolOptions.end());
    cliOut() << "\n" << cmdline::optionLines(rows);
    cliOut().flush();
}

void printCommandHelp(const CliCommand &c)
{
    cliOut() << cmdline::helpText(c.table);
    // epilog is optional; when present its text follows the table-generated help.
    if (c.epilog)
        cliOut() << "\n" << c.epilog();
    cliOut().flush();
}

// help [COMMAND]
cmdline::Table helpTable();

int runHelp(const cmdline::Arguments &args)
{
    // With no COMMAND the tool's help is shown; the parser has already limited COMMAND to a
    // visible command or "help".
    if (args.positionals().isEmpty()) {
        printHelp();
    } else if (const CliCommand *c = findCommand(args.positionals().first())) {
        printCommandHelp(*c);
    } else { // help help
        cliOut() << cmdline::helpText(helpTable());
        cliOut().flush();
    }
    return 0;
}

cmdline::Table helpTable()
{
    cmdline::Positional command{"COMMAND", Kind::Word, "the command whose help to show", true};
    for (const auto &c : cliCommands())
        if (!c.table.hidden)
            command.words.push_back(c.table.command);
    // "help" is added so that "help help" passes the parser's word check and reaches the last
    // branch of runHelp.
    command.words.push_back("help");
    return {kProgram, "help", QT_TRANSLATE_NOOP("Cli", "Show the help of the tool, or of COMMAND"),
            QT_TRANSLATE_NOOP("Cli", "Shows the help of the tool, or of COMMAND (the same as COMMAND --help)."), {}, {command}};
}

// Builds the description from which __generate writes the man page and the completions, with every
// command's table and the help table.
cmdline::Program program()
{
    // The names as the program spells them; the lines break where they always did.
    const std::string data = std::string("$XDG_DATA_HOME/") + product::dataFolder + "/";
    // The wallpaper file name up to its last dot; with no dot rfind gives npos and the whole name
    // is kept.
    const std::string stem = std::string(product::wallpaperFileName).substr(0, std::string(product::wallpaperFileName).rfind('.'));
    // Static because the Program keeps only the c_str() pointer of this text, which must outlive
    // this call.
    static const std::string filesSection =
        data + product::settingsFileName + " (default\n~/.local/share/" + product::dataFolder
        + "/): the settings file, which install, random, next and\nredraw update.\n\n" + data + product::wallpaperFileName
        + ": the wallpaper; " + stem + "-NAME.bmp beside\nit for each other monitor.\n\n$XDG_STATE_HOME/" + product::dataFolder
        + "/: what each desktop showed before the first change, which\nrestore gives back.\n\n~/.config/" + product::organization
        + "/" + product::name + ".conf: " + settingskeys::wallpaperCommand
        + ", a program and its\narguments with %f for the file, which sets the wallpaper instead of the desktop's own way;\n"
          "the calendar settings, which the calendar flags stand in for.\n\n"
          "/usr/lib/systemd/user/pellucarion-diri-redraw.timer: a daily redraw, for\n"
          "systemctl --user enable --now pellucarion-diri-redraw.timer.";
    // Static and cleared on each call: p.commands points into this vector, so it must live after
    // return and be refilled rather than grown twice.
    static std::vector<cmdline::Table> tables;
    tables.clear();
    for (const CliCommand *c : sortedCommands())
        tables.push_back(c->table);
    tables.push_back(helpTable());
    cmdline::Program p{kProgram, "calendar wallpapers from the command line", productTitle.c_str(),
                       "pellucarion-diri-cli makes calendar wallpapers from the command line, with the same code as\n"
                       "the tray program pellucarion-diri(1): for scripts, cron and systemd timers. It composes a\n"
                       "picture with this month's calendar, writes it as Pellucarion.bmp in the program's data\n"
                       "directory and sets it as the desktop wallpaper, or writes a wallpaper file without touching the\n"
                       "desktop. When the tray program runs, install, random, next and redraw ask it over the session\n"
                       "bus to do it, so that it keeps the new picture; show, restore and doctor talk to it too.\n\n"
                       "The help and the messages come in the user's language (LANGUAGE, LANG); commands, options and\n"
                       "what a script reads are the same in every language.",
                       {}, toolOptions,
                       {{"EXIT STATUS", "0 success, 1 the operation failed (one line on standard error saying why), 2 usage\n"
                                        "error."},
                        {"FILES", filesSection.c_str()},
                        {"SEE ALSO", "pellucarion-diri(1), systemctl(1)"}},
                       leadingOptions};
    for (const auto &t : tables)
        p.commands.push_back(&t);
    return p;
}

// __generate man|bash|zsh FILE: the man page and the completion, written by the build.
int runGenerate(const cmdline::Arguments &args)
{
    // The table allows only man, bash or zsh here, so anything that is not man or bash is zsh.
    const QString what = args.positionals().at(0);
    const cmdline::Program p = program();
    const QString text = what == QLatin1String("man") ? cmdline::manPage(p)
        : what == QLatin1String("bash")               ? cmdline::bashCompletion(p)
                                                      : cmdline::zshCompletion(p);
    // The path keeps its original bytes; QSaveFile writes a temporary file and commit replaces the
    // target only when every write succeeded.
    QSaveFile file(decodedPath(args.positionalBytes(1)));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return failure(QStringLiteral("cannot write %1: %2").arg(args.positionals().at(1), file.errorString()));
    return 0;
}

// Registers the build-time generator with two required positionals, WHAT restricted to man, bash
// or zsh, and FILE.
const CliRegistration generate{{kProgram, "__generate", "", "", {},
                                {{"WHAT", Kind::Word, "", false, {"man", "bash", "zsh"}}, {"FILE", Kind::File, ""}},
                                true},
                               runGenerate};

// Reads args against command's table; the status when it has been dealt with, else -1.
int parseFor(const CliCommand &c, const QStringList &args, cmdline::Arguments &out)
{
    // Help and usage errors are finished here; only a successful parse hands arguments back to the
    // caller.
    const cmdline::Parsed parsed = cmdline::parse(c.table, args);
    if (parsed.outcome == cmdline::Parsed::Help) {
        printCommandHelp(c);
        return 0;
    }
    if (parsed.outcome == cmdline::Parsed::UsageError) {
        cliErr() << "pellucarion-diri-cli " << c.table.command << ": " << parsed.error << "\n";
        // The full usage line is added only for an unknown option, where the hint alone would not
        // show which options exist.
        if (parsed.unknownOption)
            cliErr() << Cli::tr("Usage: %1").arg(cmdline::usage(c.table)) << "\n";
        cliErr() << Cli::tr("Try 'pellucarion-diri-cli %1 --help'.").arg(QLatin1String(c.table.command)) << "\n";
        cliErr().flush();
        return 2;
    }
    out = parsed.arguments;
    return -1;
}

// Owns a composer started before cliMain; a command may take it with takeEarlyComposition,
// otherwise it is destroyed when pellucarionDiriCliMain returns.
std::unique_ptr<BitmapComposer> early;

// Must run before the QGuiApplication is built, since the platform and the message handler are
// taken from here.
void setUpQt()
{
    // Text drawing needs a QGuiApplication; no window is ever shown, so any platform serves.
    // A list lets Qt fall back when a display's plugin is missing or the display is gone (cron):
    // the tool must never abort for want of a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // With both displays set the list is "wayland;xcb;offscreen", tried in that order; with
        // neither it is just offscreen.
        QByteArray platforms;
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            platforms += "wayland;";
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            platforms += "xcb;";
        qputenv("QT_QPA_PLATFORM", platforms + "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
            qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    }
    // The tool speaks for itself on stderr; Qt's own chatter (a missing XDG_RUNTIME_DIR under
    // cron, font notes) would break the one-line error convention. PD_QT_DEBUG shows it again.
    if (qEnvironmentVariableIsEmpty("PD_QT_DEBUG"))
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &msg) {
            // Fatal messages always print; pd.* messages print only in verbose mode; everything
            // else from Qt is dropped.
            if (type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(msg));
            else if (verboseOutput && context.category && std::strncmp(context.category, "pd.", 3) == 0)
                std::fprintf(stderr, "%s: %s\n", context.category, qPrintable(msg));
        });
}

// Returns the exit status: 2 for usage errors, 0 for help and version, otherwise what parsing or
// the command yields.
int cliMain(int argc, char **argv)
{
    // Every argument is the tool's: Qt's own command-line options are not taken out (its
    // environment variables serve), so that a path never vanishes into Qt.
    QStringList args;
    // fromBytes keeps bytes that are not valid UTF-8 recoverable, so a command can turn an
    // argument back into its exact bytes.
    for (int i = 1; i < argc; ++i)
        args << cmdline::fromBytes(argv[i]);
    setUpQt();
    // Qt sees only argv[0], so none of the tool's arguments is read or removed by Qt.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // The man page and the completion are written in English, whoever builds them.
    if (args.value(0) != QLatin1String("__generate"))
        translations::install();
    // No arguments print the tool's help and count as a usage error.
    if (args.isEmpty()) {
        printHelp();
        return 2;
    }
    QString first = args.takeFirst();
    // -v is taken as the verbose flag only when something follows it; a lone -v falls through and
    // is reported as an unknown option.
    if ((first == QLatin1String("-v") || first == QLatin1String("--verbose")) && !args.isEmpty()) {
        cliSetVerbose();
        first = args.takeFirst();
    }
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        printHelp();
        return 0;
    }
    if (first == QLatin1String("--version")) {
        cliOut() << "pellucarion-diri-cli " << productVersion << "\n";
        return 0;
    }
    // help is handled here with a table built on the spot, since it is not among the registered
    // commands.
    if (first == QLatin1String("help")) {
        const QString asked = args.value(0);
        // An unknown name is reported as an unknown command before parsing, which would otherwise
        // call it an unknown argument; words beginning with '-' are left to the parser.
        if (!asked.isEmpty() && !asked.startsWith(QLatin1Char('-')) && asked != QLatin1String("help") && !findCommand(asked))
            return usageError("help", Cli::tr("unknown command '%1'").arg(asked));
        const CliCommand help{helpTable(), runHelp};
        cmdline::Arguments parsed;
        const int status = parseFor(help, args, parsed);
        return status >= 0 ? status : runHelp(parsed);
    }
    // Any other first word must name a registered command.
    const CliCommand *command = findCommand(first);
    if (!command) {
        // A leading '-' means an option the tool does not take before a command, so the general
        // usage line is shown.
        if (first.startsWith(QLatin1Char('-')))
            cliErr() << "pellucarion-diri-cli: " << Cli::tr("unknown option '%1'").arg(first) << "\n"
                     << Cli::tr("Usage: %1").arg(QStringLiteral("pellucarion-diri-cli COMMAND [ARGS...]")) << "\n";
        else
            cliErr() << "pellucarion-diri-cli: " << Cli::tr("unknown command '%1'").arg(first) << "\n";
        cliErr() << Cli::tr("Try 'pellucarion-diri-cli --help'.") << "\n";
        return 2;
    }
    cmdline::Arguments parsed;
    const int status = parseFor(*command, args, parsed);
    if (status >= 0)
        return status;
    // Runs only after a clean parse; its status is the exit status.
    const int result = command->run(parsed);
#if !defined(__SANITIZE_ADDRESS__)
    // The fast exit is compiled only without AddressSanitizer, and taken only for compose when no
    // early composer is still held.
    if (first == QLatin1String("compose") && !early) {
        // The bitmap is in place and nothing else is held: leave without taking Qt and the
        // font database down piece by piece (about 5 ms, a twentieth of a composition).
        cliOut().flush();
        cliErr().flush();
        std::fflush(nullptr);
        std::_Exit(result);
    }
#endif
    return result;
}

} // namespace

// Hands the early composer over to the caller; any later call returns null.
std::unique_ptr<BitmapComposer> takeEarlyComposition()
{
    return std::move(early);
}

// Exported with C linkage and default visibility so it can be found by this unmangled name; it
// takes ownership of started, which may be null.
extern "C" __attribute__((visibility("default"))) int pellucarionDiriCliMain(int argc, char **argv,
                                                                           BitmapComposer *started)
{
    // Stored before cliMain so the command can take it during its run.
    early.reset(started);
    const int status = cliMain(argc, argv);
    early.reset(); // never taken: it stops and leaves nothing behind
    return status;
}
