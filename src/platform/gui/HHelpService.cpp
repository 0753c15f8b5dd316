/*
 * Passes a help request to the hook, if set, or opens the file in the desktop's viewer.
 */
#include "HHelpService.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace HPlatform {
namespace {
HelpHook& Hook()
{
    static HelpHook hook;
    return hook;
}
}  // namespace

void SetHelpHook(HelpHook hook) { Hook() = std::move(hook); }

BOOL ShowHelpContext(const QString& strHelpFile, UINT nContextId)
{
    // The hook comes before the file check, so it also receives empty or missing file names.
    if (Hook()) {
        Hook()(strHelpFile, nContextId);
        return TRUE;
    }
    if (strHelpFile.isEmpty() || !QFileInfo(strHelpFile).isFile())
        return FALSE;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(strHelpFile)) ? TRUE : FALSE;
}

}  // namespace HPlatform
