/*
 * Checks the message box TSBox. After FormShow, its size and button position follow the number of
 * lines the text label shows, and a long unbroken text wraps by itself. showMessageBox stays until
 * the box's button is clicked and then leaves the global SBox null. In every case the box is 43
 * pixels taller than the button's top.
 */
#include "dialogs/SBox.h"

#include <QFontMetrics>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One layout case: lines is the label's expected lineCount; buttonTop and height are the expected
// button y and box height.
struct BoxCase {
    const char *name;
    QString text;
    int lines;
    int buttonTop;
    int height;
};

class SBoxLayout : public ::testing::TestWithParam<BoxCase> {};

TEST_P(SBoxLayout, ButtonAndHeightFollowTheText)
{
    const BoxCase &c = GetParam();
    TSBox box(nullptr);
    box.LabelCaption->setText(QStringLiteral("Ooops!"));
    box.LabelText->setText(c.text);
    box.FormShow();
    EXPECT_EQ(box.LabelText->lineCount(), c.lines);
    EXPECT_EQ(box.LabelText->height(), 16 * c.lines);
    EXPECT_EQ(box.SButton1->geometry(), QRect(146, c.buttonTop, 103, 23));
    EXPECT_EQ(box.width(), 389);
    EXPECT_EQ(box.height(), c.height);
}

// One and two lines keep the button at 80. From three lines on, each line moves it 16 down (92 for
// three, 124 for five). An empty text still counts as one line.
INSTANTIATE_TEST_SUITE_P(
    Texts, SBoxLayout,
    ::testing::Values(BoxCase{"OneLine", QStringLiteral("Please select an image."), 1, 80, 123},
                      BoxCase{"Empty", QString(), 1, 80, 123},
                      BoxCase{"TwoLines", QStringLiteral("first\nsecond"), 2, 80, 123},
                      BoxCase{"ThreeLines", QStringLiteral("a\nb\nc"), 3, 92, 135},
                      BoxCase{"FiveLines", QStringLiteral("one\ntwo\nthree\nfour\nfive"), 5, 124, 167}),
    [](const auto &info) { return std::string(info.param.name); });

// A text without line breaks wraps at 370 pixels in the box's own font.
TEST(SBox, LongTextWrapsAtTheLabelWidth)
{
    TSBox box(nullptr);
    QString text;
    // Adds words until the label would need a sixth line, so text ends as the most words that fit
    // in five.
    while (true) {
        box.LabelText->setText(text + QStringLiteral("wallpaper "));
        if (box.LabelText->lineCount() > 5)
            break;
        text += QStringLiteral("wallpaper ");
    }
    box.LabelText->setText(text.trimmed());
    ASSERT_EQ(box.LabelText->lineCount(), 5);
    const int perLine = QFontMetrics(box.LabelText->font()).horizontalAdvance(QStringLiteral("wallpaper "));
    EXPECT_GT(text.size() / 10 * perLine, 4 * 370); // it really needed five lines
    box.FormShow();
    EXPECT_EQ(box.SButton1->y(), 124);
    EXPECT_EQ(box.height(), 167);
}

TEST(SBox, ShowMessageBoxReturnsWhenClosedAndFreesTheBox)
{
    QString shownCaption, shownText;
    // The zero-delay timer fires inside the event loop that showMessageBox runs, so it sees the
    // box while it is shown and closes it by the button.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(SBox, nullptr);
        shownCaption = SBox->LabelCaption->text();
        shownText = SBox->LabelText->text();
        EXPECT_TRUE(SBox->isVisible());
        SBox->SButton1Click();
    });
    showMessageBox(QStringLiteral("Ooops!"), QStringLiteral("Please select an image."), nullptr);
    EXPECT_EQ(shownCaption, QStringLiteral("Ooops!"));
    EXPECT_EQ(shownText, QStringLiteral("Please select an image."));
    EXPECT_EQ(SBox, nullptr);
}

} // namespace
