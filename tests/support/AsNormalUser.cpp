/*
 * Runs the check in a forked child and carries its text back through a pipe. When the process is
 * root, the child first drops its supplementary groups and takes group and user id 65534. The
 * parent reads to end of file, reaps the child, and adds a note to the result unless the child
 * exited with status 0.
 */
#include "AsNormalUser.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pdtest {

std::string asNormalUser(const std::function<std::string()> &body)
{
    int out[2];
    if (::pipe(out) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "no fork";
    if (child == 0) {
        ::close(out[0]);
        std::string result;
        // Groups must change before setresuid: once the user id is no longer 0 the process may no
        // longer change its groups or group ids.
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0
                || ::setresuid(nobody, nobody, nobody) != 0))
            result = "could not become the user nobody";
        else
            result = body();
        if (!result.empty() && ::write(out[1], result.data(), result.size()) < 0)
            _exit(2);
        _exit(0);
    }
    ::close(out[1]);
    std::string result;
    char buf[512];
    // The parent drains the pipe before waitpid, so a child writing more than the pipe holds is
    // never left blocked while the parent waits for it.
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        result.append(buf, std::size_t(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        result += " (the child did not finish normally)";
    return result;
}

void openToEveryone(const std::string &dir) { ::chmod(dir.c_str(), 0777); }

} // namespace pdtest
