#include "CQD71App.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <iterator>

#include "CMainFrame.h"
#include "CQD71Doc.h"
#include "CQD71View.h"
#include "HCommonFunc.h"
#include "HComPortList.h"
#include "HDataFile.h"
#include "HFileDialogService.h"
#include "HGlobals.h"
#include "HLogPrint.h"
#include "HProfile.h"
#include "HProgramPath.h"
#include "HSingleInstance.h"
#include "HViewMessages.h"

namespace {

enum : UINT {
    IDS_NO_DEFAULT_FILE = 61459,
};

const QString kInitialize = QStringLiteral("Initialize");
const QString kItem = QStringLiteral("ITEM");
const QString kIniName = QStringLiteral("QD71Win.ini");
const QString kHelpName = QStringLiteral("QD71WIN.chm");
const QString kImageFilter = QStringLiteral("QD71 Files(*.Q71)|*.Q71||");

constexpr int kComPortMin = 1;
constexpr int kComPortMax = 256;
constexpr int kBaudRates[] = {9600, 19200, 38400};

QString ItemKey(int i) { return QStringLiteral("ITEM%1").arg(i); }

QString ProgramBaseName()
{
    const QString strName = QFileInfo(HPlatform::ProgramFilePath()).completeBaseName();
    return strName.isEmpty() ? QStringLiteral("QD71") : strName;
}

}  // namespace

CQD71App::CQD71App() = default;

CQD71App::~CQD71App()
{
    m_pFrame.reset();
    delete g_pComPortList;
    g_pComPortList = nullptr;
}

void CQD71App::SetPortInfoSource(std::unique_ptr<HPortInfoSource> pSource) { m_pPortSource = std::move(pSource); }

// ---------------------------------------------------------------------------------------
// Start-up

BOOL CQD71App::InitInstance(const QStringList& arguments)
{
    HLogPrint::Open();
    HLOG_FUNC_IN("InitInstance");

    // One instance: a later start brings the first one's window to the front and writes nothing.
    m_pInstance = std::make_unique<HSingleInstance>(m_strInstanceName.isEmpty() ? ProgramBaseName() : m_strInstanceName);
    if (!m_pInstance->Claim()) {
        m_bSecondInstance = true;
        HLOG(3, "InitInstance\tanother instance runs");
        return FALSE;
    }

    // Beside the program when that folder can be written, else in the user's configuration
    // folder, so that settings are never lost on a read-only installation. A settings file
    // beside the program that the user may not change (a shop that locks its settings) is
    // where the run starts from; changes go to the user's own copy of it.
    QString strLockedIni;
    g_strIniPath = HPlatform::WritableProgramFile(kIniName, &strLockedIni);
    HProfile::SetProfileSource(g_strIniPath, strLockedIni);
    HProfile::SetProfileName(g_strIniPath);
    m_recentFiles.ReadList();
    ReadSettings();

    // The printer's name comes once the main window is on the screen: asking for it loads the
    // printing system's libraries, which the first window can do without.
    g_strPrinterName.clear();
    g_strUntitled = QStringLiteral("<none>");

    delete g_pComPortList;
    g_pComPortList = m_pPortSource ? new HComPortList(std::move(m_pPortSource)) : new HComPortList();
    // The listing runs beside the window's creation; the first use of the list waits for it.
    g_pComPortList->EnumPortsInBackground();

    const QString strFile = ParseCommandLine(arguments);
    g_nHiddenMode = 0;

    if (!ExistDefaultFile()) {
        MessageBoxById(IDS_NO_DEFAULT_FILE, MB_OK, MB_ICONEXCLAMATION);
        return FALSE;
    }

    m_pDoc = std::make_unique<CQD71Doc>(&m_recentFiles);
    m_pFrame = std::make_unique<CMainFrame>(m_pDoc.get(), this, m_pInstance.get());
    if (!m_pFrame->Create()) {
        m_pFrame.reset();
        return FALSE;
    }
    BOOL bOpened = strFile.isEmpty() ? m_pDoc->OnNewDocument() : m_pDoc->OpenDocumentFile(strFile);
    // A named file that cannot be read has said why; the program then starts as without one,
    // untitled, so that a damaged file never closes it and Save never writes over that file.
    if (!bOpened && !strFile.isEmpty())
        bOpened = m_pDoc->OnNewDocument();
    if (!bOpened) {
        // Nothing to show: the window goes without writing settings of an image never loaded.
        m_pFrame.reset();
        return FALSE;
    }
    m_pFrame->GetView()->OnInitialUpdate(m_pFrame.get());
    m_pFrame->SetReady();
    m_pFrame->UpdateCommandUI();

    // Queued, so that the window is on the screen before the printing system loads.
    connect(m_pFrame.get(), &CMainFrame::FirstExposed, this, [this] {
        g_strPrinterName = GetPrinterName();
        if (m_pFrame)
            m_pFrame->GetView()->ShowPrinterName();
    }, static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    const int nWindowStatus = HProfile::GetProfileInt(kInitialize, QStringLiteral("WINDOW_STATUS"), 0);
    if (nWindowStatus == 1)
        m_pFrame->showMaximized();
    else
        m_pFrame->show();
    HLOG_FUNC_OUT("InitInstance");
    return TRUE;
}

void CQD71App::ReadSettings()
{
    g_strHelpPath = HPlatform::ProgramDirectory() + kHelpName;

    g_nPortType = HProfile::GetProfileInt(kInitialize, QStringLiteral("PORT_TYPE"), 0);
    if (g_nPortType != 0 && g_nPortType != 1)
        g_nPortType = 0;
    g_nComPort = HProfile::GetProfileInt(kInitialize, QStringLiteral("COM_PORT"), kComPortMin);
    if (g_nComPort < kComPortMin || g_nComPort > kComPortMax)
        g_nComPort = kComPortMin;
    g_nBaudRate = HProfile::GetProfileInt(kInitialize, QStringLiteral("BAUDRATE"), kBaudRates[0]);
    if (std::find(std::begin(kBaudRates), std::end(kBaudRates), g_nBaudRate) == std::end(kBaudRates))
        g_nBaudRate = kBaudRates[0];
    for (int i = 0; i < ITEM_GROUP_COUNT; ++i)
        g_aItemVisible[i] = HProfile::GetProfileInt(kItem, ItemKey(i), 1);
    m_bSettingsRead = true;

    HProfile::WriteProfileInt(kInitialize, QStringLiteral("PORT_TYPE"), g_nPortType);
    HProfile::WriteProfileInt(kInitialize, QStringLiteral("COM_PORT"), g_nComPort);
}

QString CQD71App::ParseCommandLine(const QStringList& arguments)
{
    bool bOptionsEnded = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& strArg = arguments[i];
        if (!bOptionsEnded && strArg == QLatin1String("--")) {
            bOptionsEnded = true;
            continue;
        }
        if (!bOptionsEnded && strArg.startsWith(QLatin1Char('-')))
            continue;
        if (!strArg.isEmpty())
            return strArg;
    }
    return QString();
}

