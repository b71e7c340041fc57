#pragma once
#include <QUrl>

#include <functional>

// Opens an address (web page or local file) in the user's browser or viewer without waiting for
// it. `done` runs once, on this thread, when the outcome is known: false when the address could
// not be opened (nothing to open it with, or the opener gave up: xdg-open's exit status). Needs a
// QGuiApplication.
void openUrl(const QUrl &url, std::function<void(bool opened)> done);
