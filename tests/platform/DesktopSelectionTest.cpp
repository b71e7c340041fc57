/*
 * Tests chooseDesktopBackend as a pure function of a DesktopProbe. Each SelectionCase gives the
 * three desktop-naming variables and a space-separated word list, which probeFor turns into the
 * probe's flags. Results are compared through desktopBackendName, so a failure prints readable
 * names. Further tests check the reason text the choice reports, the error createDesktopWallpaper
 * raises when nothing fits, and which backends make wallpaperOutlivesSession false.
 */
#include "platform/desktops/DesktopFactory.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct SelectionCase {
    const char *currentDesktop;
    const char *sessionDesktop;
    const char *desktopSession;
    // What else the probe found, as words: cmd x11 wayland swaysock plasma xfdesktop
    // gnome-schema cinnamon-schema mate-schema swaybg pcmanfm-qt pcmanfm
    const char *found;
    DesktopBackend expected;
};

// The whole case goes to gtest's failure output, so a wrong choice shows every input that led to
// it.
std::ostream &operator<<(std::ostream &os, const SelectionCase &c)
{
    return os << "XDG_CURRENT_DESKTOP=" << c.currentDesktop << " XDG_SESSION_DESKTOP=" << c.sessionDesktop
              << " DESKTOP_SESSION=" << c.desktopSession << " found=[" << c.found << "] -> "
              << desktopBackendName(c.expected).toStdString();
}

DesktopProbe probeFor(const SelectionCase &c)
{
    DesktopProbe p;
    p.currentDesktop = QString::fromUtf8(c.currentDesktop);
    p.sessionDesktop = QString::fromUtf8(c.sessionDesktop);
    p.desktopSession = QString::fromUtf8(c.desktopSession);
    // SkipEmptyParts makes an empty list give no words and ignores doubled spaces.
    // QStringList::contains compares whole strings, so "pcmanfm-qt" sets only the pcmanfm-qt flag
    // and never the pcmanfm one. Words not listed below set nothing.
    const QStringList found = QString::fromUtf8(c.found).split(' ', Qt::SkipEmptyParts);
    p.userCommand = found.contains("cmd");
    p.x11Display = found.contains("x11");
    p.waylandDisplay = found.contains("wayland");
    p.swaySocket = found.contains("swaysock");
    p.plasmaRunning = found.contains("plasma");
    p.xfdesktopRunning = found.contains("xfdesktop");
    p.gnomeSchema = found.contains("gnome-schema");
    p.cinnamonSchema = found.contains("cinnamon-schema");
    p.mateSchema = found.contains("mate-schema");
    p.swaybgInstalled = found.contains("swaybg");
    p.pcmanfmQtInstalled = found.contains("pcmanfm-qt");
    p.pcmanfmInstalled = found.contains("pcmanfm");
    return p;
}

class DesktopSelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(DesktopSelection, Chooses)
{
    // Names are compared rather than enum values, so gtest prints names on a mismatch.
    EXPECT_EQ(desktopBackendName(chooseDesktopBackend(probeFor(GetParam()))),
              desktopBackendName(GetParam().expected));
}

// An X display plus all three schemas, so each named desktop that needs one of these schemas finds
// it.
constexpr const char *allSchemas = "x11 gnome-schema cinnamon-schema mate-schema";
using B = DesktopBackend;

// Example of the fallthrough cases: "X-Cinnamon:GNOME" with only gnome-schema and x11 skips
// Cinnamon, whose schema is missing, and GNOME fits next, giving Gnome. "GNOME" with only x11
// finds no schema and falls to X11Root. "Hyprland" with only wayland has neither swaybg nor X,
// giving None.
INSTANTIATE_TEST_SUITE_P(Desktops, DesktopSelection, ::testing::Values(
    // The names desktops really put into XDG_CURRENT_DESKTOP.
    SelectionCase{"GNOME", "gnome", "gnome", allSchemas, B::Gnome},
    SelectionCase{"ubuntu:GNOME", "ubuntu", "ubuntu", allSchemas, B::Gnome},
    SelectionCase{"Unity", "", "", allSchemas, B::Gnome},
    SelectionCase{"Budgie:GNOME", "", "budgie-desktop", allSchemas, B::Gnome},
    SelectionCase{"Pantheon", "", "", allSchemas, B::Gnome},
    SelectionCase{"GNOME-Flashback:GNOME", "", "", allSchemas, B::Gnome},
    SelectionCase{"X-Cinnamon", "cinnamon", "cinnamon", allSchemas, B::Cinnamon},
    SelectionCase{"MATE", "mate", "mate", allSchemas, B::Mate},
    SelectionCase{"KDE", "KDE", "plasma", allSchemas, B::Plasma},
    SelectionCase{"XFCE", "xfce", "xfce", allSchemas, B::Xfce},
    SelectionCase{"sway", "sway", "sway", "wayland swaysock swaybg", B::Sway},
    SelectionCase{"Hyprland", "Hyprland", "", "wayland swaybg", B::Wlroots},
    SelectionCase{"river", "", "", "wayland swaybg", B::Wlroots},
    SelectionCase{"LXQt", "", "lxqt", "x11 pcmanfm-qt", B::LxqtPcmanfm},
    SelectionCase{"LXDE", "", "LXDE", "x11 pcmanfm", B::LxdePcmanfm},
    // Case does not matter; the first name that fits wins.
    SelectionCase{"kde", "", "", "", B::Plasma},
    SelectionCase{"Unknown:XFCE:GNOME", "", "", allSchemas, B::Xfce},
    // The user's command comes before everything.
    SelectionCase{"GNOME", "", "", "cmd x11 gnome-schema", B::Command},
    SelectionCase{"", "", "", "cmd", B::Command},
    // A name whose needs are missing does not count; the next clue does.
    SelectionCase{"GNOME", "", "", "x11", B::X11Root},
    SelectionCase{"MATE", "", "", "x11 gnome-schema", B::X11Root},
    SelectionCase{"X-Cinnamon:GNOME", "", "", "x11 gnome-schema", B::Gnome},
    SelectionCase{"LXQt", "", "", "x11", B::X11Root},
    SelectionCase{"Hyprland", "", "", "wayland", B::None},
    SelectionCase{"sway", "", "", "wayland swaybg", B::Wlroots},
    // Without XDG_CURRENT_DESKTOP: the other variables, DESKTOP_SESSION even as a path.
    SelectionCase{"", "plasmawayland", "", "wayland", B::Plasma},
    SelectionCase{"", "", "/usr/share/xsessions/xfce.desktop", "x11", B::Xfce},
    SelectionCase{"", "", "cinnamon", "x11 cinnamon-schema", B::Cinnamon},
    // Nothing named: what is running.
    SelectionCase{"", "", "", "wayland swaysock", B::Sway},
    SelectionCase{"", "", "", "x11 plasma", B::Plasma},
    SelectionCase{"", "", "", "x11 xfdesktop", B::Xfce},
    SelectionCase{"", "", "", "wayland swaybg", B::Wlroots},
    SelectionCase{"i3", "", "i3", "x11", B::X11Root},
    SelectionCase{"", "", "openbox", "x11 gnome-schema", B::X11Root},
    SelectionCase{"", "", "", "", B::None},
    SelectionCase{"weston", "", "", "wayland", B::None}));