BOOL CQD71App::ExistDefaultFile()
{
    const QString strDir = HPlatform::ProgramDirectory();
    for (int i = 0; i < DEFAULT_NAME_COUNT; ++i) {
        const QFileInfo info(strDir + GetDefaultFileName(i));
        if (info.isFile())
            return TRUE;
    }
    return FALSE;
}

// ---------------------------------------------------------------------------------------
// The end of the run

int CQD71App::ExitInstance()
{
    if (m_bSecondInstance)
        return 0;
    HLOG(3, "ExitInstance() ");
    if (m_bSettingsRead) {
        for (int i = 0; i < ITEM_GROUP_COUNT; ++i)
            HProfile::WriteProfileInt(kItem, ItemKey(i), g_aItemVisible[i]);
        m_recentFiles.WriteList();
    }
    delete g_pComPortList;
    g_pComPortList = nullptr;
    return 0;
}

// ---------------------------------------------------------------------------------------
// Commands

void CQD71App::OnFileOpen()
{
    const HPlatform::HFileDialogRequest request = {HPlatform::FILEDIALOG_OPEN, kImageFilter, QStringLiteral("Q71"), QString(),
                                                   OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST, nullptr};
    QString strPath;
    if (!HPlatform::RunFileDialog(request, strPath))
        return;
    if (!CQD71Doc::CheckImageFile(strPath))
        return;
    if (!m_pDoc->CheckSaveModified())
        return;

    // The flags change once the file is accepted; a file that then cannot be read puts them back.
    CQD71View* pView = m_pFrame ? m_pFrame->GetView() : nullptr;
    const BOOL bOldSerialWrite = g_bSerialWrite;
    const BOOL bOldAusCbGroup = g_bAusCbGroupEnable;
    const int nOldTagRequest = pView ? pView->GetTagColumnRequest() : 0;
    g_bSerialWrite = FALSE;
    g_bAusCbGroupEnable = TRUE;
    if (pView)
        pView->SetTagColumnRequest(TRUE);
    if (!m_pDoc->OpenImageFile(strPath)) {
        g_bSerialWrite = bOldSerialWrite;
        g_bAusCbGroupEnable = bOldAusCbGroup;
        if (pView)
            pView->SetTagColumnRequest(nOldTagRequest);
    }
}

void CQD71App::OnOpenRecentFile(int nIndex)
{
    const QString strPath = m_recentFiles.GetAt(nIndex);
    if (strPath.isEmpty())
        return;
    // An entry whose file is no image or cannot be read any more leaves the list; a cancelled
    // question keeps it. The file is checked before the question, as File Open does.
    if (!CQD71Doc::CheckImageFile(strPath)) {
        m_recentFiles.Remove(nIndex);
        return;
    }
    if (!m_pDoc->CheckSaveModified())
        return;
    if (!m_pDoc->OpenDocumentFile(strPath))
        m_recentFiles.Remove(nIndex);
}

QPrinter* CQD71App::GetPrinter()
{
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>();
    return m_pPrinter.get();
}

QString CQD71App::GetPrinterName() const
{
    if (m_pPrinter)
        return m_pPrinter->printerName();
    return QPrinterInfo::defaultPrinterName();
}

void CQD71App::OnFilePrintSetup()
{
    QObject* pView = m_pFrame ? m_pFrame->GetView() : nullptr;
    SendViewMessage(pView, WM_SAVEDATA);
    QPrintDialog dialog(GetPrinter(), m_pFrame.get());
    // Choosing the printer and its settings only: no pages, no selection, no file.
    dialog.setOptions(QAbstractPrintDialog::PrintCollateCopies);
    dialog.exec();
    g_strPrinterName = GetPrinterName();
    SendViewMessage(pView, WM_LOADDATA);
}
