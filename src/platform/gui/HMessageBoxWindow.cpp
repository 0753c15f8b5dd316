/*
 * Shows a styled message box and turns the pressed button back into the caller's answer code. One
 * small table pairs Qt buttons with answers; it fills the box, gives the default and Esc buttons,
 * and is searched after the box closes.
 */
#include "HMessageBoxWindow.h"

#include <QApplication>
#include <QMessageBox>

#include "HMessageBoxService.h"
#include "HWindowServices.h"

namespace HPlatform {

int ShowMessageBoxWindow(const QString& text, UINT style, UINT /*helpId*/)
{
    // The cast gives null for no application object and for a plain QCoreApplication alike; a
    // widget needs a QApplication.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return ConsoleMessageBox(text, style);

    QMessageBox box(QApplication::activeWindow());
    SetWindowCaption(&box, MessageBoxCaption());
    box.setText(text);
    switch (style & MB_ICONMASK) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }

    struct Button { QMessageBox::StandardButton button; int answer; };
    Button buttons[3];
    int count = 0;
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        buttons[count++] = {QMessageBox::Ok, IDOK};
        buttons[count++] = {QMessageBox::Cancel, IDCANCEL};
        break;
    case MB_YESNOCANCEL:
        buttons[count++] = {QMessageBox::Yes, IDYES};
        buttons[count++] = {QMessageBox::No, IDNO};
        buttons[count++] = {QMessageBox::Cancel, IDCANCEL};
        break;
    case MB_YESNO:
        buttons[count++] = {QMessageBox::Yes, IDYES};
        buttons[count++] = {QMessageBox::No, IDNO};
        break;
    default:
        buttons[count++] = {QMessageBox::Ok, IDOK};
        break;
    }
    QMessageBox::StandardButtons all;
    for (int i = 0; i < count; ++i)
        all |= buttons[i].button;
    box.setStandardButtons(all);
    // The default bits shifted down are a table index: 1 in a Yes/No box picks No, while 2 is past
    // its two buttons and falls back to Yes.
    int def = static_cast<int>((style & MB_DEFMASK) >> 8);
    if (def >= count)
        def = 0;
    box.setDefaultButton(buttons[def].button);
    // The last entry, Cancel or No, is what Esc answers.
    if (count > 1)
        box.setEscapeButton(buttons[count - 1].button);

    const int pressed = box.exec();
    for (int i = 0; i < count; ++i)
        if (pressed == buttons[i].button)
            return buttons[i].answer;
    // Reached only when the result matches no table entry.
    return SafeAnswer(style);
}

}  // namespace HPlatform
