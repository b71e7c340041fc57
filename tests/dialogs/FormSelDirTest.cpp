/*
 * Tests the directory dialog: the list of directories built for a path, moving into an entry by
 * keyboard, the volume list with a time limit on a mount that stops answering, the result field
 * after each way of closing, the designed geometry, and the focus frame drawn round the list.
 * DirectoryListTest builds a temporary tree with mixed-case, hidden and nested directories and
 * keeps its canonical path so listed paths compare as plain strings. entryPaths reads the path
 * each row stores, and ringOf samples bands of pixels round a widget in a grab of the dialog.
 */
#include "dialogs/FormSelDir.h"

#include "DeadMount.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Reads the full path each row stores under Qt::UserRole, in row order, rather than the text
// shown.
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
        // canonicalPath resolves any symbolic link in the temporary location, so string
        // comparisons with the list's paths do not fail on a linked prefix.
        root = QDir(tmp.path()).canonicalPath();
        // Mixed case tests the ordering, and ".hidden" tests that hidden directories are left out.
        for (const char *d : {"Pictures", "archive", "Zoo", ".hidden"})
            QDir(root).mkpath(QString::fromLatin1(d));
        QDir(root).mkpath(QStringLiteral("Pictures/summer"));
    }
    QTemporaryDir tmp;
    QString root;
};

// The pixels of a ring `out` pixels round r, `width` wide.
QList<QRgb> ringOf(const QImage &img, const QRect &r, int out, int width)
{
    QList<QRgb> pixels;
    // outer is r grown by out on each side, and pixels inside outer shrunk by width are skipped:
    // with out 3 and width 2 the ring is the band 2 to 3 pixels outside r; with out 1 and width 1
    // it is the single line just outside r.
    const QRect outer = r.adjusted(-out, -out, out, out);
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!outer.adjusted(width, width, -width, -width).contains(x, y))
                pixels << img.pixel(x, y);
    return pixels;
}

