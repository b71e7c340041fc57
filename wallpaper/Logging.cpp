/*
 * Defines the three logging categories, with info as their default threshold.
 */
#include "wallpaper/Logging.h"

Q_LOGGING_CATEGORY(lcWallpaper, "pd.wallpaper", QtInfoMsg)
Q_LOGGING_CATEGORY(lcScheduler, "pd.scheduler", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCollection, "pd.collection", QtInfoMsg)
