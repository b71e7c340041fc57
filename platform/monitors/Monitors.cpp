#include "platform/monitors/Monitors.h"

#include "platform/DesktopSession.h"
#include "platform/monitors/DesktopMonitors.h"
#include "platform/monitors/DisplayMonitors.h"

#include <QGuiApplication>
#include <QMutex>

namespace {

MonitorLayout genericMonitors()
{
    // A Wayland session may have an X server for old programs: its outputs are not the real ones.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    MonitorLayout layout = wayland ? qtScreenMonitors() : randrMonitors();
    if (layout.monitors.empty())
        layout = wayland ? randrMonitors() : qtScreenMonitors();
    return layout;
}

} // namespace

MonitorLayout findMonitors(DesktopBackend backend)
{
    MonitorLayout layout;
    switch (backend) {
    case DesktopBackend::Sway: layout = swayOutputMonitors(); break;
    case DesktopBackend::Plasma: layout = plasmaScreenMonitors(genericMonitors()); break;
    case DesktopBackend::Xfce: layout = xfceMonitors(); break;
    default: break;
    }
    if (layout.monitors.empty())
        layout = genericMonitors();
    // The primary this process chose last, kept while it is plugged in (the job thread reads the
    // monitors too).
    static QMutex mutex;
    static QString lastPrimary;
    const QMutexLocker lock(&mutex);
    keepPrimary(layout, lastPrimary);
    if (!layout.monitors.empty())
        lastPrimary = layout.monitors[layout.primaryIndex()].name;
    return layout;
}
