#pragma once
// The open and save file dialogs. Every file name the user picks goes through here, so tests
// can answer the dialogs in place of a user.
#include <QString>
#include <QStringList>
#include <functional>
#include "HTypes.h"

class QWidget;

// Dialog flags the program's own code is written in. The dialog here has no read-only box and
// never changes the working folder, so OFN_HIDEREADONLY and OFN_NOCHANGEDIR only travel with
// the request.
constexpr UINT OFN_READONLY = 0x00000001u;
constexpr UINT OFN_OVERWRITEPROMPT = 0x00000002u;  // ask before replacing an existing file
constexpr UINT OFN_HIDEREADONLY = 0x00000004u;
constexpr UINT OFN_NOCHANGEDIR = 0x00000008u;
constexpr UINT OFN_FILEMUSTEXIST = 0x00001000u;    // open: only existing files
constexpr UINT OFN_CREATEPROMPT = 0x00002000u;     // ask before creating a file that is not there

namespace HPlatform {

enum HFileDialogKind : int { FILEDIALOG_OPEN = 0, FILEDIALOG_SAVE = 1 };

struct HFileDialogRequest {
    int nKind;                 // HFileDialogKind
    QString strFilter;         // "QD71 Files(*.Q71)|*.Q71||": description|patterns pairs
    QString strDefaultExt;     // appended to a name typed without extension ("Q71")
    QString strInitialName;
    UINT nFlags;               // OFN_*
    QWidget* pParent;
    // Filled in by RunFileDialog, never by the caller: the folder the dialog starts in (the
    // one last used for this kind of file), empty for the dialog's usual start.
    QString strStartFolder = QString();
};

// The request (with its start folder) -> the chosen path, or an empty text when the user
// cancelled.
using FileDialogHook = std::function<QString(const HFileDialogRequest& request)>;

// Replaces the dialogs with a function (tests); an empty function restores the real dialogs.
void SetFileDialogHook(FileDialogHook hook);

// Runs the dialog modally. TRUE and the chosen path in strPath on OK; FALSE on Cancel.
// With OFN_CREATEPROMPT a name that does not exist yet is taken only after the user says
// yes to creating it; no brings the dialog back with that name.
BOOL RunFileDialog(const HFileDialogRequest& request, QString& strPath);

// The "description|patterns|...||" filter as the dialog lists it: one entry per pair,
// "QD71 Files(*.Q71) (*.Q71 *.q71)". A pattern matches its extension in either case, since the
// files come from systems whose names ignore case.
QStringList FileDialogNameFilters(const QString& strFilter);

// The question asked before a file is created, naming it.
QString CreatePromptText(const QString& strPath);

// The dialogs remember, per kind of file (its default extension, else its filter's first
// pattern), the folder a file was last picked in, in a small state file of their own. The
// file is QStandardPaths' AppConfigLocation + "/FileDialogs.ini" unless a test points it
// elsewhere; an empty path restores that.
void SetFileDialogStateFile(const QString& strPath);
QString FileDialogStateFile();

// The folder the dialog of this request starts in: the one last used for its kind when it
// still exists, else empty (the dialog's usual start).
QString FileDialogStartFolder(const HFileDialogRequest& request);

}  // namespace HPlatform
