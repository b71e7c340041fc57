#pragma once
// Logging category of the desktop backends (pd.desktop): which backend and why, each desktop
// call, the saved wallpaper of the user. Debug is turned on with QT_LOGGING_RULES.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
