/*
 * Tests readability by opening the file non-blocking, without controlling it as a terminal, and
 * closing it at once; nothing is read.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

bool canOpenForReading(const std::string &path)
{
    if (path.empty())
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}