// The directory list looks focused while it has the focus, once the keyboard has moved it in
// the dialog (as the buttons show theirs): a solid frame in the dialog's frame colour round it.
// Before that, and while another control has the focus, the dialog is as designed.
TEST(FormSelDirFocus, TheListShowsAFrameWhileTheKeyboardHasItThere)
{
    TFormSelDir dialog(nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_TRUE(dialog.DirectoryListBox1->hasFocus());
    const QRect list = dialog.DirectoryListBox1->geometry();
    const auto shot = [&] { return dialog.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage plain = shot();
    // At opening the list has the focus but the keyboard has not moved it yet, so the band must be
    // all black.
    EXPECT_EQ(ringOf(plain, list, 3, 2), QList<QRgb>(ringOf(plain, list, 3, 2).size(), qRgb(0, 0, 0)))
        << "opened: no frame";

    QTest::keyClick(dialog.DirectoryListBox1, Qt::Key_Tab);
    ASSERT_TRUE(dialog.DriveComboBox1->hasFocus());
    const QImage away = shot();
    EXPECT_EQ(ringOf(away, list, 3, 2), ringOf(plain, list, 3, 2)) << "the focus elsewhere: no frame";

    // Backtab brings the focus back by keyboard, which is what turns the frame on.
    QTest::keyClick(dialog.DriveComboBox1, Qt::Key_Backtab);
    ASSERT_TRUE(dialog.DirectoryListBox1->hasFocus());
    const QImage framed = shot();
    const QList<QRgb> ring = ringOf(framed, list, 3, 2);
    EXPECT_EQ(ring, QList<QRgb>(ring.size(), qRgb(0, 191, 191)));
    // To look at.
    const QString file = pdtest::binaryDir() + QStringLiteral("/tests/dialogs/directory-list-focused.png");
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(framed.save(file));
    // The line right next to the list is unchanged from the plain shot, so the frame leaves a
    // one-pixel gap.
    EXPECT_EQ(ringOf(framed, list, 1, 1), ringOf(plain, list, 1, 1)) << "a gap between frame and list";

    // A click on the list's frame reaches no frame: the frame takes no clicks.
    QWidget *under = dialog.childAt(list.topLeft() - QPoint(2, 2));
    EXPECT_TRUE(under == nullptr || under == &dialog) << (under ? under->metaObject()->className() : "");
}

TEST_F(DirectoryListTest, ShowsThePathFromTheRootThenTheSubdirectories)
{
    DirectoryListBox list(nullptr);
    list.setDirectory(root);
    EXPECT_EQ(list.directory(), root);
    QStringList expected{QStringLiteral("/")};
    QString walked;
    // Builds the expected ancestry: for a root of "/tmp/x" that is "/", "/tmp", "/tmp/x", then the
    // subdirectories.
    for (const QString &part : root.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        walked += QLatin1Char('/') + part;
        expected << walked;
    }
    // Case-insensitive order; hidden directories are left out.
    expected << root + QStringLiteral("/archive") << root + QStringLiteral("/Pictures") << root + QStringLiteral("/Zoo");
    EXPECT_EQ(entryPaths(list), expected);
    // The current row is the directory itself, not its first subdirectory.
    EXPECT_EQ(list.currentItem()->data(Qt::UserRole).toString(), root);
}

TEST_F(DirectoryListTest, EnterMovesIntoTheCurrentEntry)
{
    DirectoryListBox list(nullptr);
    list.setDirectory(root);
    const QStringList paths = entryPaths(list);
    // The row of Pictures is looked up by path, since it depends on how deep root is.
    list.setCurrentRow(static_cast<int>(paths.indexOf(root + QStringLiteral("/Pictures"))));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key event goes straight to the list, so no shown window or focus is needed.
    QCoreApplication::sendEvent(&list, &enter);
    EXPECT_EQ(list.directory(), root + QStringLiteral("/Pictures"));
    EXPECT_TRUE(entryPaths(list).contains(root + QStringLiteral("/Pictures/summer")));
}

TEST_F(DirectoryListTest, EmptyIsIgnoredMissingThrowsRelativeFollowsTheCurrentDirectory)
{
    DirectoryListBox list(nullptr);
    EXPECT_EQ(list.directory(), QDir::currentPath()); // where it opens
    list.setDirectory(root);
    // An empty string leaves the directory as it was; a missing path throws and also leaves it as
    // it was.
    list.setDirectory(QString());
    EXPECT_EQ(list.directory(), root);
    EXPECT_THROW(list.setDirectory(root + QStringLiteral("/gone")), std::runtime_error);
    EXPECT_EQ(list.directory(), root);
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));
    // The relative name is resolved against the current directory at the time of the call, so
    // restoring the old one afterwards does not change the result.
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
    // result is 0 before the dialog has run.
    EXPECT_EQ(dialog.result, 0);
    const Closing how = GetParam().first;
    QTimer::singleShot(0, [&] {
        // Checked inside exec, where the global FormSelDir must point at this dialog.
        ASSERT_EQ(FormSelDir, &dialog);
        switch (how) {
        case Closing::Ok: dialog.SButton1Click(); break;
        case Closing::Cancel: dialog.SButton2Click(); break;
        case Closing::Escape: {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // Sent straight to the dialog, so Escape reaches its own key handling.
            QCoreApplication::sendEvent(&dialog, &esc);
            break;
        }
        case Closing::OkThenCancel:
            // Setting result to 1 first shows that Cancel resets it to 0 rather than keeping an
            // earlier OK.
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
    // When no dead mount can be made here, the test is skipped with the reason the mount gives.
    if (mount.path().empty())
        GTEST_SKIP() << mount.skipReason();
    bool timedOut = true;
    // With a 3-second limit the live mount answers, so root comes first and timedOut is cleared.
    EXPECT_EQ(DriveComboBox::volumes(3000, &timedOut).first(), QStringLiteral("/"));
    EXPECT_FALSE(timedOut);
    // After freeze the mount stops answering; with a 200 ms limit only "/" is returned and
    // timedOut is set.
    mount.freeze();
    // Without the limit the look at the volumes would wait for the mount for good.
    EXPECT_EQ(DriveComboBox::volumes(200, &timedOut), QStringList{QStringLiteral("/")});
    EXPECT_TRUE(timedOut);
}
