#pragma once
// The application message box. Everything the program tells the user in a box goes
// through ShowMessageBox, so tests can answer the boxes in place of a user. The box itself
// is a window: the program's window part installs it at start-up (InstallWindowServices);
// the data model and the command-line tools only reach this interface.
#include <QString>
#include <functional>
#include "HTypes.h"

namespace HPlatform {

// text, style (buttons | icon | default button), help context id -> IDOK, IDCANCEL, IDYES or IDNO.
using MessageBoxHook = std::function<int(const QString& text, UINT style, UINT helpId)>;

// Replaces the box with a function (tests); an empty function restores the installed box.
void SetMessageBoxHook(MessageBoxHook hook);

// The window that shows the boxes, installed once by the window part; empty removes it.
void SetMessageBoxPresenter(MessageBoxHook presenter);

// The caption of every box: the application's title.
void SetMessageBoxCaption(const QString& caption);
QString MessageBoxCaption();

// Shows the box modally and returns the button pressed. Without a box installed, or without
// a widget application (a command-line tool, a model test), the text goes to standard error
// and the answer is the one that changes nothing: OK, Cancel, or No.
int ShowMessageBox(const QString& text, UINT style, UINT helpId = 0);

// The text on standard error and the safe answer: a box where nobody can see one.
int ConsoleMessageBox(const QString& text, UINT style);

// The answer a box of this style gives when nobody can answer it.
int SafeAnswer(UINT style);

}  // namespace HPlatform
