// The Browse dialog under a Japanese locale (CTest sets LANG and LC_ALL): there fontconfig's
// sans-serif is IPAGothic, whose Latin letters are all of one width.

#include "dialogs/FormSelDir.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

bool sameWidths(const QFont &font)
{
    const QFontMetrics m(font);
    return m.horizontalAdvance(QStringLiteral("iiii")) == m.horizontalAdvance(QStringLiteral("MMMM"));
}

TEST(JapaneseBrowseDialog, ListsKeepAProportionalFaceThatWritesJapanese)
{
    ASSERT_EQ(QLocale().language(), QLocale::Japanese) << "run through CTest";
    TFormSelDir dialog(nullptr);
    for (QWidget *list : {static_cast<QWidget *>(dialog.DirectoryListBox1), static_cast<QWidget *>(dialog.DriveComboBox1)}) {
        const QFont font = list->font();
        const QString family = QFontInfo(font).family();
        EXPECT_FALSE(sameWidths(font)) << family.toStdString();
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese)) << family.toStdString();
        // The designed size and weight.
        EXPECT_EQ(font.pixelSize(), 11);
        EXPECT_TRUE(font.bold());
    }
}

} // namespace
