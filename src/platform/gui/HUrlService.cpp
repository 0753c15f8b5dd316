/*
 * Passes an address to the hook, if set, or to the desktop after checking it.
 */
#include "HUrlService.h"

#include <QDesktopServices>
#include <QUrl>

namespace HPlatform {
namespace {
UrlHook& Hook()
{
    static UrlHook hook;
    return hook;
}
}  // namespace

void SetUrlHook(UrlHook hook) { Hook() = std::move(hook); }

BOOL OpenUrl(const QString& strUrl)
{
    if (Hook()) {
        Hook()(strUrl);
        return TRUE;
    }
    // An address without a scheme counts as relative and is refused, so a bare host name does not
    // open.
    const QUrl url(strUrl, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return FALSE;
    return QDesktopServices::openUrl(url) ? TRUE : FALSE;
}

}  // namespace HPlatform
