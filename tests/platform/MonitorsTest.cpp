// The monitor model: what each desktop's report becomes.
#include "platform/monitors/Monitors.h"
#include "platform/monitors/DesktopMonitors.h"

#include <QJsonDocument>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

Monitor monitor(const char *name, QRect geometry, double scale = 1, bool primary = false)
{
    return Monitor{QString::fromUtf8(name), geometry, scale, primary};
}

TEST(Monitors, TidyKeepsOrderAndMakesOnePrimary)
{
    // No primary named: the one at the origin.
    MonitorLayout l = tidyMonitors({monitor("A", {0, 0, 10, 10}), monitor("B", {10, 0, 5, 5})}, "test");
    EXPECT_TRUE(l.monitors[0].primary);
    EXPECT_FALSE(l.monitors[1].primary);
    EXPECT_EQ(l.primaryIndex(), 0u);
    // Two named: the first of them; empty monitors and bad scales dropped or mended; names unique.
    l = tidyMonitors({monitor("A", {0, 0, 0, 10}, 1, true), monitor("B", {0, 0, 10, 10}, 0),
                      monitor("C", {10, 0, 10, 10}, 2, true), monitor("B", {20, 0, 10, 10}, 1, true),
                      monitor("", {30, 0, 10, 10})},
                     "test");
    ASSERT_EQ(l.monitors.size(), 4u);
    EXPECT_EQ(l.monitors[0].name, "B");
    EXPECT_EQ(l.monitors[0].scale, 1);
    EXPECT_EQ(l.monitors[2].name, "B-2");
    EXPECT_EQ(l.monitors[3].name, "monitor");
    EXPECT_EQ(l.primaryIndex(), 1u);
    EXPECT_FALSE(l.monitors[2].primary);
    EXPECT_EQ(l.bounds(), QRect(0, 0, 40, 10));
    EXPECT_EQ(describeMonitor(l.monitors[1]), "C 10x10+10+0 scale 2 primary");
    EXPECT_EQ(describeMonitor(monitor("L", {-1280, -20, 1280, 1024}, 1.5)), "L 1280x1024-1280-20 scale 1.5");
}

TEST(Monitors, UnnamedPrimaryIsChosenByPlaceNotByOrder)
{
    struct Case {
        const char *what;
        std::vector<Monitor> monitors;
        const char *primary;
        bool chosen;
    };
    const Case cases[] = {
        {"the one at the origin, though listed last",
         {monitor("B", {1920, 0, 1024, 768}), monitor("A", {0, 0, 1920, 1080})}, "A", true},
        {"the origin wins over a monitor further up and left",
         {monitor("L", {-1280, -200, 1280, 1024}), monitor("M", {0, 0, 1920, 1080})}, "M", true},
        {"none at the origin: the nearest the top left corner",
         {monitor("X", {100, 50, 800, 600}), monitor("Z", {2000, 0, 800, 600}), monitor("Y", {0, 100, 100, 600})},
         "Y", true},
        {"equally near: the upper one",
         {monitor("D", {10, 5, 800, 600}), monitor("U", {15, 0, 800, 600})}, "U", true},
        {"a primary the source named stays",
         {monitor("B", {1920, 0, 1024, 768}, 1, true), monitor("A", {0, 0, 1920, 1080})}, "B", false},
    };
    for (const Case &c : cases) {
        const MonitorLayout l = tidyMonitors(c.monitors, "test");
        EXPECT_EQ(l.monitors[l.primaryIndex()].name, c.primary) << c.what;
        EXPECT_EQ(std::count_if(l.monitors.begin(), l.monitors.end(), [](const Monitor &m) { return m.primary; }), 1)
            << c.what;
        EXPECT_EQ(l.primaryChosen, c.chosen) << c.what;
    }
}

TEST(Monitors, ChosenPrimaryStaysAcrossHotplugWhileItIsThere)
{
    const Monitor a = monitor("A", {0, 0, 1920, 1080}), b = monitor("B", {1920, 0, 1024, 768});
    // A unplugged: B is the only one left.
    MonitorLayout l = tidyMonitors({b}, "test");
    keepPrimary(l, "A");
    EXPECT_EQ(l.monitors[l.primaryIndex()].name, "B");
    // A back, listed after B: B was primary and is still there, so it stays.
    l = tidyMonitors({b, a}, "test");
    keepPrimary(l, "B");
    EXPECT_EQ(l.monitors[l.primaryIndex()].name, "B");
    EXPECT_FALSE(l.monitors[1].primary);
    // A primary the source names is not overruled by the one remembered.
    l = tidyMonitors({a, monitor("B", b.geometry, 1, true)}, "test");
    keepPrimary(l, "A");
    EXPECT_EQ(l.monitors[l.primaryIndex()].name, "B");
    // Nothing remembered, or a name no longer there: the choice by place.
    for (const char *previous : {"", "C"}) {
        l = tidyMonitors({b, a}, "test");
        keepPrimary(l, previous);
        EXPECT_EQ(l.monitors[l.primaryIndex()].name, "A") << previous;
    }
}

