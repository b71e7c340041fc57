#pragma once
// Plasma's shell takes scripts over D-Bus (org.kde.plasmashell /PlasmaShell evaluateScript).

#include <QString>

// Whether plasmashell is on the session bus.
bool plasmaShellRunning();
// Runs a script in plasmashell; returns what it printed. Throws DesktopError.
QString evaluatePlasmaScript(const QString &script, int timeoutMs);
