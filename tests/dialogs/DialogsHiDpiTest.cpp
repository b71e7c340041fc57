// The dialogs on a screen of scale 2 (CTest runs this with QT_SCALE_FACTOR=2): frames one window
// pixel wide, the buttons' faces shaded at the device size.

#include "controls/SButton.h"
#include "dialogs/FormAbout.h"
#include "dialogs/FormSelDir.h"
#include "dialogs/HouseStyle.h"
#include "dialogs/SBox.h"

#include "DeviceFace.h"
#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace {

// One dialog under test: a factory for a new, unshown dialog and the colour its outer frame must
// have on every border device pixel.
struct DialogCase {
    const char *name;
    std::function<house::BorderlessDialog *()> make;
    QColor frame;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const DialogCase &c, std::ostream *os) { *os << c.name; }

class DialogHiDpi : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogHiDpi, DrawnAtDevicePixels)
{
    // The pixel checks below assume exactly scale 2; run without the variable, the test stops
    // here.
    ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), "2") << "run through CTest";
    const DialogCase &c = GetParam();
    std::unique_ptr<house::BorderlessDialog> dialog(c.make());
    dialog->show();
    const QPixmap pixmap = dialog->grab();
    // The grab is in device pixels at ratio 2, so a 100x50 dialog gives a 200x100 image, which the
    // size check confirms.
    ASSERT_EQ(pixmap.devicePixelRatio(), 2.0);
    const QImage img = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(img.size(), dialog->size() * 2);
    const QString file =
        pdtest::binaryDir() + QStringLiteral("/tests/dialogs/%1-scale2.png").arg(QLatin1String(c.name));
    QDir().mkpath(QFileInfo(file).path());
    // The image is written out for looking at; a failed save counts as a failure but does not stop
    // the pixel checks.
    EXPECT_TRUE(img.save(file));

    const int w = img.width();
    const int h = img.height();
    // A frame one window pixel wide covers two device rows or columns at scale 2, so d runs over 0
    // and 1 on each side, sampled at the middle of each edge.
    for (int d : {0, 1}) {
        EXPECT_EQ(img.pixel(w / 2, d), c.frame.rgb()) << "top, device row " << d;
        EXPECT_EQ(img.pixel(w / 2, h - 1 - d), c.frame.rgb()) << "bottom, device row " << d;
        EXPECT_EQ(img.pixel(d, h / 2), c.frame.rgb()) << "left, device column " << d;
        EXPECT_EQ(img.pixel(w - 1 - d, h / 2), c.frame.rgb()) << "right, device column " << d;
    }

    const QList<SButton *> buttons = dialog->findChildren<SButton *>();
    ASSERT_FALSE(buttons.isEmpty());
    for (SButton *b : buttons) {
        // Both ends, clear of the centred caption.
        const QImage face = pdtest::directDeviceFace(*b, 2);
        // The strips compared are twice the bevel wide: a bevel of 3 gives 6-pixel strips at the
        // left and right of each face.
        const int ends = 2 * b->GetBevel();
        const QString name = house::buttonCaption(b);
        pdtest::expectFaceShown(img, b->pos() * 2, face, Qt::black, QRect(0, 0, ends, face.height()), qPrintable(name));
        pdtest::expectFaceShown(img, b->pos() * 2, face, Qt::black, QRect(face.width() - ends, 0, ends, face.height()),
                                qPrintable(name));
    }
    dialog->close();
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogHiDpi,
    ::testing::Values(
        DialogCase{"message-box",
                   [] {
                       auto *box = new TSBox(nullptr);
                       box->LabelCaption->setText(QStringLiteral("Ooops!"));
                       box->LabelText->setText(QStringLiteral("Please select an image."));
                       return box;
                   },
                   house::orange},
        DialogCase{"about", [] { return new TFormAbout(nullptr); }, house::orange},
        DialogCase{"full-edition", [] { return new TFormFull(nullptr); }, house::orange},
        DialogCase{"directory", [] { return new TFormSelDir(nullptr); }, QColor(0, 191, 191)}),
    [](const auto &info) {
        std::string name = info.param.name;
        // gtest parameter names may hold only letters, digits and underscores, so "message-box"
        // becomes "message_box".
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
