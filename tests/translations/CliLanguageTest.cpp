// pellucarion-diri-cli speaks the user's language; what a script reads stays as it is.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One finished run of the program: its exit code and both output streams, decoded as UTF-8.
struct CliRun {
    int status;
    QString out;
    QString err;
};

// Runs the program with only LANG choosing the language and waits with no time limit. Its config
// directory is a fresh temporary one, removed when this returns, so no setting saved by the user
// or by an earlier run reaches the program.
CliRun cli(const QString &language, const QStringList &args)
{
    QTemporaryDir home;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // In the usual locale lookup these three take precedence over LANG, so any left over from the
    // caller's environment would override the language under test.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), language);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    // The offscreen platform lets the program start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PD_CLI_PATH), args);
    p.waitForFinished(-1);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(CliLanguage, HelpAndMessagesInTheUsersLanguage)
{
    const CliRun help = cli(QStringLiteral("de_DE.UTF-8"), {QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Aufruf: pellucarion-diri-cli COMMAND [ARGS...]\n"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("  install    Ein Bild als Kalender-Hintergrundbild einsetzen\n")))
        << help.out.toStdString();

    const CliRun wrong = cli(QStringLiteral("fr_FR.UTF-8"), {QStringLiteral("install"), QStringLiteral("--bogus")});
    // Every usage error below, in every language, expects exit status 2.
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
    // A width of 0 makes "0x5" no valid size; only the start of the message is compared.
    const CliRun size = cli(QStringLiteral("es_ES.UTF-8"), {QStringLiteral("resize"), QStringLiteral("x.png"),
                                                            QStringLiteral("0x5"), QStringLiteral("-o"), QStringLiteral("y.png")});
    EXPECT_EQ(size.status, 2);
    EXPECT_TRUE(size.err.startsWith(QStringLiteral("pellucarion-diri-cli resize: «0x5» no es un tamaño ANCHOxALTO")))
        << size.err.toStdString();

    // An unknown command gets the program-level message and hint, not a command's usage.
    const CliRun unknown = cli(QStringLiteral("ja_JP.UTF-8"), {QStringLiteral("frob")});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, QStringLiteral("pellucarion-diri-cli: 不明なコマンド「frob」\n"
                                          "「pellucarion-diri-cli --help」を試してください。\n"));
}

TEST(CliLanguage, EnglishStaysTheProgramsOwnAndScriptWordsStay)
{
    // C.UTF-8 and an English locale both give the program's own English texts.
    for (const QString &language : {QStringLiteral("C.UTF-8"), QStringLiteral("en_US.UTF-8")}) {
        const CliRun wrong = cli(language, {QStringLiteral("install"), QStringLiteral("--bogus")});
        EXPECT_EQ(wrong.err, QStringLiteral("pellucarion-diri-cli install: unknown option '--bogus'\n"
                                            "Usage: pellucarion-diri-cli install PICTURE [OPTIONS]\n"
                                            "Try 'pellucarion-diri-cli install --help'.\n"));
    }
    // With the empty config directory cli gives it, the status is "off". The word stays English in
    // German and Russian alike because scripts parse it.
    for (const QString &language : {QStringLiteral("de_DE.UTF-8"), QStringLiteral("ru_RU.UTF-8")}) {
        const CliRun status = cli(language, {QStringLiteral("autostart"), QStringLiteral("status")});
        EXPECT_EQ(status.status, 0);
        EXPECT_EQ(status.out, QStringLiteral("off\n")) << "a script reads this";
    }
}

} // namespace
