/*
 * Turns the monitor lists that sources report into a layout the program can use, and answers
 * questions about it. tidyMonitors filters and renames the list and settles on one primary, using
 * stablePrimary's ranking by corners when the source named none. keepPrimary can later move that
 * choice to a remembered name, but only when primaryChosen says the source gave none.
 */
#include "platform/monitors/MonitorLayout.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// The monitor at the origin, else the one whose top left corner is nearest the top left corner
// of them all (the upper one first, then the left one, then the first listed).
std::size_t stablePrimary(const MonitorLayout &layout)
{
    const QPoint corner = layout.bounds().topLeft();
    std::size_t best = 0;
    // Tuples compare element by element and false sorts before true, so a monitor at the origin
    // wins outright; with bounds starting at (-1280,-200), one at (-1280,0) is 200 away and beats
    // one at (0,-200), which is 1280 away.
    auto key = [&](const Monitor &m) {
        const QPoint p = m.geometry.topLeft();
        return std::tuple(p != QPoint(0, 0), (p - corner).manhattanLength(), p.y(), p.x());
    };
    // The strict < keeps the earlier index on a full tie.
    for (std::size_t i = 1; i < layout.monitors.size(); ++i)
        if (key(layout.monitors[i]) < key(layout.monitors[best]))
            best = i;
    return best;
}

} // namespace

std::size_t MonitorLayout::primaryIndex() const
{
    for (std::size_t i = 0; i < monitors.size(); ++i)
        if (monitors[i].primary)
            return i;
    // Also 0 when no monitor is flagged.
    return 0;
}

QRect MonitorLayout::bounds() const
{
    // A null QRect unites to the other rectangle, so an empty layout gives a null rectangle.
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
        // Skipped before naming, so a dropped monitor reserves no name.
        if (m.geometry.width() < 1 || m.geometry.height() < 1)
            continue;
        if (m.name.isEmpty())
            m.name = QStringLiteral("monitor");
        const QString base = m.name;
        // Suffixes count from the original name: a third "DP-1" tries "DP-1-2", finds it taken and
        // becomes "DP-1-3".
        for (int n = 2; names.contains(m.name); ++n)
            m.name = QStringLiteral("%1-%2").arg(base).arg(n);
        names.insert(m.name);
        // The negated test also catches NaN, which fails every comparison; infinity needs its own
        // check.
        if (!(m.scale > 0) || !std::isfinite(m.scale))
            m.scale = 1;
        m.primary = m.primary && !primary;
        primary = primary || m.primary;
        layout.monitors.push_back(std::move(m));
    }
    if (!primary && !layout.monitors.empty()) {
        layout.monitors[stablePrimary(layout)].primary = true;
        layout.primaryChosen = true;
    }
    return layout;
}

std::vector<bool> coveringMonitors(const std::vector<Monitor> &monitors)
{
    std::vector<bool> covering(monitors.size(), false);
    for (std::size_t i = 0; i < monitors.size(); ++i)
        for (const Monitor &inside : monitors) {
            const QRect &g = inside.geometry;
            // Example: a 3840x1080 monitor at 0,0 holding a 1920x1080 one at 1920,0 is flagged;
            // two identical rectangles do not flag each other.
            if (g.width() > 0 && g.height() > 0 && g != monitors[i].geometry && monitors[i].geometry.contains(g)) {
                covering[i] = true;
                break;
            }
        }
    return covering;
}

void keepPrimary(MonitorLayout &layout, const QString &previous)
{
    if (!layout.primaryChosen || previous.isEmpty())
        return;
    const auto kept = std::find_if(layout.monitors.begin(), layout.monitors.end(),
                                   [&](const Monitor &m) { return m.name == previous; });
    if (kept == layout.monitors.end())
        return;
    for (Monitor &m : layout.monitors)
        m.primary = &m == &*kept;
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
