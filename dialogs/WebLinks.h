#pragma once
// Addresses of the maker's web pages and the local help page.

#include <QString>
#include <QUrl>

#include <functional>
#include <string>

class QWidget;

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

// Opens an address in the user's browser. One that cannot be opened is told in the program's
// message box over `owner` (or centred on the screen once `owner` is gone), naming the address.
void open(const QUrl &url, QWidget *owner);

// What opens an address; it calls `failed` (at once or later) when it could not. Replaceable
// for tests; an empty one gives the browser back.
using Opener = std::function<void(const QUrl &url, std::function<void()> failed)>;
void setOpener(Opener opener);
// The text of the message box for an address that could not be opened.
QString cannotOpenText(const QUrl &url);

} // namespace weblinks
