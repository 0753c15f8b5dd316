/*
 * Turns a file request into a chosen path, either by asking the hook or by running a modal
 * QFileDialog. Both ways end in the same local text, and an empty one means cancelled.
 * FileDialogNameFilters translates the request's filter for the real dialog only; a hook gets the
 * request as it is.
 */
#include "HFileDialogService.h"

#include <QFileDialog>

namespace HPlatform {
namespace {
FileDialogHook& Hook()
{
    static FileDialogHook hook;
    return hook;
}
}  // namespace

void SetFileDialogHook(FileDialogHook hook) { Hook() = std::move(hook); }

QStringList FileDialogNameFilters(const QString& strFilter)
{
    QStringList filters;
    const QStringList parts = strFilter.split(QLatin1Char('|'));
    // "QD71 Files(*.Q71)|*.Q71||" splits into four parts: one pair, then two empty texts. The
    // empty description at index 2 ends the list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString p = pattern.trimmed();
            if (!patterns.contains(p))
                patterns << p;
            // "*.Q71" gains only "*.q71", its upper form being listed already; "*.Csv" would gain
            // both "*.csv" and "*.CSV".
            for (const QString& variant : {p.toLower(), p.toUpper()}) {
                if (!patterns.contains(variant))
                    patterns << variant;
            }
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

BOOL RunFileDialog(const HFileDialogRequest& request, QString& strPath)
{
    QString strChosen;
    if (Hook()) {
        strChosen = Hook()(request);
    } else {
        QFileDialog dialog(request.pParent);
        const bool bSave = request.nKind == FILEDIALOG_SAVE;
        dialog.setAcceptMode(bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // AnyFile lets the user type a name that does not exist yet.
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
            strChosen = dialog.selectedFiles().constFirst();
    }
    // On cancel strPath keeps the caller's earlier value.
    if (strChosen.isEmpty())
        return FALSE;
    strPath = strChosen;
    return TRUE;
}

}  // namespace HPlatform
