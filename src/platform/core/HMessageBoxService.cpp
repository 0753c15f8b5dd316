/*
 * Sends each box to the first taker: the hook, then the presenter, then standard error with a
 * fixed answer. The hook, presenter and caption are function-local statics, so they are built on
 * first use and can be set from any start-up code.
 */
#include "HMessageBoxService.h"

#include <cstdio>

namespace HPlatform {
namespace {
MessageBoxHook& Hook()
{
    static MessageBoxHook hook;
    return hook;
}
MessageBoxHook& Presenter()
{
    static MessageBoxHook presenter;
    return presenter;
}
QString& Caption()
{
    static QString caption = QStringLiteral("QD71");
    return caption;
}
}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }
void SetMessageBoxPresenter(MessageBoxHook presenter) { Presenter() = std::move(presenter); }
void SetMessageBoxCaption(const QString& caption) { Caption() = caption; }
QString MessageBoxCaption() { return Caption(); }

int SafeAnswer(UINT style)
{
    // The mask drops the icon and default-button bits, so MB_YESNO with any icon still answers
    // IDNO.
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}

int ConsoleMessageBox(const QString& text, UINT style)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return SafeAnswer(style);
}

int ShowMessageBox(const QString& text, UINT style, UINT helpId)
{
    if (Hook())
        return Hook()(text, style, helpId);
    if (Presenter())
        return Presenter()(text, style, helpId);
    return ConsoleMessageBox(text, style);
}

}  // namespace HPlatform
