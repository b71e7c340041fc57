// The autostart entry of a tray program installed under an awkward path: the Exec line quotes the
// path as desktop entries require, and a real launcher (GLib's, through `gio launch`) starts the
// very program from it. The tool is copied under each path, since it names the program beside it.
#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct AwkwardPath {
    const char *name;
    std::string folder; // where the program is installed, below a plain temporary directory
    std::string quoted; // the folder as the Exec line must hold it
    // GLib looks for the program before it turns "%%" back into "%", and so refuses such an entry
    // as naming no program; the line is as desktop entries require all the same.
    bool glibFindsIt = true;
};

class AutostartPath : public ::testing::TestWithParam<AwkwardPath> {};

std::string execLine(const std::string &entry)
{
    std::ifstream in(entry);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Exec=", 0) == 0)
            return line;
    return {};
}

TEST_P(AutostartPath, ExecLineStartsThatProgram)
{
    const AwkwardPath &c = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string root = tmp.path().toStdString();
    namespace fs = std::filesystem;
    // <prefix>/bin/pellucarion-diri-cli and its private library directory (the module, the
    // library), as installed; the tray program a recorder.
    const fs::path cli = PD_CLI_PATH, module = PD_CLI_MODULE_PATH;
    const fs::path prefix = fs::path(root) / c.folder;
    const fs::path libHere = prefix / fs::relative(module.parent_path(), cli.parent_path().parent_path());
    fs::create_directories(prefix / "bin");
    fs::create_directories(libHere);
    fs::copy_file(cli, prefix / "bin" / cli.filename());
    fs::copy(module.parent_path(), libHere);
    const fs::path program = prefix / "bin" / "pellucarion-diri";
    std::ofstream(program) << "#!/bin/sh\nprintf '%s' \"$0\" > \"$PD_RECORD\"\n";
    fs::permissions(program, fs::perms::owner_all);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(root + "/config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const std::string record = root + "/started";
    env.insert(QStringLiteral("PD_RECORD"), QString::fromStdString(record));
    QProcess on;
    on.setProcessEnvironment(env);
    on.start(QString::fromStdString((prefix / "bin" / cli.filename()).string()), {QStringLiteral("autostart"), QStringLiteral("on")});
    ASSERT_TRUE(on.waitForFinished(60000));
    ASSERT_EQ(on.exitCode(), 0) << on.readAllStandardError().toStdString();

    const std::string entry = root + "/config/autostart/net.brastelmark.PellucarionDiri.desktop";
    EXPECT_EQ(execLine(entry), "Exec=\"" + root + "/" + c.quoted + "/bin/pellucarion-diri\" --autostart");

    if (!c.glibFindsIt)
        return;
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    ASSERT_FALSE(gio.isEmpty()) << "gio (libglib2.0-bin) is needed";
    // The launcher does not wait for the program; the program's record comes through a FIFO.
    ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
    const int fifo = ::open(record.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fifo, 0);
    QProcess launch;
    launch.setProcessEnvironment(env);
    launch.start(gio, {QStringLiteral("launch"), QString::fromStdString(entry)});
    ASSERT_TRUE(launch.waitForFinished(60000));
    ASSERT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().toStdString();
    std::string started;
    for (;;) {
        pollfd p{fifo, POLLIN, 0};
        if (::poll(&p, 1, 60000) <= 0)
            break; // never started
        char buf[4096];
        const ssize_t n = ::read(fifo, buf, sizeof buf);
        if (n <= 0)
            break; // the program closed it
        started.append(buf, std::size_t(n));
    }
    ::close(fifo);
    EXPECT_EQ(started, program.string());
}

INSTANTIATE_TEST_SUITE_P(
    Doors, AutostartPath,
    ::testing::Values(AwkwardPath{"plain", "usr", "usr"},
                      AwkwardPath{"spaces", "my programs", "my programs"},
                      AwkwardPath{"dollar", "$HOME $(touch ran)", "\\\\$HOME \\\\$(touch ran)"},
                      AwkwardPath{"backticks", "`touch ran`", "\\\\`touch ran\\\\`"},
                      AwkwardPath{"double_quotes", "say \"hi\"", "say \\\\\"hi\\\\\""},
                      AwkwardPath{"backslash", "back\\slash", "back\\\\\\\\slash"},
                      AwkwardPath{"percent", "100% %f", "100%% %%f", false},
                      AwkwardPath{"single_quote_and_shell", "it's; a & b | c", "it's; a & b | c"},
                      AwkwardPath{"everything", "$`\"\\", "\\\\$\\\\`\\\\\"\\\\\\\\"},
                      AwkwardPath{"line_break", "two\nlines", "two\\nlines"},
                      AwkwardPath{"utf8", "Programme \xc3\xa4", "Programme \xc3\xa4"}),
    [](const ::testing::TestParamInfo<AwkwardPath> &info) { return std::string(info.param.name); });

} // namespace
