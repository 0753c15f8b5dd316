#pragma once
// The message box as a window (QMessageBox), in the program's caption, with the buttons and
// icon of the style. Outside a widget application it falls back to standard error.
#include <QString>
#include "HTypes.h"

namespace HPlatform {

int ShowMessageBoxWindow(const QString& text, UINT style, UINT helpId);

}  // namespace HPlatform
