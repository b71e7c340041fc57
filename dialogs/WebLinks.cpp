/*
 * Builds the addresses of the program's web pages and opens them through a replaceable opener.
 * open hands the opener an address and a failure callback; the default opener calls that callback
 * only when the browser reports that it could not open the address. A failure shows the program's
 * message box while Config.busy is held true. An address whose box is still open is not reported a
 * second time.
 */
#include "dialogs/WebLinks.h"

#include "dialogs/SBox.h"
#include "platform/Browser.h"
#include "settings/Config.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QWidget>

namespace weblinks {

namespace {

void browserOpener(const QUrl &url, std::function<void()> failed)
{
    openUrl(url, [failed = std::move(failed)](bool opened) {
        if (!opened)
            failed();
    });
}

Opener &openerSlot()
{
    // Starts as the browser opener; setOpener replaces it, and an empty opener restores the
    // browser.
    static Opener opener = browserOpener;
    return opener;
}

// Addresses whose box is open: the same link failing again meanwhile (clicked twice) adds none.
QList<QUrl> &beingTold()
{
    static QList<QUrl> urls;
    return urls;
}

void tellCannotOpen(const QUrl &url, QWidget *owner)
{
    if (beingTold().contains(url))
        return;
    beingTold().append(url);
    // The earlier value is put back rather than false, so a failure reported while the program is
    // already busy leaves it busy.
    const bool wasBusy = Config.busy;
    Config.busy = true;
    showMessageBox(QCoreApplication::translate("weblinks", "Error"), cannotOpenText(url), owner);
    Config.busy = wasBusy;
    beingTold().removeOne(url);
}

} // namespace

QString webHost()
{
    QSettings store(QString::fromUtf8(organizationName), QString::fromUtf8(productName));
    const QString host = store.value(QStringLiteral("WebHost")).toString().trimmed();
    // A blank or whitespace-only setting falls back to the default host.
    return host.isEmpty() ? QString::fromLatin1(defaultWebHost) : host;
}

QUrl pageUrl(const char *path) { return QUrl(QStringLiteral("http://") + webHost() + QLatin1String(path)); }

QUrl localHelpUrl(const std::string &installDir)
{
    return QUrl::fromLocalFile(QString::fromLocal8Bit(installDir + "/help/help.html"));
}

void setOpener(Opener opener) { openerSlot() = opener ? std::move(opener) : Opener(browserOpener); }

QString cannotOpenText(const QUrl &url)
{
    return QCoreApplication::translate("weblinks", "Could not open this address in a web browser:\n%1")
        .arg(url.toDisplayString(QUrl::PreferLocalFile));
}

void open(const QUrl &url, QWidget *owner)
{
    // The failure may come after the window that asked has closed ("Try it now for FREE").
    const QPointer<QWidget> asker(owner);
    // The QPointer becomes null if the owner is destroyed before a failure is reported; the box
    // then has no owner.
    openerSlot()(url, [url, asker] { tellCannotOpen(url, asker.data()); });
}

} // namespace weblinks
