#include "HFileDialogService.h"

#include <QFileDialog>
#include <QFileInfo>

#include "HMessageBoxService.h"

namespace HPlatform {
namespace {
FileDialogHook& Hook()
{
    static FileDialogHook hook;
    return hook;
}

QString ShowDialog(const HFileDialogRequest& request)
{
    QFileDialog dialog(request.pParent);
    const bool bSave = request.nKind == FILEDIALOG_SAVE;
    dialog.setAcceptMode(bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(bSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(FileDialogNameFilters(request.strFilter));
    dialog.setDefaultSuffix(request.strDefaultExt);
    QFileDialog::Options options;
    if (!(request.nFlags & OFN_OVERWRITEPROMPT))
        options |= QFileDialog::DontConfirmOverwrite;
    dialog.setOptions(options);
    if (!request.strInitialName.isEmpty())
        dialog.selectFile(request.strInitialName);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        return dialog.selectedFiles().constFirst();
    return QString();
}
}  // namespace

void SetFileDialogHook(FileDialogHook hook) { Hook() = std::move(hook); }

QStringList FileDialogNameFilters(const QString& strFilter)
{
    QStringList filters;
    const QStringList parts = strFilter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString p = pattern.trimmed();
            if (!patterns.contains(p))
                patterns << p;
            for (const QString& variant : {p.toLower(), p.toUpper()}) {
                if (!patterns.contains(variant))
                    patterns << variant;
            }
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

QString CreatePromptText(const QString& strPath)
{
    return strPath + QStringLiteral("\r\nThis file does not exist yet.\r\nDo you want to create it?");
}

BOOL RunFileDialog(const HFileDialogRequest& request, QString& strPath)
{
    HFileDialogRequest shown = request;
    for (;;) {
        const QString strChosen = Hook() ? Hook()(shown) : ShowDialog(shown);
        if (strChosen.isEmpty())
            return FALSE;
        // A name that does not exist yet is created only when the user says so; otherwise
        // the dialog comes back for another choice.
        if (!(shown.nFlags & OFN_CREATEPROMPT) || QFileInfo::exists(strChosen) ||
            ShowMessageBox(CreatePromptText(strChosen), MB_YESNO | MB_ICONQUESTION) == IDYES) {
            strPath = strChosen;
            return TRUE;
        }
        shown.strInitialName = strChosen;
    }
}

}  // namespace HPlatform
