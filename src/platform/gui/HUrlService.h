#pragma once
// Web addresses open in the user's browser. Tests record the requests instead.
#include <QString>
#include <functional>
#include "HTypes.h"

namespace HPlatform {

using UrlHook = std::function<void(const QString& strUrl)>;
void SetUrlHook(UrlHook hook);

// TRUE when the address was handed on (to the hook or to the desktop).
BOOL OpenUrl(const QString& strUrl);

}  // namespace HPlatform
