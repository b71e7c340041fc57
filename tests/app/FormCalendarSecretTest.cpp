// The Calendar options window and the desktop's secret store: the password of an address goes to
// the store and never into the list or the settings, and leaves with its calendar. Run by
// calendar-secret-e2e.sh in a desktop session whose GNOME Keyring is unlocked; without a store
// that answers it fails.
#include "app/FormCalendar.h"
#include "dialogs/FormAddress.h"
#include "feeds/FeedSecrets.h"
#include "settings/Config.h"
#include "settings/Product.h"
#include "wallpaper/StandardEnvironment.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QListWidget>
#include <QSettings>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString typed = QStringLiteral("Typed-s3cret");
const QString inAddress = QStringLiteral("In-the-addre55");

void click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2)); }

// Fills the address dialog once it shows and presses OK.
void answerAddress(const QString &address, const QString &password)
{
    auto *watch = new QTimer;
    watch->setInterval(0);
    QObject::connect(watch, &QTimer::timeout, [watch, address, password] {
        auto *dialog = qobject_cast<TFormAddress *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        watch->stop();
        watch->deleteLater();
        dialog->EditAddress->setText(address);
        dialog->EditPassword->setText(password);
        click(dialog->SButtonOK);
    });
    watch->start();
}

bool runUntil(const std::function<bool()> &done)
{
    QDeadlineTimer hang(60000);
    while (!done() && !hang.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

TEST(CalendarSecrets, APasswordGoesToTheSecretStoreOnlyAndLeavesWithItsCalendar)
{
    QString error;
    feeds::readSecretNow(QStringLiteral("https://probe.invalid/"), &error);
    ASSERT_TRUE(error.isEmpty()) << "no secret store answers: " << error.toStdString();

    // An address where nothing answers: its fetch fails at once.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const int port = closed.serverPort();
    closed.close();
    const QString ann = QStringLiteral("http://ann@127.0.0.1:%1/work.ics").arg(port);
    const QString bob = QStringLiteral("http://bob@127.0.0.1:%1/home.ics").arg(port);

    Config = ConfigRecord{};
    TFormCalendar window(nullptr);
    int redraws = 0;
    window.onChange = [&](TFormCalendar::Redrawn done) {
        ++redraws;
        done(QString());
    };
    window.setPreview(std::string(), standardInstallEnvironment(true, QSize(1280, 800)));

    // Typed into the masked field.
    answerAddress(ann, typed);
    click(window.SButtonAddAddress);
    EXPECT_EQ(window.sources(), QStringList{ann});
    EXPECT_EQ(feeds::readSecretNow(ann, &error), std::optional<QString>(typed)) << error.toStdString();
    EXPECT_EQ(redraws, 1);
    // The fetch the window starts fails; the line says so.
    EXPECT_TRUE(runUntil([&] { return window.LabelStatus->text().startsWith(QStringLiteral("work.ics: ")); }))
        << window.LabelStatus->text().toStdString();

    // Written into the address: taken out of it.
    answerAddress(QStringLiteral("http://bob:%1@127.0.0.1:%2/home.ics").arg(inAddress).arg(port), QString());
    click(window.SButtonAddAddress);
    EXPECT_EQ(window.sources(), (QStringList{ann, bob}));
    EXPECT_EQ(feeds::readSecretNow(bob, &error), std::optional<QString>(inAddress)) << error.toStdString();

    const QSettings store(QString::fromUtf8(product::organization), QString::fromUtf8(product::name));
    EXPECT_EQ(store.value(QStringLiteral("EventSources")).toStringList(), (QStringList{ann, bob}));
    const QByteArray saved = pdtest::readFile(store.fileName());
    EXPECT_FALSE(saved.contains(typed.toUtf8()));
    EXPECT_FALSE(saved.contains(inAddress.toUtf8()));

    // Removed: its password goes too, the other's stays.
    window.ListSources->setCurrentRow(1);
    click(window.SButtonRemove);
    EXPECT_EQ(window.sources(), QStringList{ann});
    EXPECT_EQ(feeds::readSecretNow(bob, &error), std::nullopt);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(feeds::readSecretNow(ann, &error), std::optional<QString>(typed));
}

} // namespace
