/*
 * Reads the X display's monitors through RandR: the RandR 1.5 monitor list when the server offers
 * it, otherwise connected outputs showing a CRTC, otherwise the whole root screen. On request it
 * also returns, for each monitor, the names of its outputs. Monitors covering others and monitors
 * without pixels are removed in one loop that filters the output lists alongside, keeping index i
 * of both paired, before tidyMonitors. qtScreenMonitors instead reads Qt's screens, in device
 * pixels. Reply frees each xcb reply when it leaves scope.
 */
#include "platform/monitors/DisplayMonitors.h"

#include "platform/XcbScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace {

// Owns one xcb reply, which may be null, and frees it on destruction; copying is deleted so no
// reply is freed twice.
template <typename T>
struct Reply {
    T *p = nullptr;
    explicit Reply(T *reply) : p(reply) {}
    ~Reply() { free(p); }
    Reply(const Reply &) = delete;
    Reply &operator=(const Reply &) = delete;
    T *operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

// Empty when the server gives no answer.
QString atomName(xcb_connection_t *c, xcb_atom_t atom)
{
    Reply name(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!name)
        return {};
    return QString::fromUtf8(xcb_get_atom_name_name(name.p), xcb_get_atom_name_name_length(name.p));
}

// Empty when the output info cannot be read; when is the configuration timestamp the request is
// made against.
QString outputName(xcb_connection_t *c, xcb_randr_output_t output, xcb_timestamp_t when)
{
    Reply info(xcb_randr_get_output_info_reply(c, xcb_randr_get_output_info(c, output, when), nullptr));
    if (!info)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info.p)),
                             xcb_randr_get_output_info_name_length(info.p));
}

// Before RandR 1.5: every connected output that shows a CRTC is a monitor.
std::vector<Monitor> crtcMonitors(xcb_connection_t *c, xcb_window_t root, std::vector<QStringList> *outputs)
{
    std::vector<Monitor> monitors;
    Reply res(xcb_randr_get_screen_resources_current_reply(c, xcb_randr_get_screen_resources_current(c, root), nullptr));
    if (!res)
        return monitors;
    // Without a primary reply no monitor is marked primary.
    Reply primary(xcb_randr_get_output_primary_reply(c, xcb_randr_get_output_primary(c, root), nullptr));
    const xcb_randr_output_t *ids = xcb_randr_get_screen_resources_current_outputs(res.p);
    const int count = xcb_randr_get_screen_resources_current_outputs_length(res.p);
    for (int i = 0; i < count; ++i) {
        Reply info(xcb_randr_get_output_info_reply(c, xcb_randr_get_output_info(c, ids[i], res->config_timestamp), nullptr));
        if (!info || info->connection != XCB_RANDR_CONNECTION_CONNECTED || info->crtc == XCB_NONE)
            continue;
        Reply crtc(xcb_randr_get_crtc_info_reply(c, xcb_randr_get_crtc_info(c, info->crtc, res->config_timestamp), nullptr));
        if (!crtc)
            continue;
        Monitor m;
        m.name = QString::fromUtf8(reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info.p)),
                                   xcb_randr_get_output_info_name_length(info.p));
        // CRTC geometry is in device pixels; scale keeps Monitor's default.
        m.geometry = QRect(crtc->x, crtc->y, crtc->width, crtc->height);
        m.primary = primary && primary->output == ids[i];
        monitors.push_back(m);
        if (outputs)
            outputs->push_back({m.name});
    }
    return monitors;
}

} // namespace

MonitorLayout randrMonitorsWithOutputs(std::vector<QStringList> *outputs)
{
    // Cleared first, so a failed connection leaves no stale entries.
    if (outputs)
        outputs->clear();
    const XcbScreen x = connectXcbScreen();
    if (!x.c)
        return {};
    xcb_connection_t *c = x.c;
    const xcb_screen_t *screen = x.screen;
    std::vector<Monitor> monitors;
    QString source = QStringLiteral("RandR");
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_randr_id);
    // The server answers with its own version; 1.4, for example, takes the CRTC path below.
    Reply version(ext && ext->present
                      ? xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr)
                      : nullptr);
    if (version && (version->major_version > 1 || version->minor_version >= 5)) {
        // The last argument, 1, asks for active monitors only.
        Reply reply(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, screen->root, 1), nullptr));
        if (reply) {
            for (auto mi = xcb_randr_get_monitors_monitors_iterator(reply.p); mi.rem; xcb_randr_monitor_info_next(&mi)) {
                const xcb_randr_monitor_info_t *info = mi.data;
                Monitor m;
                m.name = atomName(c, info->name);
                m.geometry = QRect(info->x, info->y, info->width, info->height);
                m.primary = info->primary;
                monitors.push_back(m);
                if (outputs) {
                    QStringList names;
                    const xcb_randr_output_t *ids = xcb_randr_monitor_info_outputs(info);
                    for (int o = 0; o < xcb_randr_monitor_info_outputs_length(info); ++o)
                        names << outputName(c, ids[o], reply->timestamp);
                    outputs->push_back(names);
                }
            }
        }
    } else if (version) {
        monitors = crtcMonitors(c, screen->root, outputs);
    }
    if (monitors.empty()) {
        // No RandR (or nothing lit): the screen is the one monitor.
        Monitor m;
        m.name = QStringLiteral("screen");
        m.geometry = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
        monitors.push_back(m);
        source = QStringLiteral("X11");
        if (outputs) {
            outputs->clear();
            // One empty list pairs with the single screen monitor, so xfceMonitors keeps the name
            // screen.
            outputs->push_back({});
        }
    }
    // The connection is closed here; no X request follows.
    xcb_disconnect(c);
    // A monitor split into others shows nothing of its own; tidyMonitors drops monitors without
    // pixels. The output lists stay in step with what is left.
    const std::vector<bool> covering = coveringMonitors(monitors);
    std::vector<Monitor> shown;
    std::vector<QStringList> kept;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        if (covering[i] || monitors[i].geometry.width() < 1 || monitors[i].geometry.height() < 1)
            continue;
        shown.push_back(monitors[i]);
        if (outputs)
            kept.push_back((*outputs)[i]);
    }
    if (outputs)
        *outputs = std::move(kept);
    return tidyMonitors(std::move(shown), source);
}

MonitorLayout randrMonitors()
{
    return randrMonitorsWithOutputs(nullptr);
}

MonitorLayout qtScreenMonitors()
{
    // Needs a QGuiApplication on a real platform; otherwise the layout is empty.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ||
        QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    std::vector<Monitor> monitors;
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens()) {
        // Qt keeps a screen's native position and divides only its size by the scale.
        const qreal ratio = screen->devicePixelRatio();
        const QRect logical = screen->geometry();
        Monitor m;
        m.name = screen->name();
        // E.g. a 1920x1080 logical screen at ratio 1.5 becomes 2880x1620 at the same position.
        m.geometry = QRect(logical.topLeft(), QSize(int(std::lround(logical.width() * ratio)),
                                                    int(std::lround(logical.height() * ratio))));
        m.scale = ratio;
        // Compared by pointer to the QScreen Qt names primary.
        m.primary = screen == primary;
        monitors.push_back(m);
    }
    return tidyMonitors(std::move(monitors), QStringLiteral("Qt"));
}
