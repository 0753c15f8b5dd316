#include "CQD71Doc.h"

#include <array>
#include <cstring>

#include "CQD71View.h"
#include "H5ToneSystemDialog.h"
#include "HCommonFunc.h"
#include "HFccNarrowData.h"
#include "HFileDialogService.h"
#include "HGlobals.h"
#include "HHardwareData.h"
#include "HImageMap.h"
#include "HLogPrint.h"
#include "HProfile.h"
#include "HRecentFileList.h"
#include "HSignallingTypeDialog.h"
#include "HViewMessages.h"

namespace {

enum : UINT {
    IDS_FILE_OPEN_PROBLEM = 32,
    IDS_FILE_READ_PROBLEM = 34,
    IDS_WRITE_DEFAULT_FILE = 36,
    IDS_FILE_FORMAT_INVALID = 37,
    IDS_SAVE_CHANGES = 146,
    IDS_FCC_NARROW_CAUTION = 8002,
};

const QString kImageFilter = QStringLiteral("QD71 Files(*.Q71)|*.Q71||");
const QString kImageExtension = QStringLiteral("Q71");

// Product type: bits 3-4 of the hardware byte.
constexpr BYTE kProductTypeMask = 0x18;
constexpr int kProductTypeShift = 3;

// "End Status": the model of the image open when the program last ended.
int ReadEndStatusProductType()
{
    const int n = HProfile::GetPrivateProfileInt(QStringLiteral("End Status"), QStringLiteral("ProductType"), 0, g_strIniPath);
    return (n >= HHardwareData::PRODUCT_MOBILE && n <= HHardwareData::PRODUCT_HANDHELD) ? n : HHardwareData::PRODUCT_MOBILE;
}

int ReadEndStatusBand()
{
    const int n = HProfile::GetPrivateProfileInt(QStringLiteral("End Status"), QStringLiteral("Freq.Band"), 7, g_strIniPath);
    // Band 1 has no radio, and 7 or more means none was chosen: the first default file found.
    // A negative value is damage as well; its low bits must not ask for a named file.
    return (n == 0 || (n >= 2 && n <= 6)) ? n : 7;
}

}  // namespace

CQD71Doc::CQD71Doc(HRecentFileList* pRecentFiles, QObject* pParent) : QObject(pParent), m_pRecentFiles(pRecentFiles)
{
}

CQD71Doc::~CQD71Doc() = default;

// ---------------------------------------------------------------------------------------
// Filling the image

BOOL CQD71Doc::LoadImage(int nCode, int nProductType)
{
    const int nBand = nCode & DEFAULT_LOOKUP_BAND_MASK;
    const bool bNamed = (nCode & DEFAULT_LOOKUP_FLAG_MASK) == DEFAULT_LOOKUP_NAMED_FILE;

    // The file goes into a buffer first, so a file that cannot be read completely leaves the
    // image as it was.
    std::array<BYTE, MEMORY_IMAGE_SIZE> buffer{};
    BOOL bRead = FALSE;
    if (bNamed) {
        bRead = ReadDataFile(g_strFilePath, buffer.data());   // reports why a file cannot be read
    } else {
        // A new image made from a default file is still untitled: the lookup's path is only
        // where the image came from, and saving must not go there unasked.
        const QString strUntitledPath = g_strFilePath;
        if (FindDefaultFile(nBand, nProductType, nCode))
            bRead = ReadDataFile(g_strFilePath, buffer.data());
        g_strFilePath = strUntitledPath;
    }

    if (bRead) {
        std::memcpy(m_aMemory, buffer.data(), MEMORY_IMAGE_SIZE);
        BYTE& rHardware = m_aMemory[HImageMap::HARDWARE_BITS];
        if (bNamed)
            nProductType = (rHardware & kProductTypeMask) >> kProductTypeShift;
        if (nProductType == HHardwareData::PRODUCT_MOBILE || nProductType == HHardwareData::PRODUCT_MOBILE_DTMF)
            rHardware = static_cast<BYTE>((rHardware & ~kProductTypeMask) | (nProductType << kProductTypeShift));
        g_bOverWrite = FALSE;
    } else if (bNamed) {
        HLOG(2, "LoadImage\tnot read [%s]", qPrintable(g_strFilePath));
        return FALSE;
    } else {
        GetDefaultImage(nBand, nProductType, m_aMemory);
    }
    SetTitle(g_strFilePath);
    return TRUE;
}

