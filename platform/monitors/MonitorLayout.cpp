#include "platform/monitors/MonitorLayout.h"

#include <QSet>
#include <cmath>

std::size_t MonitorLayout::primaryIndex() const
{
    for (std::size_t i = 0; i < monitors.size(); ++i)
        if (monitors[i].primary)
            return i;
    return 0;
}

QRect MonitorLayout::bounds() const
{
    QRect r;
    for (const Monitor &m : monitors)
        r = r.united(m.geometry);
    return r;
}

MonitorLayout tidyMonitors(std::vector<Monitor> monitors, const QString &source)
{
    MonitorLayout layout;
    layout.source = source;
    QSet<QString> names;
    bool primary = false;
    for (Monitor &m : monitors) {
        if (m.geometry.width() < 1 || m.geometry.height() < 1)
            continue;
        if (m.name.isEmpty())
            m.name = QStringLiteral("monitor");
        const QString base = m.name;
        for (int n = 2; names.contains(m.name); ++n)
            m.name = QStringLiteral("%1-%2").arg(base).arg(n);
        names.insert(m.name);
        if (!(m.scale > 0) || !std::isfinite(m.scale))
            m.scale = 1;
        m.primary = m.primary && !primary;
        primary = primary || m.primary;
        layout.monitors.push_back(std::move(m));
    }
    if (!primary && !layout.monitors.empty())
        layout.monitors.front().primary = true;
    return layout;
}

QString describeMonitor(const Monitor &m)
{
    const QRect &g = m.geometry;
    return QStringLiteral("%1 %2x%3%4%5%6%7 scale %8%9")
        .arg(m.name)
        .arg(g.width())
        .arg(g.height())
        .arg(g.x() < 0 ? QString() : QStringLiteral("+"))
        .arg(g.x())
        .arg(g.y() < 0 ? QString() : QStringLiteral("+"))
        .arg(g.y())
        .arg(m.scale)
        .arg(m.primary ? QStringLiteral(" primary") : QString());
}
