#pragma once
// The window part's services behind the core interfaces: the message box, the tone-sample
// player, and the wait hook that keeps windows drawn while the program talks to the radio.
// The program and the window tests install them once at start-up. Captions reach the window
// system through SetWindowCaption.
#include <QString>

class QWidget;

namespace HPlatform {

void InstallWindowServices();

// Lets the window system's own events through once: exposures and repaints, moves and the
// desktop's liveness ping. Nothing the user does gets through: keys, clicks and a close
// request stay queued for afterwards, and timers wait too, so no command of the program can
// start in the middle of another. Only on the user-interface thread; a nested call does
// nothing.
void PumpWindowSystem();

// A window just shown is mapped and drawn on the screen before this returns (or a short
// while has passed, on a display that never shows it); a hidden window is left alone.
void DrawWindowNow(QWidget* pWindow);

// Gives a window its caption. Captions are padded with blanks to a fixed length, which a
// title bar that left-aligns its text never shows; one that centres it would push the text
// aside and cut it with an ellipsis, so the window gets the caption without trailing blanks.
void SetWindowCaption(QWidget* pWindow, const QString& strCaption);

}  // namespace HPlatform