TEST(DesktopSelectionMessage, NoBackendTellsTheUserWhatToDo)
{
    // An environment in which nothing can fit.
    qputenv("XDG_CURRENT_DESKTOP", "weston");
    // With no display variables, no sway socket, and a bus address that cannot exist, neither the
    // names nor anything running can supply a backend. These environment changes stay for the rest
    // of the process.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("SWAYSOCK");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent-pd-test/bus");
    try {
        // The WallpaperCommand has an empty command and a settings path. The message must name
        // XDG_CURRENT_DESKTOP, the WallpaperCommand setting, and that exact path.
        createDesktopWallpaper(
            WallpaperCommand{{}, QStringLiteral("/nonexistent-pd-test/Brastelmark Group/Pellucarion Diri.conf")});
        FAIL() << "expected DesktopError";
    } catch (const DesktopError &e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("No way to set the wallpaper on this desktop (XDG_CURRENT_DESKTOP=weston)"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("WallpaperCommand"), std::string::npos) << message;
        EXPECT_NE(message.find("/nonexistent-pd-test/Brastelmark Group/Pellucarion Diri.conf"), std::string::npos)
            << message;
    }
}

} // namespace

TEST(DesktopSelectionReason, SaysWhatDecided)
{
    // Each probe is paired with the exact sentence chooseDesktopBackend writes through its reason
    // pointer, covering the user's command, a named desktop, a service found running, and bare
    // display fallbacks.
    const struct {
        SelectionCase probe;
        const char *why;
    } cases[] = {
        {{"ubuntu:GNOME", "", "", "gnome-schema x11", B::Gnome}, "XDG_CURRENT_DESKTOP=ubuntu:GNOME names it"},
        {{"", "", "/usr/share/xsessions/xfce.desktop", "x11", B::Xfce}, "DESKTOP_SESSION=/usr/share/xsessions/xfce.desktop names it"},
        {{"GNOME", "", "", "cmd gnome-schema", B::Command}, "the WallpaperCommand setting is set"},
        {{"", "", "", "plasma x11", B::Plasma}, "no desktop named; org.kde.plasmashell is on the session bus"},
        {{"weston", "", "", "x11", B::X11Root}, "no desktop named or found running; an X display"},
        {{"", "", "", "", B::None}, "no desktop named, none found running, no display"},
    };
    for (const auto &c : cases) {
        QString why;
        EXPECT_EQ(chooseDesktopBackend(probeFor(c.probe), &why), c.probe.expected) << c.probe;
        EXPECT_EQ(why.toStdString(), c.why) << c.probe;
    }
}

TEST(DesktopSelectionReason, OnlyTheRootSwayAndSwaybgForgetTheWallpaperAtLogout)
{
    QStringList forgetting;
    // All twelve backends are checked. The expected list follows this loop's order, so the
    // forgetting backends must be Sway, Wlroots and X11Root, with the names "sway", "swaybg" and
    // "x11".
    for (B b : {B::None, B::Command, B::Gnome, B::Cinnamon, B::Mate, B::Plasma, B::Xfce, B::Sway, B::Wlroots,
                B::LxqtPcmanfm, B::LxdePcmanfm, B::X11Root})
        if (!wallpaperOutlivesSession(b))
            forgetting << desktopBackendName(b);
    EXPECT_EQ(forgetting, (QStringList{"sway", "swaybg", "x11"}));
}