BOOL CQD71Doc::OpenImage(const QString& strPath, int nCode, int nProductType)
{
    const bool bNamed = (nCode & DEFAULT_LOOKUP_FLAG_MASK) == DEFAULT_LOOKUP_NAMED_FILE;
    const QString strOldPath = g_strFilePath;
    // A file becomes the current one, and enters the recent files, only once it was read.
    if (bNamed)
        g_strFilePath = strPath;
    else
        SetCurrentFilePath(strPath, this);
    if (!LoadImage(nCode, nProductType)) {
        g_strFilePath = strOldPath;
        return FALSE;
    }
    if (bNamed)
        SetCurrentFilePath(strPath, this);
    UpdateAllViews();
    return TRUE;
}

BOOL CQD71Doc::OnNewDocument()
{
    HLOG_FUNC_IN("OnNewDocument");
    g_strFilePath = g_strUntitled;
    SetCurrentFilePath(g_strFilePath, this);
    const int nProductType = ReadEndStatusProductType();
    const int nBand = ReadEndStatusBand();
    const int nDisplayType = HProfile::GetPrivateProfileInt(QStringLiteral("End Status"), QStringLiteral("LCDType"), 0, g_strIniPath);
    LoadImage(nBand, nProductType);
    WriteDisplayType(m_aMemory, nDisplayType);
    HLOG_FUNC_OUT("OnNewDocument");
    return TRUE;
}

BOOL CQD71Doc::CheckImageFile(const QString& strPath)
{
    switch (CheckFile(strPath, MEMORY_IMAGE_SIZE)) {
    case 0:
        return TRUE;
    case 1:
        MessageBoxFormat1(IDS_FILE_OPEN_PROBLEM, MB_OK, MB_ICONSTOP, strPath);
        return FALSE;
    case 2:
    case 3:
        MessageBoxFormat1(IDS_FILE_FORMAT_INVALID, MB_OK, MB_ICONSTOP, strPath);
        return FALSE;
    default:
        MessageBoxFormat1(IDS_FILE_READ_PROBLEM, MB_OK, MB_ICONSTOP, strPath);
        return FALSE;
    }
}

BOOL CQD71Doc::OpenDocumentFile(const QString& strPath)
{
    // A file that is no image never replaces the current one: not even its first image's worth
    // of a longer file is taken, so Save cannot cut that file down unasked.
    if (!CheckImageFile(strPath) || !CheckSaveModified())
        return FALSE;
    return OpenImage(strPath, LOAD_NAMED_FILE_ANY_BAND, HHardwareData::PRODUCT_MOBILE);
}

BOOL CQD71Doc::NewImage(int nBand, int nProductType)
{
    if (!CheckSaveModified())
        return FALSE;
    return OpenImage(g_strUntitled, nBand, nProductType);
}

BOOL CQD71Doc::OpenImageFile(const QString& strPath)
{
    if (!CheckSaveModified())
        return FALSE;
    return OpenImage(strPath, LOAD_NAMED_FILE, HHardwareData::PRODUCT_MOBILE);
}

void CQD71Doc::WriteDisplayType(BYTE* pImage, int nDisplayType)
{
    HHardwareData hardware;
    hardware.Load(pImage);
    const int nProductType = hardware.GetData(HHardwareData::PRODUCT_TYPE);
    hardware.SetData(nProductType > HHardwareData::PRODUCT_MOBILE_DTMF ? HHardwareData::DISPLAY_HANDHELD
                                                                       : HHardwareData::DISPLAY_MOBILE,
                     nDisplayType);
    hardware.Save(pImage);
}

// ---------------------------------------------------------------------------------------
// Saving

