#pragma once
// Logging categories of the wallpaper manager. Info and warnings are on by default; debug is
// turned on with QT_LOGGING_RULES="pd.*.debug=true" (docs/desktop.md lists the categories).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWallpaper) // pd.wallpaper: installations, their pictures and failures
Q_DECLARE_LOGGING_CATEGORY(lcScheduler) // pd.scheduler: each scheduler run's decision
Q_DECLARE_LOGGING_CATEGORY(lcCollection) // pd.collection: collection scans
