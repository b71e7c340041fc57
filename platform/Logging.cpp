/*
 * Defines the desktop category with info and above on by default, so debug messages stay off.
 */
#include "platform/Logging.h"

Q_LOGGING_CATEGORY(lcDesktop, "pd.desktop", QtInfoMsg)