BOOL CQD71Doc::CheckSaveModified(BOOL* pbDiscarded)
{
    if (pbDiscarded)
        *pbDiscarded = FALSE;
    if (!g_bModified)
        return TRUE;
    const int nAnswer = MessageBoxById(IDS_SAVE_CHANGES, MB_YESNOCANCEL, MB_ICONEXCLAMATION);
    if (nAnswer == IDCANCEL)
        return FALSE;
    // "Yes" that did not end in a written file discards nothing.
    if (nAnswer == IDYES && !OnFileSaveAs())
        return FALSE;
    if (pbDiscarded)
        *pbDiscarded = nAnswer == IDNO ? TRUE : FALSE;
    g_bModified = FALSE;
    return TRUE;
}

void CQD71Doc::ApplyNarrowbandRule()
{
    HFccNarrowData fcc;
    fcc.Load(m_aMemory);
    if (!fcc.IsRuleOn() || !IsNarrowbandMandatory() || m_pView == nullptr)
        return;
    if (m_pView->GetChannels().ForceNarrowbandAll())
        MessageBoxById(IDS_FCC_NARROW_CAUTION, MB_OK, MB_ICONEXCLAMATION);
}

void CQD71Doc::CommitView() { SendViewMessage(m_pView, WM_SAVEDATA); }

BOOL CQD71Doc::OnFileSave()
{
    if (g_strFilePath == g_strUntitled)
        return OnFileSaveAs();
    ApplyNarrowbandRule();
    CommitView();
    const BOOL bWritten = SaveImage();
    UpdateAllViews();
    return bWritten;
}

BOOL CQD71Doc::OnFileSaveAs()
{
    ApplyNarrowbandRule();
    CommitView();
    const HPlatform::HFileDialogRequest request = {
        HPlatform::FILEDIALOG_SAVE, kImageFilter, kImageExtension, QString(),
        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT, nullptr};
    QString strPath;
    BOOL bWritten = FALSE;
    if (HPlatform::RunFileDialog(request, strPath))
        bWritten = SaveImageAs(strPath);
    UpdateAllViews();
    return bWritten;
}

BOOL CQD71Doc::SaveImageAs(const QString& strPath)
{
    // The checks and their messages name the path being written; the document keeps its old
    // path, title and flags unless the file was written.
    const QString strOldPath = g_strFilePath;
    g_strFilePath = strPath;
    if (!SaveImage()) {
        g_strFilePath = strOldPath;
        return FALSE;
    }
    SetCurrentFilePath(strPath, this);
    SetTitle(g_strFilePath);
    return TRUE;
}

BOOL CQD71Doc::SaveImage()
{
    // A 5-tone file keeps each system's copy of its call table equal to the table.
    if (HSignallingTypeDialog(m_aMemory).LoadSignallingType() == 0)
        H5ToneSystemDialog(m_aMemory).NormalizeData();
    if (!CheckReadOnly(g_strFilePath))
        return FALSE;
    if (IsDefaultFileName(g_strFilePath) && MessageBoxById(IDS_WRITE_DEFAULT_FILE, MB_YESNO, MB_ICONQUESTION) != IDYES)
        return FALSE;
    if (g_strFilePath.isEmpty() || g_strFilePath == g_strUntitled) {
        MessageBoxFormat1(IDS_FILE_OPEN_PROBLEM, MB_OK, MB_ICONSTOP, g_strUntitled);
        return FALSE;
    }
    if (!WriteDataFile(g_strFilePath, m_aMemory))
        return FALSE;
    g_bSerialWrite = FALSE;
    g_bOverWrite = FALSE;
    SetTitle(g_strFilePath);
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Title, path and views

void CQD71Doc::SetTitle(const QString& /*strTitle*/)
{
    m_strTitle = g_strFilePath;
    emit TitleChanged(m_strTitle);
}

void CQD71Doc::SetPathName(const QString& strPath) { m_strPathName = strPath; }

void CQD71Doc::AddToRecentFileList(const QString& strPath)
{
    if (m_pRecentFiles)
        m_pRecentFiles->Add(strPath);
}

void CQD71Doc::UpdateAllViews()
{
    if (m_pView)
        m_pView->OnUpdate();
}
