#pragma once
#include <QUrl>

// Opens an address (web page or local file) in the user's browser or viewer; false when nothing
// could be started. Needs a QGuiApplication.
bool openUrl(const QUrl &url);
