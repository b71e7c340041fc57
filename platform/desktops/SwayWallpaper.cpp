#include "platform/SwayIpc.h"
#include "platform/desktops/Backends.h"

// sway takes commands over its IPC socket ($SWAYSOCK, the i3 binary protocol): "output * bg"
// starts swaybg on every output with the file, "output NAME bg" on one. No shell is involved; the
// path is quoted for sway's parser (see swayQuotedPath).

namespace {

class SwayWallpaper final : public DesktopWallpaper {
public:
    QString name() const override { return QStringLiteral("sway"); }

    void apply(const std::string &bmpPath) override
    {
        // "fit": the whole picture with its aspect, so the calendar is never cropped on an
        // output of another shape. sway starts a new swaybg for every bg command, which reads
        // the rewritten file even when the path is the same.
        const QByteArray command = "output * bg " + pathquoting::swayQuotedPath(bmpPath) + " fit";

        swayipc::runCommands(command);
    }

    MonitorLayout monitors() const override { return findMonitors(DesktopBackend::Sway); }

    void applyMonitors(const MonitorWallpapers &wallpapers) override
    {
        QByteArray commands;
        for (std::size_t i = 0; i < wallpapers.layout.monitors.size(); ++i) {
            if (!commands.isEmpty())
                commands += "; ";
            commands += "output " + pathquoting::swayQuotedName(wallpapers.layout.monitors[i].name) + " bg " +
                        pathquoting::swayQuotedPath(wallpapers.files.at(i)) + " fit";
        }
        swayipc::runCommands(commands);
    }
};

} // namespace

std::unique_ptr<DesktopWallpaper> makeSwayWallpaper()
{
    return std::make_unique<SwayWallpaper>();
}
