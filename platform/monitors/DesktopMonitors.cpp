/*
 * Builds MonitorLayouts from what sway, plasmashell and RandR report, each passed through
 * tidyMonitors with a label naming its source. swayOutputMonitors and plasmaScreenMonitors fetch
 * the JSON and return an empty layout when the desktop is absent or its query throws DesktopError;
 * the monitorsFrom functions only parse JSON already fetched. xfceMonitors renames RandR monitors
 * by their first output, the names xfconf keys use.
 */
#include "platform/monitors/DesktopMonitors.h"

#include "platform/DesktopError.h"
#include "platform/PlasmaShell.h"
#include "platform/SwayIpc.h"
#include "platform/monitors/DisplayMonitors.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

// ---- sway

MonitorLayout monitorsFromSwayOutputs(const QJsonDocument &outputs)
{
    std::vector<Monitor> monitors;
    for (const QJsonValue &value : outputs.array()) {
        const QJsonObject o = value.toObject();
        // Inactive outputs are skipped.
        if (!o.value(QLatin1String("active")).toBool())
            continue;
        const QJsonObject rect = o.value(QLatin1String("rect")).toObject();
        const QJsonObject mode = o.value(QLatin1String("current_mode")).toObject();
        // A missing scale counts as 1.
        const double scale = o.value(QLatin1String("scale")).toDouble(1);
        int width = mode.value(QLatin1String("width")).toInt();
        int height = mode.value(QLatin1String("height")).toInt();
        // The mode is the panel's; a turned output shows it the other way round.
        const QString transform = o.value(QLatin1String("transform")).toString();
        // Covers transforms such as 90, 270 and flipped-90: a 1920x1080 mode turned by 90 gives
        // 1080x1920.
        if (transform.endsWith(QLatin1String("90")) || transform.endsWith(QLatin1String("270")))
            std::swap(width, height);
        if (width <= 0 || height <= 0) {
            // Headless and virtual outputs may report no mode: the logical size times the scale.
            width = int(rect.value(QLatin1String("width")).toDouble() * scale + 0.5);
            height = int(rect.value(QLatin1String("height")).toDouble() * scale + 0.5);
        }
        Monitor m;
        m.name = o.value(QLatin1String("name")).toString();
        // The position is the logical rect's, while the size is in device pixels.
        m.geometry = QRect(rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt(), width, height);
        m.scale = scale;
        // sway has no primary output: tidyMonitors chooses one by its place.
        m.primary = o.value(QLatin1String("primary")).toBool();
        monitors.push_back(m);
    }
    return tidyMonitors(std::move(monitors), QStringLiteral("sway"));
}

MonitorLayout swayOutputMonitors()
{
    // Without SWAYSOCK no IPC is tried.
    if (qEnvironmentVariableIsEmpty("SWAYSOCK"))
        return {};
    try {
        // An IPC failure gives an empty layout rather than an error.
        return monitorsFromSwayOutputs(swayipc::request(swayipc::getOutputs, {}));
    } catch (const DesktopError &) {
        return {};
    }
}

// ---- KDE Plasma

MonitorLayout monitorsFromPlasmaScreens(const QJsonDocument &screens, const MonitorLayout &known)
{
    std::vector<Monitor> monitors;
    const QJsonArray list = screens.array();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonArray g = list[i].toArray();
        // Missing entries read as 0; such a screen has no pixels, so tidyMonitors may drop it and
        // the count check below returns an empty layout.
        const QRect logical(g.at(0).toInt(), g.at(1).toInt(), g.at(2).toInt(), g.at(3).toInt());
        Monitor m;
        m.name = QStringLiteral("screen%1").arg(i);
        m.geometry = logical;
        // The same place and, at its scale, the same size.
        for (const Monitor &k : known.monitors)
            if (k.geometry.topLeft() == logical.topLeft() &&
                std::lround(k.geometry.width() / k.scale) == logical.width() &&
                std::lround(k.geometry.height() / k.scale) == logical.height()) {
                m.name = k.name;
                m.scale = k.scale;
                m.geometry.setSize(k.geometry.size());
            }
        // Plasma numbers its primary screen 0.
        m.primary = i == 0;
        monitors.push_back(m);
    }
    MonitorLayout layout = tidyMonitors(std::move(monitors), QStringLiteral("Plasma"));
    // The numbering is the shell's: a screen dropped for want of pixels would shift it.
    if (qsizetype(layout.monitors.size()) != list.size())
        return {};
    return layout;
}

MonitorLayout plasmaScreenMonitors(const MonitorLayout &known)
{
    if (!plasmaShellRunning())
        return {};
    try {
        // The script prints one JSON array of screen geometries; the evaluation waits at most 5000
        // ms.
        const QString printed = evaluatePlasmaScript(
            QStringLiteral("var s = [];\n"
                           "for (var i = 0; i < screenCount; i++) {\n"
                           "    var g = screenGeometry(i);\n"
                           "    s.push([g.x, g.y, g.width, g.height]);\n"
                           "}\n"
                           "print(JSON.stringify(s));\n"),
            5000);
        return monitorsFromPlasmaScreens(QJsonDocument::fromJson(printed.trimmed().toUtf8()), known);
    } catch (const DesktopError &) {
        return {};
    }
}

// ---- XFCE

MonitorLayout xfceMonitors()
{
    // xfdesktop names a monitor's backdrops by its output, as GDK tells it.
    std::vector<QStringList> outputs;
    // outputs[i] lists the output names of the i-th monitor of layout.
    MonitorLayout layout = randrMonitorsWithOutputs(&outputs);
    std::vector<Monitor> monitors = layout.monitors;
    // A monitor with no output name keeps its RandR name.
    for (std::size_t i = 0; i < monitors.size() && i < outputs.size(); ++i)
        if (!outputs[i].isEmpty() && !outputs[i].first().isEmpty())
            monitors[i].name = outputs[i].first();
    MonitorLayout named = tidyMonitors(std::move(monitors), layout.source + QStringLiteral(", named as xfconf keys them"));
    // Carried over from the first pass, so the second tidyMonitors call does not decide it anew.
    named.primaryChosen = layout.primaryChosen;
    return named;
}
