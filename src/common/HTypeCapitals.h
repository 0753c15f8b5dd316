#pragma once
// Edits whose texts the radio knows in capitals only: typed and pasted letters become capitals
// as they come, and the entry still counts as the user's own (taken on OK without Enter).
#include <QLineEdit>
#include <QObject>

inline void TypeCapitals(QLineEdit* p)
{
    QObject::connect(p, &QLineEdit::textEdited, p, [p](const QString& s) {
        if (s == s.toUpper())
            return;
        const int nCursor = p->cursorPosition();
        p->setText(s.toUpper());
        p->setCursorPosition(nCursor);
        p->setModified(true);
    });
}
