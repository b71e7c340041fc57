// pellucarion-diri-cli speaks the user's language; what a script reads stays as it is.
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Both streams are decoded as UTF-8 so that translated text, quotes and CJK characters compare as
// QString.
struct CliRun {
    int status;
    QString out;
    QString err;
};

// Runs the CLI under a single LANG. LANGUAGE, LC_ALL and LC_MESSAGES are removed first because any
// of them would take precedence over LANG when messages are chosen.
CliRun cli(const QString &language, const QStringList &args, const QStringList &extraEnvironment = {})
{
    // Each call gets a fresh temporary home that is deleted on return, so no user settings reach
    // the program; doctor therefore reports its settings as not yet written.
    QTemporaryDir home;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), language);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString &setting : extraEnvironment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PD_CLI_PATH), args);
    // -1 waits with no timeout.
    p.waitForFinished(-1);
    // The exit code is taken without checking the exit status, so a crash is not told apart here.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(CliLanguage, HelpAndMessagesInTheUsersLanguage)
{
    const CliRun help = cli(QStringLiteral("de_DE.UTF-8"), {QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    // The usage words are German, but the program name and COMMAND placeholder stay as they are.
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Aufruf: pellucarion-diri-cli COMMAND [ARGS...]\n"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("  install    Ein Bild als Kalender-Hintergrundbild einsetzen\n")))
        << help.out.toStdString();

    const CliRun wrong = cli(QStringLiteral("fr_FR.UTF-8"), {QStringLiteral("install"), QStringLiteral("--bogus")});
    // Status 2 marks a usage error; the message keeps the option as typed, inside French
    // guillemets.
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.err, QStringLiteral("pellucarion-diri-cli install: option inconnue « --bogus »\n"
                                        "Utilisation : pellucarion-diri-cli install PICTURE [OPTIONS]\n"
                                        "Essayez « pellucarion-diri-cli install --help ».\n"));

    // A command's help: its texts and the parser's own words, the names and values as they are.
    const CliRun compose = cli(QStringLiteral("de_DE.UTF-8"), {QStringLiteral("help"), QStringLiteral("compose")});
    EXPECT_EQ(compose.status, 0);
    for (const char *line : {"Aufruf: pellucarion-diri-cli compose PICTURE -o OUT.bmp|OUT.png|DIR [OPTIONS]",
                             "\nOptionen:\n",
                             "      --corner CORNER         top-right, top-left, bottom-right oder bottom-left\n",
                             "  -h, --help                  diese Hilfe zeigen\n"})
        EXPECT_TRUE(compose.out.contains(QString::fromUtf8(line))) << line << "\n" << compose.out.toStdString();
    const CliRun size = cli(QStringLiteral("es_ES.UTF-8"), {QStringLiteral("resize"), QStringLiteral("x.png"),
                                                            QStringLiteral("0x5"), QStringLiteral("-o"), QStringLiteral("y.png")});
    // The malformed size is refused with status 2, and the test never creates x.png.
    EXPECT_EQ(size.status, 2);
    EXPECT_TRUE(size.err.startsWith(QStringLiteral("pellucarion-diri-cli resize: «0x5» no es un tamaño ANCHOxALTO")))
        << size.err.toStdString();

    // doctor's report: the labels and what follows them, the values in one column.
    const CliRun doctor = cli(QStringLiteral("de_DE.UTF-8"), {QStringLiteral("doctor")});
    const QRegularExpressionMatch monitors =
        QRegularExpression(QStringLiteral("^(Bildschirme: +)keine Anzeige \\(das Hintergrundbild wird in 1920x1080 gemacht\\)$"),
                           QRegularExpression::MultilineOption)
            .match(doctor.out);
    const QRegularExpressionMatch settings =
        QRegularExpression(QStringLiteral("^(Einstellungen: +)/\\S+/pellucarionlite.cfg noch nicht geschrieben \\(Voreinstellungen\\)$"),
                           QRegularExpression::MultilineOption)
            .match(doctor.out);
    // Each regex captures the label together with its padding spaces.
    ASSERT_TRUE(monitors.hasMatch() && settings.hasMatch()) << doctor.out.toStdString();
    // Equal capture lengths mean both values start in the same column once translated.
    EXPECT_EQ(monitors.capturedLength(1), settings.capturedLength(1)) << doctor.out.toStdString();
    // Why that desktop, in German too; the variable and the backend's name as they are.
    const CliRun named = cli(QStringLiteral("de_DE.UTF-8"), {QStringLiteral("doctor")},
                             {QStringLiteral("XDG_CURRENT_DESKTOP=XFCE"), QStringLiteral("XDG_SESSION_DESKTOP="),
                              QStringLiteral("DESKTOP_SESSION=")});
    // The other two desktop variables are empty, so only XDG_CURRENT_DESKTOP names the desktop. It
    // shows as xfce while the reason quotes the variable verbatim.
    EXPECT_TRUE(named.out.contains(QRegularExpression(QStringLiteral("^Desktop: +xfce, Grund: XDG_CURRENT_DESKTOP=XFCE nennt ihn$"),
                                                      QRegularExpression::MultilineOption)))
        << named.out.toStdString();

    const CliRun unknown = cli(QStringLiteral("ja_JP.UTF-8"), {QStringLiteral("frob")});
    EXPECT_EQ(unknown.status, 2);
    // An unknown command is also status 2; the command name is kept inside Japanese brackets.
    EXPECT_EQ(unknown.err, QStringLiteral("pellucarion-diri-cli: 不明なコマンド「frob」\n"
                                          "「pellucarion-diri-cli --help」を試してください。\n"));
}

TEST(CliLanguage, EnglishStaysTheProgramsOwnAndScriptWordsStay)
{
    // C.UTF-8 and en_US.UTF-8 must both give the program's built-in English text.
    for (const QString &language : {QStringLiteral("C.UTF-8"), QStringLiteral("en_US.UTF-8")}) {
        const CliRun wrong = cli(language, {QStringLiteral("install"), QStringLiteral("--bogus")});
        EXPECT_EQ(wrong.err, QStringLiteral("pellucarion-diri-cli install: unknown option '--bogus'\n"
                                            "Usage: pellucarion-diri-cli install PICTURE [OPTIONS]\n"
                                            "Try 'pellucarion-diri-cli install --help'.\n"));
        const CliRun doctor = cli(language, {QStringLiteral("doctor")});
        EXPECT_TRUE(doctor.out.contains(QStringLiteral("\nmonitors:      no display (the wallpaper is made at 1920x1080)\n")))
            << doctor.out.toStdString();
    }
    for (const QString &language : {QStringLiteral("de_DE.UTF-8"), QStringLiteral("ru_RU.UTF-8")}) {
        const CliRun status = cli(language, {QStringLiteral("autostart"), QStringLiteral("status")});
        EXPECT_EQ(status.status, 0);
        // The fresh config home leaves autostart off; this one word stays untranslated in German
        // and Russian because scripts parse it.
        EXPECT_EQ(status.out, QStringLiteral("off\n")) << "a script reads this";
    }
}

} // namespace