TEST(Monitors, MonitorsThatContainOthersAreCovering)
{
    struct Case {
        const char *what;
        std::vector<Monitor> monitors;
        std::vector<bool> covering;
    };
    const Case cases[] = {
        {"the server's monitor over an output split in two",
         {monitor("screen", {0, 0, 3200, 1080}, 1, true), monitor("LEFT", {0, 0, 1600, 1080}),
          monitor("RIGHT", {1600, 0, 1600, 1080})},
         {true, false, false}},
        {"one half split off only",
         {monitor("LEFT", {0, 0, 1600, 1080}), monitor("screen", {0, 0, 3200, 1080})}, {false, true}},
        {"nested", {monitor("S", {10, 10, 10, 10}), monitor("M", {0, 0, 50, 50}), monitor("L", {0, 0, 100, 100})},
         {false, true, true}},
        {"mirrored: the same rectangle twice",
         {monitor("A", {0, 0, 1920, 1080}), monitor("B", {0, 0, 1920, 1080})}, {false, false}},
        {"overlapping, neither inside the other",
         {monitor("A", {0, 0, 1920, 1080}), monitor("B", {1000, 0, 1920, 1080})}, {false, false}},
        {"a monitor without pixels inside",
         {monitor("A", {0, 0, 1920, 1080}), monitor("Z", {10, 10, 0, 0})}, {false, false}},
        {"side by side", {monitor("A", {0, 0, 1920, 1080}), monitor("B", {1920, 0, 1024, 768})}, {false, false}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(coveringMonitors(c.monitors), c.covering) << c.what;
}

TEST(Monitors, SwayOutputsInDevicePixels)
{
    // As sway 1.7 answers get_outputs: a scale-2 output has half its mode as its rect; a turned
    // one shows its mode the other way round; inactive outputs are not monitors.
    const QByteArray json = R"([
      {"name": "HEADLESS-1", "active": true, "primary": false, "scale": 1.0, "transform": "normal",
       "rect": {"x": 0, "y": 0, "width": 1280, "height": 800},
       "current_mode": {"width": 1280, "height": 800, "refresh": 60000}},
      {"name": "HEADLESS-2", "active": true, "primary": false, "scale": 2.0, "transform": "normal",
       "rect": {"x": 1280, "y": 0, "width": 512, "height": 384},
       "current_mode": {"width": 1024, "height": 768, "refresh": 60000}},
      {"name": "DP-3", "active": true, "primary": false, "scale": 1.0, "transform": "90",
       "rect": {"x": 1792, "y": 0, "width": 1080, "height": 1920},
       "current_mode": {"width": 1920, "height": 1080, "refresh": 60000}},
      {"name": "HDMI-A-1", "active": false, "primary": false, "scale": 1.0, "transform": "normal",
       "rect": {"x": 0, "y": 0, "width": 0, "height": 0}}
    ])";
    const MonitorLayout l = monitorsFromSwayOutputs(QJsonDocument::fromJson(json));
    EXPECT_EQ(l.source, "sway");
    ASSERT_EQ(l.monitors.size(), 3u);
    EXPECT_EQ(l.monitors[0], monitor("HEADLESS-1", {0, 0, 1280, 800}, 1, true));
    EXPECT_EQ(l.monitors[1], monitor("HEADLESS-2", {1280, 0, 1024, 768}, 2));
    EXPECT_EQ(l.monitors[2], monitor("DP-3", {1792, 0, 1080, 1920}));
}

TEST(Monitors, PlasmaScreensTakeNamesAndDeviceSizesFromKnownMonitors)
{
    const MonitorLayout known = tidyMonitors(
        {monitor("DP-1", {0, 0, 2560, 1440}, 1, true), monitor("eDP-1", {2560, 0, 3840, 2160}, 2)}, "RandR");
    // Plasma's own numbering: its screen 0 is its primary, whatever the list says.
    // A screen at a known monitor's place but of another size is not that monitor (a shell that
    // sees one screen over two monitors).
    const MonitorLayout l = monitorsFromPlasmaScreens(
        QJsonDocument::fromJson("[[2560, 0, 1920, 1080], [0, 0, 2560, 1440], [5000, 0, 800, 600], [0, 0, 4480, 1440]]"),
        known);
    EXPECT_EQ(l.source, "Plasma");
    ASSERT_EQ(l.monitors.size(), 4u);
    EXPECT_EQ(l.monitors[0], monitor("eDP-1", {2560, 0, 3840, 2160}, 2, true));
    EXPECT_EQ(l.monitors[1], monitor("DP-1", {0, 0, 2560, 1440}));
    EXPECT_EQ(l.monitors[2], monitor("screen2", {5000, 0, 800, 600}));
    EXPECT_EQ(l.monitors[3], monitor("screen3", {0, 0, 4480, 1440}));
    // A screen the layout would drop would shift the numbering: no layout at all then.
    EXPECT_TRUE(monitorsFromPlasmaScreens(QJsonDocument::fromJson("[[5, 5, 0, 0], [0, 0, 10, 10]]"), known)
                    .monitors.empty());
}

} // namespace
