#include "dialogs/FormSelDir.h"

#include "DeadMount.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QStringList entryPaths(const DirectoryListBox &list)
{
    QStringList paths;
    for (int i = 0; i < list.count(); ++i)
        paths << list.item(i)->data(Qt::UserRole).toString();
    return paths;
}

class DirectoryListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = QDir(tmp.path()).canonicalPath();
        for (const char *d : {"Pictures", "archive", "Zoo", ".hidden"})
            QDir(root).mkpath(QString::fromLatin1(d));
        QDir(root).mkpath(QStringLiteral("Pictures/summer"));
    }
    QTemporaryDir tmp;
    QString root;
};

TEST_F(DirectoryListTest, ShowsThePathFromTheRootThenTheSubdirectories)
{
    DirectoryListBox list(nullptr);
    list.setDirectory(root);
    EXPECT_EQ(list.directory(), root);
    QStringList expected{QStringLiteral("/")};
    QString walked;
    for (const QString &part : root.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        walked += QLatin1Char('/') + part;
        expected << walked;
    }
    // Case-insensitive order; hidden directories are left out.
    expected << root + QStringLiteral("/archive") << root + QStringLiteral("/Pictures") << root + QStringLiteral("/Zoo");
    EXPECT_EQ(entryPaths(list), expected);
    EXPECT_EQ(list.currentItem()->data(Qt::UserRole).toString(), root);
}

TEST_F(DirectoryListTest, EnterMovesIntoTheCurrentEntry)
{
    DirectoryListBox list(nullptr);
    list.setDirectory(root);
    const QStringList paths = entryPaths(list);
    list.setCurrentRow(static_cast<int>(paths.indexOf(root + QStringLiteral("/Pictures"))));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &enter);
    EXPECT_EQ(list.directory(), root + QStringLiteral("/Pictures"));
    EXPECT_TRUE(entryPaths(list).contains(root + QStringLiteral("/Pictures/summer")));
}

TEST_F(DirectoryListTest, EmptyIsIgnoredMissingThrowsRelativeFollowsTheCurrentDirectory)
{
    DirectoryListBox list(nullptr);
    EXPECT_EQ(list.directory(), QDir::currentPath()); // where it opens
    list.setDirectory(root);
    list.setDirectory(QString());
    EXPECT_EQ(list.directory(), root);
    EXPECT_THROW(list.setDirectory(root + QStringLiteral("/gone")), std::runtime_error);
    EXPECT_EQ(list.directory(), root);
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));
    list.setDirectory(QStringLiteral("Zoo"));
    QDir::setCurrent(old);
    EXPECT_EQ(list.directory(), root + QStringLiteral("/Zoo"));
}

TEST(DriveComboBox, ListsTheRootFirst)
{
    const QStringList volumes = DriveComboBox::volumes();
    ASSERT_FALSE(volumes.isEmpty());
    EXPECT_EQ(volumes.front(), QStringLiteral("/"));
    EXPECT_FALSE(volumes.contains(QStringLiteral("/proc")));
    EXPECT_FALSE(volumes.contains(QStringLiteral("/sys")));
}

enum class Closing { Ok, Cancel, Escape, OkThenCancel };

class ResultFlag : public ::testing::TestWithParam<std::pair<Closing, int>> {};

TEST_P(ResultFlag, FollowsTheButtonThatClosedTheDialog)
{
    TFormSelDir dialog(nullptr);
    EXPECT_EQ(dialog.result, 0);
    const Closing how = GetParam().first;
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(FormSelDir, &dialog);
        switch (how) {
        case Closing::Ok: dialog.SButton1Click(); break;
        case Closing::Cancel: dialog.SButton2Click(); break;
        case Closing::Escape: {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&dialog, &esc);
            break;
        }
        case Closing::OkThenCancel:
            dialog.result = 1;
            dialog.SButton2Click();
            break;
        }
    });
    dialog.exec();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Ways, ResultFlag,
                         ::testing::Values(std::pair{Closing::Ok, 1}, std::pair{Closing::Cancel, 0},
                                           std::pair{Closing::Escape, 0}, std::pair{Closing::OkThenCancel, 0}));

TEST(FormSelDir, DesignedPlaces)
{
    TFormSelDir dialog(nullptr);
    EXPECT_EQ(dialog.size(), QSize(271, 259));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Change images collection directory"));
    EXPECT_EQ(dialog.DirectoryListBox1->geometry(), QRect(17, 33, 239, 143));
    EXPECT_EQ(dialog.SButton1->geometry(), QRect(14, 227, 117, 23));
    EXPECT_EQ(dialog.SButton2->geometry(), QRect(140, 227, 117, 23));
}

} // namespace

TEST(DriveComboBoxTest, AMountThatIsGoneLeavesOnlyTheRootAfterTheTimeLimit)
{
    pdtest::DeadMount mount({});
    if (mount.path().empty())
        GTEST_SKIP() << mount.skipReason();
    bool timedOut = true;
    EXPECT_EQ(DriveComboBox::volumes(3000, &timedOut).first(), QStringLiteral("/"));
    EXPECT_FALSE(timedOut);
    mount.freeze();
    // Without the limit the look at the volumes would wait for the mount for good.
    EXPECT_EQ(DriveComboBox::volumes(200, &timedOut), QStringList{QStringLiteral("/")});
    EXPECT_TRUE(timedOut);
}
