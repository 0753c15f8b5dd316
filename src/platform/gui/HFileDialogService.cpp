#include "HFileDialogService.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "HMessageBoxService.h"
#include "HProfile.h"

namespace HPlatform {
namespace {
FileDialogHook& Hook()
{
    static FileDialogHook hook;
    return hook;
}

QString& StateFileOverride()
{
    static QString path;
    return path;
}

const QString kLastFolder = QStringLiteral("Last Folder");

// The kind of file a dialog is for, as the key of its folder: "q71", "csv".
QString FileKind(const HFileDialogRequest& request)
{
    QString strKind = request.strDefaultExt;
    if (strKind.isEmpty()) {
        // "text Files(*.txt)|*.txt||": the extension of the first pattern.
        const QString strPattern = request.strFilter.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(';'), 0, 0);
        strKind = strPattern.section(QLatin1Char('.'), -1).trimmed();
    }
    while (strKind.startsWith(QLatin1Char('.')))
        strKind.remove(0, 1);
    // A key of the state file holds no section or value marks.
    if (strKind.contains(QLatin1Char('=')) || strKind.contains(QLatin1Char('[')) || strKind.contains(QLatin1Char('*')))
        return QString();
    return strKind.toLower();
}

// The folder of a picked file, for the next dialog of its kind. Nothing the program opens or
// writes depends on it, so a state file that cannot be written is not worth a word.
void RememberFolder(const HFileDialogRequest& request, const QString& strPath)
{
    const QString strKind = FileKind(request);
    const QString strFile = FileDialogStateFile();
    const QFileInfo folder(QFileInfo(strPath).absolutePath());
    if (strKind.isEmpty() || strFile.isEmpty() || !folder.isDir())
        return;
    QDir().mkpath(QFileInfo(strFile).absolutePath());
    HProfile::WritePrivateProfileString(kLastFolder, strKind, folder.absoluteFilePath(), strFile);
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
    if (!request.strStartFolder.isEmpty())
        dialog.setDirectory(request.strStartFolder);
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

QString CreatePromptText(const QString& strPath)
{
    return strPath + QStringLiteral("\r\nThis file does not exist yet.\r\nDo you want to create it?");
}

void SetFileDialogStateFile(const QString& strPath) { StateFileOverride() = strPath; }

QString FileDialogStateFile()
{
    if (!StateFileOverride().isEmpty())
        return StateFileOverride();
    const QString strConfig = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return strConfig.isEmpty() ? QString() : strConfig + QStringLiteral("/FileDialogs.ini");
}

QString FileDialogStartFolder(const HFileDialogRequest& request)
{
    const QString strKind = FileKind(request);
    const QString strFile = FileDialogStateFile();
    if (strKind.isEmpty() || strFile.isEmpty())
        return QString();
    // A damaged or missing file reads as no folder; a folder since removed is forgotten.
    const QString strFolder = HProfile::GetPrivateProfileString(kLastFolder, strKind, QString(), strFile);
    const QFileInfo folder(strFolder);
    return (!strFolder.isEmpty() && folder.isAbsolute() && folder.isDir()) ? folder.absoluteFilePath() : QString();
}

BOOL RunFileDialog(const HFileDialogRequest& request, QString& strPath)
{
    HFileDialogRequest shown = request;
    shown.strStartFolder = FileDialogStartFolder(request);
    for (;;) {
        const QString strChosen = Hook() ? Hook()(shown) : ShowDialog(shown);
        if (strChosen.isEmpty())
            return FALSE;
        // A name that does not exist yet is created only when the user says so; otherwise
        // the dialog comes back for another choice.
        if (!(shown.nFlags & OFN_CREATEPROMPT) || QFileInfo::exists(strChosen) ||
            ShowMessageBox(CreatePromptText(strChosen), MB_YESNO | MB_ICONQUESTION) == IDYES) {
            RememberFolder(request, strChosen);
            strPath = strChosen;
            return TRUE;
        }
        shown.strInitialName = strChosen;
    }
}

}  // namespace HPlatform
