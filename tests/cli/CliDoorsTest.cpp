// The command-line tool's arguments, one table for every command: unknown commands and options,
// missing values, sizes that would mean gigabytes, paths full of quotes, newlines and bytes that
// are not UTF-8, and --help. Each case must end with the right status and a clear message, write
// nothing it was not asked to, and never run a command. The tool runs as a child process with its
// arguments passed as raw bytes. (Paths that are devices, FIFOs or directories:
// tests/reliability/NotARegularFileTest.cpp.)
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Result {
    int status = -1; // exit status; -1 when it had to be killed
    std::string out, err;
};

// Runs the tool with argv as bytes, its output into pipes; kills it after `seconds`.
Result runCli(const std::vector<std::string> &args, int seconds = 60)
{
    // Both pipes are made close-on-exec so the parent's read ends do not leak into the tool. The
    // duplicates made by dup2 in the child do not carry that flag, so the tool keeps its stdout
    // and stderr. If either pipe cannot be made, the default Result comes back with status -1, and
    // every case then fails on its status.
    int outPipe[2], errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        // Standard input is /dev/null, so a tool that reads it gets end of file at once instead of
        // waiting on the test's terminal.
        const int devNull = ::open("/dev/null", O_RDWR);
        dup2(devNull, 0);
        std::vector<char *> argv;
        // The path is copied into a static string so that data() gives the non-const char pointer
        // that execv's argv needs.
        static std::string tool = PD_CLI_PATH;
        argv.push_back(tool.data());
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        // The offscreen Qt platform lets the tool start without a display.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execv(tool.c_str(), argv.data());
        // This is reached only if execv fails. _exit skips the copied process's atexit handlers
        // and stdio flushing, and the status 127 matches no case's expected status.
        _exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    Result r;
    // One deadline covers the whole run, so repeated polls cannot stretch the wait past `seconds`.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // Both pipes are polled together. If the tool filled one pipe while the parent blocked reading
    // the other, both processes would stall.
    pollfd p[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    // Index i of p writes into into[i]: 0 is stdout and 1 is stderr.
    std::string *into[2] = {&r.out, &r.err};
    char buf[4096];
    while (p[0].fd >= 0 || p[1].fd >= 0) {
        // The milliseconds left are recomputed on every pass. With the default of 60 seconds, a
        // tool that has run 59.5 s gets a poll of 500 ms.
        const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
        // After SIGKILL the child did not exit normally, so WIFEXITED is false and the status
        // recorded is -1.
        if (left <= 0) {
            ::kill(pid, SIGKILL);
            break;
        }
        // A timeout (0) or an interrupted poll (-1) loops back; the next pass then finds the
        // deadline passed or polls again.
        if (::poll(p, 2, left) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            // A closed pipe has fd -1, which poll skips, so only a live pipe with an event is
            // read. POLLHUP after the tool exits also lands here.
            if (p[i].fd < 0 || p[i].revents == 0)
                continue;
            // A read of 0 is end of file, once the tool and all its copies of the write end are
            // gone. That pipe is then set to -1, and the loop ends when both are.
            const ssize_t n = ::read(p[i].fd, buf, sizeof buf);
            if (n <= 0) {
                ::close(p[i].fd);
                p[i].fd = -1;
            } else {
                into[i]->append(buf, std::size_t(n));
            }
        }
    }
    // Pipes still open here are those left when the deadline killed the tool.
    for (const pollfd &f : p)
        if (f.fd >= 0)
            ::close(f.fd);
    // waitpid reaps the child, including one just killed, so no zombie outlives the test.
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

struct DoorCase {
    const char *name;
    // Placeholders are replaced by substitute before the tool runs, so each case can name paths
    // inside its own scratch directory.
    std::vector<std::string> args; // {pic} a good picture, {dir} a scratch directory, {out} an output file
    int status;
    std::string message; // part of stderr, after the same substitution
    // An empty message is found in any stderr, so such a case checks only the status and what is
    // written.
    std::string out = {}; // how stdout begins (a whole line or more); empty: nothing checked
};

class CliDoor : public ::testing::TestWithParam<DoorCase> {};

std::string substitute(std::string s, const std::string &dir, const std::string &pic)
{
    // Every occurrence of each key is replaced. For "{dir}/$(touch {dir}/ran).png", both {dir}s
    // become the scratch path, and the shell text stays inside the file name.
    const std::pair<std::string, std::string> map[] = {{"{pic}", pic}, {"{out}", dir + "/out.png"}, {"{dir}", dir}};
    for (const auto &[key, value] : map)
        for (std::size_t at; (at = s.find(key)) != std::string::npos;)
            s.replace(at, key.size(), value);
    return s;
}

TEST_P(CliDoor, EndsWithTheRightStatusAndWritesNothingElse)
{
    const DoorCase &c = GetParam();
    // Each case gets a fresh directory, removed when tmp goes out of scope, so the listing check
    // below sees only this case's files.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string dir = tmp.path().toStdString();
    const std::string pic =
        (pdtest::sourceDir() + QStringLiteral("/tests/imaging/fixtures/png_rgb8.png")).toStdString();
    // The copy's name holds quotes, a newline and a byte that is not UTF-8. The last case decodes
    // it, and the listing check allows exactly this name.
    std::filesystem::copy_file(pic, dir + "/caf\xe9 \"it's\"\n.png");

    std::vector<std::string> args;
    for (const std::string &a : c.args)
        args.push_back(substitute(a, dir, pic));
    const Result r = runCli(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    // find on the substituted message, so a case can quote a path as it was expanded.
    EXPECT_NE(r.err.find(substitute(c.message, dir, pic)), std::string::npos) << r.err;
    if (!c.out.empty()) {
        // What the tool printed into a pipe arrives whole, though it leaves in a hurry after compose.
        EXPECT_EQ(r.out.rfind(c.out, 0), 0u) << r.out;
        // The final newline shows the last line arrived whole rather than cut off.
        EXPECT_EQ(r.out.back(), '\n') << r.out;
    }
    // No command ran: the name "$(touch {dir}/ran)" stays a name.
    EXPECT_FALSE(std::filesystem::exists(dir + "/ran"));
    // A failing run must leave no output file, not even a partial one.
    if (c.status != 0) {
        EXPECT_FALSE(std::filesystem::exists(dir + "/out.png"));
    }
    // Nothing but what the test made, and the output when it succeeded.
    for (const auto &e : std::filesystem::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        // Any other entry, such as a temporary file left by the tool, fails the case.
        EXPECT_TRUE(n == "caf\xe9 \"it's\"\n.png" || (c.status == 0 && n == "out.png")) << n;
    }
}

// This is only a prefix, so it matches the generic hint for missing arguments whatever follows.
const std::string usage = "Try 'pellucarion-diri-cli";

// The case's name becomes the test name, so each name must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliDoor,
    ::testing::Values(
        DoorCase{"unknown_command", {"frobnicate"}, 2, "unknown command 'frobnicate'"},
        DoorCase{"unknown_option", {"decode", "{pic}", "--bogus", "-o", "{out}"}, 2, "unknown option '--bogus'"},
        DoorCase{"missing_output_value", {"decode", "{pic}", "-o"}, 2, "needs a file name"},
        DoorCase{"missing_arguments", {"decode"}, 2, usage},
        DoorCase{"huge_compose_size", {"compose", "{pic}", "-o", "{dir}/out.png", "--size", "999999x999999"}, 2,
                 "--size takes WIDTHxHEIGHT"},
        DoorCase{"compose_size_beyond_the_pixel_cap", {"compose", "{pic}", "-o", "{out}", "--size", "32767x32767"},
                 2, "at most 268435456 pixels"},
        DoorCase{"compose_screen_beyond_the_pixel_cap",
                 {"compose", "{pic}", "-o", "{out}", "--size", "64x48", "--screen", "20000x20000"}, 2,
                 "--screen takes WIDTHxHEIGHT"},
        DoorCase{"compose_negative_size", {"compose", "{pic}", "-o", "{out}", "--size", "-5x5"}, 2, "--size takes"},
        DoorCase{"compose_missing_size_value", {"compose", "{pic}", "-o", "{out}", "--size"}, 2, "--size takes"},
        DoorCase{"compose_bad_date", {"compose", "{pic}", "-o", "{out}", "--date", "2026-13-45"}, 2, "--date takes"},
        DoorCase{"install_with_a_corner_of_no_name", {"install", "{pic}", "--corner", "middle"}, 2,
                 "--corner takes top-right, top-left, bottom-right or bottom-left"},
        DoorCase{"random_with_a_size_of_no_step", {"random", "{dir}", "--calendar-size=75"}, 2,
                 "--calendar-size takes 40, 60, 80 or 100"},
        DoorCase{"install_with_a_colour_of_no_form", {"install", "{pic}", "--today-colour", "red"}, 2,
                 "--today-colour takes a colour as #rrggbb, not 'red'"},
        DoorCase{"redraw_with_a_font_not_installed", {"redraw", "--calendar-font", "Pellucarion No Such Family"}, 2,
                 "--calendar-font: no font family 'Pellucarion No Such Family' is installed"},
        DoorCase{"random_with_four_months", {"random", "{dir}", "--months", "4"}, 2, "--months takes 1, 2 or 3"},
        DoorCase{"huge_resize", {"resize", "{pic}", "999999x999999", "-o", "{out}"}, 2, "is not a size"},
        DoorCase{"resize_beyond_the_pixel_cap", {"resize", "{pic}", "60000x60000", "-o", "{out}"}, 2, "is not a size"},
        DoorCase{"no_command_shows_the_help", {}, 2, "", "Usage: pellucarion-diri-cli COMMAND"},
        DoorCase{"help", {"--help"}, 0, "", "Usage: pellucarion-diri-cli COMMAND"},
        DoorCase{"decode_without_output", {"decode", "{pic}"}, 2, "Try 'pellucarion-diri-cli decode --help'."},
        DoorCase{"decode_two_pictures", {"decode", "{pic}", "{pic}", "-o", "{out}"}, 2,
                 "Try 'pellucarion-diri-cli decode --help'."},
        DoorCase{"decode_unknown_option_without_output", {"decode", "{pic}", "--frobnicate"}, 2,
                 "Try 'pellucarion-diri-cli decode --help'."},
        DoorCase{"decode_help", {"decode", "--help"}, 0, "", "Usage: pellucarion-diri-cli decode"},
        DoorCase{"resize_zero_width", {"resize", "{pic}", "0x10", "-o", "{out}"}, 2,
                 "Try 'pellucarion-diri-cli resize --help'."},
        DoorCase{"resize_without_height", {"resize", "{pic}", "10x", "-o", "{out}"}, 2,
                 "Try 'pellucarion-diri-cli resize --help'."},
        DoorCase{"resize_wider_than_the_cap", {"resize", "{pic}", "70000x1", "-o", "{out}"}, 2,
                 "Try 'pellucarion-diri-cli resize --help'."},
        DoorCase{"resize_help", {"resize", "--help"}, 0, "", "Usage: pellucarion-diri-cli resize"},
        DoorCase{"compose_without_output", {"compose", "{pic}"}, 2, "Try 'pellucarion-diri-cli compose --help'."},
        DoorCase{"compose_without_picture", {"compose", "-o", "{out}"}, 2, "Try 'pellucarion-diri-cli compose --help'."},
        DoorCase{"compose_to_an_unknown_type", {"compose", "{pic}", "-o", "{dir}/w.gif"}, 2,
                 "Try 'pellucarion-diri-cli compose --help'."},
        DoorCase{"compose_zero_width", {"compose", "{pic}", "-o", "{out}", "--size", "0x10"}, 2, "--size takes"},
        DoorCase{"compose_size_in_words", {"compose", "{pic}", "-o", "{out}", "--size", "big"}, 2, "--size takes"},
        DoorCase{"compose_month_13", {"compose", "{pic}", "-o", "{out}", "--date", "2000-13-01"}, 2, "--date takes"},
        DoorCase{"compose_unknown_locale", {"compose", "{pic}", "-o", "{out}", "--locale", "xx_nowhere"}, 2,
                 "Try 'pellucarion-diri-cli compose --help'."},
        DoorCase{"compose_unknown_option", {"compose", "{pic}", "-o", "{out}", "--frobnicate"}, 2,
                 "unknown option '--frobnicate'"},
        DoorCase{"compose_help", {"compose", "--help"}, 0, "", "Usage: pellucarion-diri-cli compose PICTURE"},
        DoorCase{"shell_text_in_the_path", {"decode", "{dir}/$(touch {dir}/ran).png", "-o", "{out}"}, 1, "failed"},
        DoorCase{"output_in_a_missing_directory", {"decode", "{pic}", "-o", "{dir}/no/such/out.png"}, 1, ""},
        DoorCase{"quotes_newline_and_latin1_bytes_in_the_path",
                 {"decode", "{dir}/caf\xe9 \"it's\"\n.png", "-o", "{out}"}, 0, ""}),
    [](const ::testing::TestParamInfo<DoorCase> &info) { return std::string(info.param.name); });

} // namespace
