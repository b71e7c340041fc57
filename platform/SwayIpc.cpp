/*
 * Talks to sway over the Unix socket named by SWAYSOCK. Each request opens a new connection, sends
 * one framed message and reads one framed JSON reply before the socket closes. Socket owns the
 * descriptor, so every throw closes it. sendAll and receive loop over partial transfers and retry
 * on EINTR, and runCommands uses request and checks each command's success flag.
 */
#include "platform/SwayIpc.h"

#include "platform/DesktopError.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Bounds each wait for more incoming data, not the whole reply.
constexpr int ipcTimeoutMs = 10000;

// Closes the descriptor on scope exit; a negative fd from a failed socket() is left alone.
class Socket {
public:
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket() { if (m_fd >= 0) ::close(m_fd); }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

void sendAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE that would end the
        // process.
        const ssize_t n = ::send(fd, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        // A result of zero counts as failure, as does any negative result other than EINTR.
        if (n <= 0)
            throw DesktopError(QCoreApplication::translate("DesktopError", "sway: could not send the command: %1").arg(QString::fromLocal8Bit(strerror(errno))));
        done += n;
    }
}

QByteArray receive(int fd, qsizetype size)
{
    // The buffer holds exactly size bytes and is filled in place; a size of 0 returns at once with
    // an empty array.
    QByteArray data(size, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < size) {
        pollfd p{fd, POLLIN, 0};
        // Each poll waits up to ipcTimeoutMs, and a timeout throws with the limit given in whole
        // seconds (10).
        const int ready = ::poll(&p, 1, ipcTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            throw DesktopError(QCoreApplication::translate("DesktopError", "sway did not answer within %1 seconds.").arg(ipcTimeoutMs / 1000));
        const ssize_t n = ::recv(fd, data.data() + done, size_t(size - done), 0);
        if (n < 0 && errno == EINTR)
            continue;
        // recv returning 0 means sway closed the connection before size bytes arrived.
        if (n <= 0)
            throw DesktopError(QCoreApplication::translate("DesktopError", "sway closed its IPC connection."));
        done += n;
    }
    return data;
}

} // namespace

namespace swayipc {

// The frame is "i3-ipc", then the payload length and type as 32-bit values in host byte order,
// then the payload: a 5-byte command with type 0 sends 6 + 8 + 5 = 19 bytes.
QJsonDocument request(quint32 type, const QByteArray &payload)
{
    const QByteArray socketPath = qgetenv("SWAYSOCK");
    if (socketPath.isEmpty())
        throw DesktopError(QCoreApplication::translate("DesktopError", "sway: SWAYSOCK is not set, so sway cannot be reached."));
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // sun_path must keep a terminating zero, so the path must be at least one byte shorter than
    // the array; the zero comes from value-initialising addr.
    if (size_t(socketPath.size()) >= sizeof addr.sun_path)
        throw DesktopError(QCoreApplication::translate("DesktopError", "sway: the socket path in SWAYSOCK is too long."));
    memcpy(addr.sun_path, socketPath.constData(), size_t(socketPath.size()));
    Socket sock(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // errno here belongs to whichever of socket or connect failed.
    if (sock.fd() < 0 || ::connect(sock.fd(), reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0)
        throw DesktopError(QCoreApplication::translate("DesktopError", "sway: cannot connect to %1: %2")
                               .arg(QFile::decodeName(socketPath), QString::fromLocal8Bit(strerror(errno))));

    QByteArray message("i3-ipc");
    const quint32 header[2] = {quint32(payload.size()), type};
    message.append(reinterpret_cast<const char *>(header), sizeof header);
    message += payload;
    sendAll(sock.fd(), message);

    // The reply header is 14 bytes: 6 of magic, a 4-byte length at offset 6, and a 4-byte type
    // that is not checked.
    const QByteArray replyHeader = receive(sock.fd(), 14);
    quint32 replyLength = 0;
    memcpy(&replyLength, replyHeader.constData() + 6, 4);
    // Lengths above 1 << 24 bytes are rejected before any buffer is allocated for them.
    if (!replyHeader.startsWith("i3-ipc") || replyLength > (1u << 24))
        throw DesktopError(QCoreApplication::translate("DesktopError", "sway sent an answer that is not sway IPC."));
    // Invalid JSON gives a null document rather than an error.
    return QJsonDocument::fromJson(receive(sock.fd(), qsizetype(replyLength)));
}

void runCommands(const QByteArray &commands)
{
    // The reply is read as an array of result objects; a reply that is not an array counts as
    // empty and throws.
    const QJsonArray results = request(runCommand, commands).array();
    if (results.isEmpty())
        throw DesktopError(QCoreApplication::translate("DesktopError", "sway sent no result for the wallpaper command."));
    for (const QJsonValue &result : results) {
        // A result lacking success, or with it false, throws with its error text, which may be
        // empty; later results are not checked.
        if (!result.toObject().value(QLatin1String("success")).toBool())
            throw DesktopError(QCoreApplication::translate("DesktopError", "sway refused the wallpaper: %1")
                                   .arg(result.toObject().value(QLatin1String("error")).toString()));
    }
}

} // namespace swayipc
