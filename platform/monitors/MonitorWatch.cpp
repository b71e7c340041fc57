/*
 * Turns every source of monitor news into one changed() signal: Qt's screen signals when a
 * QGuiApplication runs, a private X connection listening on the root window, and a subscription on
 * sway's IPC socket. Each source is optional, and a missing display or socket just leaves its
 * owner null. Event contents are never parsed: the handlers drain what is readable and emit once
 * if anything arrived.
 */
#include "platform/monitors/MonitorWatch.h"

#include "platform/XcbScreen.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

// A connection of our own to the X server, so that the events reach us whatever Qt does with its
// own (and a tray program under Wayland with an X server beside it hears both).
struct MonitorWatch::X11 {
    xcb_connection_t *c = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
    ~X11()
    {
        // The notifier goes first, while its descriptor is still open.
        notifier.reset();
        if (c)
            xcb_disconnect(c);
    }
};

// sway's IPC socket subscribed to output events.
struct MonitorWatch::Sway {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    ~Sway()
    {
        notifier.reset();
        if (fd >= 0)
            ::close(fd);
    }
};

namespace {

std::unique_ptr<MonitorWatch::X11> watchX11()
{
    const XcbScreen display = connectXcbScreen();
    if (!display.c)
        return nullptr;
    xcb_connection_t *c = display.c;
    auto x = std::make_unique<MonitorWatch::X11>();
    x->c = c;
    const xcb_window_t root = display.screen->root;
    // Other clients select on the root too; the event mask is per client, so ours adds to theirs.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(c, &xcb_randr_id);
    // Without the extension only the root's structure events are heard.
    if (randr && randr->present)
        xcb_randr_select_input(c, root,
                               XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                                   XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE | XCB_RANDR_NOTIFY_MASK_RESOURCE_CHANGE);
    // XCB buffers requests; the flush sends the selections before any event is awaited.
    xcb_flush(c);
    return x;
}

std::unique_ptr<MonitorWatch::Sway> watchSway()
{
    const QByteArray path = qgetenv("SWAYSOCK");
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The address was zeroed and the path must leave at least one byte free, so sun_path stays
    // NUL-terminated.
    if (path.isEmpty() || size_t(path.size()) >= sizeof addr.sun_path)
        return nullptr;
    memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    auto s = std::make_unique<MonitorWatch::Sway>();
    // Non-blocking, so the reading loop in the constructor ends when the socket is drained instead
    // of waiting.
    s->fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s->fd < 0 || ::connect(s->fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0)
        return nullptr;
    constexpr quint32 subscribe = 2;
    const QByteArray payload = "[\"output\"]";
    QByteArray message("i3-ipc");
    // An i3-ipc frame: the magic text, then payload length and message type as 32-bit integers in
    // the host's byte order, then the JSON payload.
    const quint32 header[2] = {quint32(payload.size()), subscribe};
    message.append(reinterpret_cast<const char *>(header), sizeof header);
    message += payload;
    // MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE; a short or failed send
    // gives up, and the owner closes the socket on return.
    if (::send(s->fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL) != message.size())
        return nullptr;
    return s;
}

} // namespace

MonitorWatch::MonitorWatch(QObject *parent) : QObject(parent)
{
    // Only a GUI application has screens to follow; the X and sway watches are set up either way.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
            // The new screen is hooked up before the signal, so its later changes are heard too.
            watchScreen(screen);
            Q_EMIT changed();
        });
        connect(app, &QGuiApplication::screenRemoved, this, &MonitorWatch::changed);
        connect(app, &QGuiApplication::primaryScreenChanged, this, &MonitorWatch::changed);
        for (QScreen *screen : QGuiApplication::screens())
            watchScreen(screen);
    }
    x11_ = watchX11();
    if (x11_) {
        x11_->notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(x11_->c), QSocketNotifier::Read);
        connect(x11_->notifier.get(), &QSocketNotifier::activated, this, [this] {
            bool any = false;
            // Events are only counted and freed; their kinds do not matter.
            while (xcb_generic_event_t *event = xcb_poll_for_event(x11_->c)) {
                any = true;
                free(event);
            }
            // Disabling stops further wakeups on a connection that can no longer deliver events.
            if (xcb_connection_has_error(x11_->c))
                x11_->notifier->setEnabled(false); // the display is gone
            if (any)
                Q_EMIT changed();
        });
    }
    sway_ = watchSway();
    if (sway_) {
        sway_->notifier = std::make_unique<QSocketNotifier>(sway_->fd, QSocketNotifier::Read);
        connect(sway_->notifier.get(), &QSocketNotifier::activated, this, [this] {
            // The subscription's answer and every event alike: any output news means a look.
            char buffer[4096];
            ssize_t n;
            bool any = false;
            // recv gives 0 once sway has closed the socket and -1 when a non-blocking read finds
            // nothing left; frames split across reads do not matter since the bytes are discarded.
            while ((n = ::recv(sway_->fd, buffer, sizeof buffer, 0)) > 0)
                any = true;
            if (n == 0)
                sway_->notifier->setEnabled(false); // sway is gone
            if (any)
                Q_EMIT changed();
        });
    }
}

MonitorWatch::~MonitorWatch() = default;

void MonitorWatch::watchScreen(QScreen *screen)
{
    // Qt drops these connections when the screen is destroyed, so screenRemoved needs no
    // disconnect.
    connect(screen, &QScreen::geometryChanged, this, &MonitorWatch::changed);
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, &MonitorWatch::changed);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &MonitorWatch::changed);
}
