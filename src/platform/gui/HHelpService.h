#pragma once
// Context help. The help file is handed to the desktop's viewer; the topic number is for
// the log only, since a desktop viewer cannot open a topic by number. A missing file or
// viewer is not reported.
#include <QString>
#include <functional>
#include "HTypes.h"

namespace HPlatform {

// help file, context id (tests record the requests instead of opening anything).
using HelpHook = std::function<void(const QString& strHelpFile, UINT nContextId)>;
void SetHelpHook(HelpHook hook);

// TRUE when the request was handed on (to the hook or to the viewer).
BOOL ShowHelpContext(const QString& strHelpFile, UINT nContextId);

}  // namespace HPlatform
