#include "platform/Browser.h"

#include <QDesktopServices>

bool openUrl(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}
