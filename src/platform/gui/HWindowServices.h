#pragma once
// The window part's services behind the core interfaces: the message box and the
// tone-sample player. The program and the window tests install them once at start-up.
// Captions reach the window system through SetWindowCaption.
#include <QString>

class QWidget;

namespace HPlatform {

void InstallWindowServices();

// Gives a window its caption. Captions are padded with blanks to a fixed length, which a
// title bar that left-aligns its text never shows; one that centres it would push the text
// aside and cut it with an ellipsis, so the window gets the caption without trailing blanks.
void SetWindowCaption(QWidget* pWindow, const QString& strCaption);

}  // namespace HPlatform
