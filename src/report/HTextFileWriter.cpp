/*
 * Keeps its settings as string options: the constructor stores defaults, and Open reads them to
 * pick the path and mode, so later option changes don't affect a file already open. Writes then go
 * through the QFile in m_pFile, whose presence marks the writer as open. Failures store a code
 * under "ErrorCode", but a cancelled dialog returns FALSE without one.
 */
#include "HTextFileWriter.h"

#include <QFileInfo>

#include "HFileDialogService.h"

namespace {
const QString kErrorCode = QStringLiteral("ErrorCode");
const QString kFilePath = QStringLiteral("FilePath");
const QString kOpenType = QStringLiteral("FileOpenType");
const QString kDialog = QStringLiteral("Dialog");
const QString kExtension = QStringLiteral("Extension");
const QString kFilter = QStringLiteral("Filter");

constexpr UINT kSaveFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT;
}  // namespace

HTextFileWriter::HTextFileWriter()
{
    SetOption(kFilePath, QString());
    SetOption(kOpenType, QStringLiteral("w"));
    SetOption(kDialog, QStringLiteral("ON"));
    SetOption(kExtension, QStringLiteral(".txt"));
    SetOption(kFilter, QStringLiteral("text Files(*.txt)|*.txt||"));
}

// The result of closing is lost here; call Close first to learn of a failure.
HTextFileWriter::~HTextFileWriter() { Close(); }

void HTextFileWriter::SetError(const char* pszCode) { SetOption(kErrorCode, QString::fromLatin1(pszCode)); }

BOOL HTextFileWriter::ChooseFile()
{
    QString strExtension = GetOption(kExtension);
    // The dialog request gets the extension without its dot: ".txt" becomes "txt".
    if (strExtension.startsWith(QLatin1Char('.')))
        strExtension.remove(0, 1);
    const HPlatform::HFileDialogRequest request{HPlatform::FILEDIALOG_SAVE, GetOption(kFilter), strExtension, QString(),
                                                kSaveFlags, nullptr};
    QString strPath;
    if (!HPlatform::RunFileDialog(request, strPath))
        return FALSE;
    SetOption(kFilePath, QFileInfo(strPath).absoluteFilePath());
    return TRUE;
}

BOOL HTextFileWriter::Open()
{
    if (GetOption(kDialog) == QLatin1String("ON") && !ChooseFile())
        return FALSE;

    // The mode text as the C library reads it: w (truncate) or a (append), b for bytes.
    const QString strMode = GetOption(kOpenType);
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    bool bKnown = true;
    if (strMode.startsWith(QLatin1Char('w')))
        mode |= QIODevice::Truncate;
    else if (strMode.startsWith(QLatin1Char('a')))
        mode |= QIODevice::Append;
    else
        bKnown = false;
    m_bTextMode = !strMode.contains(QLatin1Char('b'));

    auto pFile = std::make_unique<QFile>(GetOption(kFilePath));
    // The mode and path tests come before open(), so an unknown mode never creates or truncates
    // the file.
    if (!bKnown || GetOption(kFilePath).isEmpty() || !pFile->open(mode)) {
        SetError("00");
        return FALSE;
    }
    m_pFile = std::move(pFile);
    return TRUE;
}

BOOL HTextFileWriter::WriteText(const QString& strText)
{
    if (!m_pFile) {
        SetError("01");
        return FALSE;
    }
    QByteArray bytes = strText.toLatin1();
    // Expects bare line feeds: "a\n" grows from 2 bytes to 3, and the check below compares with
    // the expanded size.
    if (m_bTextMode)
        bytes.replace("\n", "\r\n");
    if (m_pFile->write(bytes) != bytes.size()) {
        SetError("01");
        return FALSE;
    }
    return TRUE;
}

// An empty row adds no bytes, yet still fails when no file is open.
BOOL HTextFileWriter::Write(const HDataRow& row) { return WriteText(row.isEmpty() ? QString() : row.constFirst()); }

BOOL HTextFileWriter::Close()
{
    if (!m_pFile)
        return TRUE;
    // Clears the error of an earlier failed write, so that only the closing itself decides the
    // result.
    m_pFile->unsetError();
    m_pFile->close();
    const bool bClosed = m_pFile->error() == QFileDevice::NoError;
    m_pFile.reset();
    if (!bClosed) {
        SetError("01");
        return FALSE;
    }
    return TRUE;
}
