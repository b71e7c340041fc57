// The options window on a screen of scale 2 (CTest runs this with QT_SCALE_FACTOR=2): drawn at
// device pixels, the buttons' faces shaded at the device size.

#include "app/FormCalendar.h"
#include "app/Twall.h"
#include "controls/SButton.h"
#include "dialogs/HouseStyle.h"
#include "settings/Config.h"

#include "DeviceFace.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

class TwallHiDpi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), "2") << "run through CTest";
        Config = ConfigRecord{};
        QFile::remove(QString::fromStdString(settingsFilePath()));
        Twall::overrideTrayAvailable(true);
        w = std::make_unique<Twall>();
        w->controller()->adjustEnvironment = [](InstallEnvironment &env) { env.setDesktop = [](const std::string &) {}; };
        w->FormCreate();
        w->Timer1Timer();
        w->ShowOptions1Click();
        ASSERT_TRUE(w->isVisible());
    }
    void TearDown() override
    {
        w.reset();
        Twall::overrideTrayAvailable(std::nullopt);
    }
    QImage shot() const
    {
        const QPixmap p = w->grab();
        EXPECT_EQ(p.devicePixelRatio(), 2.0);
        return p.toImage().convertToFormat(QImage::Format_RGB32);
    }
    std::unique_ptr<Twall> w;
};

// Every 2 × 2 block of device pixels in `r` one colour: a scale-1 picture enlarged.
bool enlarged(const QImage &img, const QRect &r)
{
    for (int y = r.top(); y < r.bottom(); y += 2)
        for (int x = r.left(); x < r.right(); x += 2) {
            const QRgb p = img.pixel(x, y);
            if (img.pixel(x + 1, y) != p || img.pixel(x, y + 1) != p || img.pixel(x + 1, y + 1) != p)
                return false;
        }
    return true;
}

TEST_F(TwallHiDpi, WindowIsDrawnAtDevicePixels)
{
    const QImage img = shot();
    ASSERT_EQ(img.size(), QSize(1224, 652));
    const QString file = pdtest::binaryDir() + QStringLiteral("/tests/app/options-window-scale2.png");
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(img.save(file));

    // Each button's ends: the quarter spheres and the rounded outline at device pixels.
    for (QWidget *button : {w->SButtonBrowse, w->SButtonChanging, w->SButtonStretch, w->SButton2, w->SButtonPreview,
                            w->SButton3, w->SButtonInstall, w->SButton4, w->SButton1, w->SButton10}) {
        auto *b = static_cast<SButton *>(button);
        const QImage face = pdtest::directDeviceFace(*b, 2);
        const int ends = 2 * b->GetBevel();
        // The directory field covers Browse's bottom row, as designed.
        const int rows = b == w->SButtonBrowse ? 2 * (w->EditDirectory->y() - b->y()) : face.height();
        const QString name = house::buttonCaption(b);
        pdtest::expectFaceShown(img, b->pos() * 2, face, house::optionsBrown, QRect(0, 0, ends, rows),
                                qPrintable(name));
        pdtest::expectFaceShown(img, b->pos() * 2, face, house::optionsBrown,
                                QRect(face.width() - ends, 0, ends, rows), qPrintable(name));
        EXPECT_FALSE(enlarged(img, QRect(b->pos() * 2, QSize(ends, face.height())))) << qPrintable(name);
    }
    // The frames are one pixel of the window wide: two device pixels, no gap before the title bar.
    for (int d : {0, 1}) {
        EXPECT_EQ(img.pixel(600, d), house::orange.rgb()) << d;
        EXPECT_EQ(img.pixel(600, 650 + d), house::orange.rgb()) << d;
        EXPECT_EQ(img.pixel(d, 300), house::orange.rgb()) << d;
        EXPECT_EQ(img.pixel(1222 + d, 300), house::orange.rgb()) << d;
        EXPECT_EQ(img.pixel(100, 72 + d), house::aqua.rgb()) << d; // the wallpaper group's frame
    }
    EXPECT_EQ(img.pixel(600, 2), house::titleBrown.rgb());
    // Text is drawn at the device size too: the title's letters are not 2 × 2 blocks.
    EXPECT_FALSE(enlarged(img, QRect(2, 2, 1220, 32)));
}

// The Calendar options window's preview is scaled down to the device pixels, not drawn at scale
// 1 and doubled.
TEST_F(TwallHiDpi, CalendarOptionsPreviewIsDrawnAtDevicePixels)
{
    TFormCalendar window(w.get());
    window.setPreview(std::string(), w->installEnvironment());
    const QRect box = window.previewRect();
    EXPECT_EQ(window.preview().devicePixelRatio(), 2.0);
    EXPECT_EQ(window.preview().size(), box.size() * 2);
    const QPixmap p = window.grab();
    ASSERT_EQ(p.devicePixelRatio(), 2.0);
    const QImage img = p.toImage().convertToFormat(QImage::Format_RGB32);
    const QRect shown(box.topLeft() * 2, box.size() * 2);
    EXPECT_EQ(img.copy(shown), window.preview().convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), shown.size())));
    EXPECT_FALSE(enlarged(img, shown));
    const QString file = pdtest::binaryDir() + QStringLiteral("/tests/app/calendar-options-scale2.png");
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(img.save(file));

    // The calendars' buttons too: their faces shaded at the device size.
    for (QWidget *button : {window.SButtonAddFile, window.SButtonAddFolder, window.SButtonAddAddress,
                            window.SButtonRemove, window.SButtonHolidays}) {
        auto *b = static_cast<SButton *>(button);
        const QImage face = pdtest::directDeviceFace(*b, 2);
        const int ends = 2 * b->GetBevel();
        const QString name = house::buttonCaption(b);
        pdtest::expectFaceShown(img, b->pos() * 2, face, house::optionsBrown, QRect(0, 0, ends, face.height()),
                                qPrintable(name));
        EXPECT_FALSE(enlarged(img, QRect(b->pos() * 2, QSize(ends, face.height())))) << qPrintable(name);
    }
}

TEST_F(TwallHiDpi, InstallPadIsTheFaceShadedAtTheDeviceSize)
{
    auto *install = static_cast<SButton *>(w->SButtonInstall);
    house::setButtonCaption(install, QString()); // the whole face, no caption over it
    const QImage img = shot();
    const QImage face = pdtest::directDeviceFace(*install, 2);
    ASSERT_EQ(face.size(), QSize(248, 48));
    pdtest::expectFaceShown(img, QPoint(516, 490), face, house::optionsBrown, face.rect(), "Install");
    ASSERT_NE(install->devicePad(), nullptr);
    EXPECT_EQ(install->devicePad()->width, 248);
    EXPECT_EQ(install->devicePad()->height, 48);
    // The scale-1 pad is still the designed one.
    EXPECT_EQ(install->pad()->width, 124);
    EXPECT_EQ(install->pad()->height, 24);
}

} // namespace
