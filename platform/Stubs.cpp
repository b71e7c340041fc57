/*
 * Gives each of six backend factories an object whose apply always throws a DesktopError naming
 * that backend. Callers therefore get an error instead of a wallpaper change, while name() still
 * reports the backend's own name.
 */
#include "platform/Backends.h"

namespace {
class NotYet final : public DesktopWallpaper {
public:
    explicit NotYet(QString n) : m_name(std::move(n)) {}
    QString name() const override { return m_name; }
    // The message is m_name followed by ": not available yet." and is not translated.
    void apply(const std::string &) override { throw DesktopError(m_name + QStringLiteral(": not available yet.")); }
    QString m_name;
};
} // namespace

std::unique_ptr<DesktopWallpaper> makeGSettingsWallpaper(GSettingsDesktop) { return std::make_unique<NotYet>("GSettings"); }
std::unique_ptr<DesktopWallpaper> makePlasmaWallpaper() { return std::make_unique<NotYet>("KDE Plasma"); }
std::unique_ptr<DesktopWallpaper> makeXfceWallpaper() { return std::make_unique<NotYet>("XFCE"); }
std::unique_ptr<DesktopWallpaper> makeSwayWallpaper() { return std::make_unique<NotYet>("sway"); }
std::unique_ptr<DesktopWallpaper> makeSwaybgWallpaper() { return std::make_unique<NotYet>("swaybg"); }
std::unique_ptr<DesktopWallpaper> makeX11RootWallpaper() { return std::make_unique<NotYet>("X11 root window"); }
