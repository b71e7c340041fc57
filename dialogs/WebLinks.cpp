#include "dialogs/WebLinks.h"

#include "platform/Browser.h"
#include "settings/Config.h"

#include <QSettings>

namespace weblinks {

namespace {
Opener &openerSlot()
{
    static Opener opener = [](const QUrl &url) { openUrl(url); };
    return opener;
}
} // namespace

QString webHost()
{
    QSettings store(QString::fromUtf8(organizationName), QString::fromUtf8(productName));
    const QString host = store.value(QStringLiteral("WebHost")).toString().trimmed();
    return host.isEmpty() ? QString::fromLatin1(defaultWebHost) : host;
}

QUrl pageUrl(const char *path) { return QUrl(QStringLiteral("http://") + webHost() + QLatin1String(path)); }

QUrl localHelpUrl(const std::string &installDir)
{
    return QUrl::fromLocalFile(QString::fromLocal8Bit(installDir + "/help/help.html"));
}

void setOpener(Opener opener) { openerSlot() = std::move(opener); }

void open(const QUrl &url)
{
    if (openerSlot())
        openerSlot()(url);
}

} // namespace weblinks
