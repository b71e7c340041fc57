#include "platform/Backends.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// sway's IPC socket ($SWAYSOCK): the i3 binary protocol, "i3-ipc", a length and a type, then the
// payload; the answer comes the same way, its payload JSON.

namespace {

constexpr int ipcTimeoutMs = 10000;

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
        const ssize_t n = ::send(fd, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw DesktopError(QCoreApplication::translate("DesktopError", "sway: could not send the command: %1").arg(QString::fromLocal8Bit(strerror(errno))));
        done += n;
    }
}

QByteArray receive(int fd, qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < size) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, ipcTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            throw DesktopError(QCoreApplication::translate("DesktopError", "sway did not answer within %1 seconds.").arg(ipcTimeoutMs / 1000));
        const ssize_t n = ::recv(fd, data.data() + done, size_t(size - done), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw DesktopError(QCoreApplication::translate("DesktopError", "sway closed its IPC connection."));
        done += n;
    }
    return data;
}

} // namespace

namespace swayipc {

QJsonDocument request(quint32 type, const QByteArray &payload)
{
    const QByteArray socketPath = qgetenv("SWAYSOCK");
    if (socketPath.isEmpty())
        throw DesktopError(QCoreApplication::translate("DesktopError", "sway: SWAYSOCK is not set, so sway cannot be reached."));
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (size_t(socketPath.size()) >= sizeof addr.sun_path)
        throw DesktopError(QCoreApplication::translate("DesktopError", "sway: the socket path in SWAYSOCK is too long."));
    memcpy(addr.sun_path, socketPath.constData(), size_t(socketPath.size()));
    Socket sock(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (sock.fd() < 0 || ::connect(sock.fd(), reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0)
        throw DesktopError(QCoreApplication::translate("DesktopError", "sway: cannot connect to %1: %2")
                               .arg(QFile::decodeName(socketPath), QString::fromLocal8Bit(strerror(errno))));

    QByteArray message("i3-ipc");
    const quint32 header[2] = {quint32(payload.size()), type};
    message.append(reinterpret_cast<const char *>(header), sizeof header);
    message += payload;
    sendAll(sock.fd(), message);

    const QByteArray replyHeader = receive(sock.fd(), 14);
    quint32 replyLength = 0;
    memcpy(&replyLength, replyHeader.constData() + 6, 4);
    if (!replyHeader.startsWith("i3-ipc") || replyLength > (1u << 24))
        throw DesktopError(QCoreApplication::translate("DesktopError", "sway sent an answer that is not sway IPC."));
    return QJsonDocument::fromJson(receive(sock.fd(), qsizetype(replyLength)));
}

void runCommands(const QByteArray &commands)
{
    const QJsonArray results = request(runCommand, commands).array();
    if (results.isEmpty())
        throw DesktopError(QCoreApplication::translate("DesktopError", "sway sent no result for the wallpaper command."));
    for (const QJsonValue &result : results) {
        if (!result.toObject().value(QLatin1String("success")).toBool())
            throw DesktopError(QCoreApplication::translate("DesktopError", "sway refused the wallpaper: %1")
                                   .arg(result.toObject().value(QLatin1String("error")).toString()));
    }
}

} // namespace swayipc

MonitorLayout monitorsFromSwayOutputs(const QJsonDocument &outputs)
{
    std::vector<Monitor> monitors;
    for (const QJsonValue &value : outputs.array()) {
        const QJsonObject o = value.toObject();
        if (!o.value(QLatin1String("active")).toBool())
            continue;
        const QJsonObject rect = o.value(QLatin1String("rect")).toObject();
        const QJsonObject mode = o.value(QLatin1String("current_mode")).toObject();
        const double scale = o.value(QLatin1String("scale")).toDouble(1);
        int width = mode.value(QLatin1String("width")).toInt();
        int height = mode.value(QLatin1String("height")).toInt();
        // The mode is the panel's; a turned output shows it the other way round.
        const QString transform = o.value(QLatin1String("transform")).toString();
        if (transform.endsWith(QLatin1String("90")) || transform.endsWith(QLatin1String("270")))
            std::swap(width, height);
        if (width <= 0 || height <= 0) {
            // Headless and virtual outputs may report no mode: the logical size times the scale.
            width = int(rect.value(QLatin1String("width")).toDouble() * scale + 0.5);
            height = int(rect.value(QLatin1String("height")).toDouble() * scale + 0.5);
        }
        Monitor m;
        m.name = o.value(QLatin1String("name")).toString();
        m.geometry = QRect(rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt(), width, height);
        m.scale = scale;
        // sway has no primary output: the first it lists stands for it, as Qt takes it too.
        m.primary = o.value(QLatin1String("primary")).toBool();
        monitors.push_back(m);
    }
    return tidyMonitors(std::move(monitors), QStringLiteral("sway"));
}

MonitorLayout swayOutputMonitors()
{
    if (qEnvironmentVariableIsEmpty("SWAYSOCK"))
        return {};
    try {
        return monitorsFromSwayOutputs(swayipc::request(swayipc::getOutputs, {}));
    } catch (const DesktopError &) {
        return {};
    }
}
