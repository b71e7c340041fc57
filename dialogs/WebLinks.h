#pragma once
// Addresses of the maker's web pages and the local help page.

#include <QString>
#include <QUrl>

#include <functional>
#include <string>

namespace weblinks {

inline constexpr const char *defaultWebHost = "www.brastelmark.example";
inline constexpr const char *homePagePath = "/quillornex/quillornex.html";
inline constexpr const char *onlineHelpPath = "/quillornex/chelp/help.html";
inline constexpr const char *wallpapersPath = "/quillornex/wallpaper.html";
inline constexpr const char *fullEditionPath = "/quillornex/pellucarion.html";

// The site's host: setting "WebHost" of the program's settings store, or the default.
QString webHost();
// http:// + host + path.
QUrl pageUrl(const char *path);
// installDir + "/help/help.html", as a local file.
QUrl localHelpUrl(const std::string &installDir);

// Opens an address in the user's browser; a failure is not reported. Replaceable for tests.
using Opener = std::function<void(const QUrl &)>;
void setOpener(Opener opener);
void open(const QUrl &url);

} // namespace weblinks
