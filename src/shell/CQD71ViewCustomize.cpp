// The view's customising path (Shift+F11) and the download of the AUS CB default image that
// it, and Common > Marketing, start when the AUS CB radio type is chosen.
#include <QAction>
#include <vector>

#include "CQD71View.h"
#include "HCommonFunc.h"
#include "HDataFile.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HLogPrint.h"
#include "HMarketingData.h"
#include "HMarketingDialog.h"
#include "HPasswordInputDialog.h"
#include "HProfile.h"
#include "HQD71CommunicationDialog.h"
#include "HRadioSession.h"
#include "HSerialPort.h"
#include "HTiming.h"
#include "HTransferLists.h"
#include "HViewMessages.h"

namespace {

constexpr UINT IDS_FILE_OPEN_PROBLEM = 32;
constexpr UINT IDS_UPDATE_AUS_CB = 151;

// A wrong word uses up one try; Cancel or an empty entry ends the prompting at once, whatever
// tries are left.
constexpr int kCustomizeTries = 3;
// Customize code 7, stored as the radio type 6: the Australian CB market.
constexpr int kAusCbRadioType = 6;
constexpr int kDownloadEndPauseMs = 100;

// The settings file's key of the access word; without it the program's own word holds.
const QString kCustomizeSection = QStringLiteral("Initialize");
const QString kCustomizeKey = QStringLiteral("CUSTOMIZE_WORD");
// Must stay lower case: GetCustomizeWord can return it as it stands, and OnCustomize compares it
// with typed text that has been lowered.
const QString kCustomizeDefault = QStringLiteral("morbidelunx");

}  // namespace

// The modified flag is set before the image is checked, so it is raised even with no image.
// Declining the download that may follow does not take back the Marketing change.
void CQD71View::OnMarketingOk()
{
    g_bModified = TRUE;
    if (m_pMainMemory == nullptr)
        return;
    // Read afresh from the image, because OnCustomize reloads the view's own m_marketing only
    // after this call.
    HMarketingData marketing;
    marketing.Load(m_pMainMemory);
    if (marketing.GetData(HMarketingData::CUSTOMIZE_CODE) == kAusCbRadioType)
        DownloadAusCbDefault();
}

void CQD71View::CreateCustomizeKey()
{
    auto* pAction = new QAction(this);
    pAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F11));
    // The key works while the focus is in the view or in a child such as the grid.
    pAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(pAction, &QAction::triggered, this, [this] { OnCustomize(); });
    addAction(pAction);
}

QString CQD71View::GetCustomizeWord()
{
    const QString strWord = HProfile::GetProfileString(kCustomizeSection, kCustomizeKey, kCustomizeDefault).trimmed();
    // A blank setting counts as no setting, so an empty word can never be the one to match; " AbC
    // " becomes "abc".
    return strWord.isEmpty() ? kCustomizeDefault : strWord.toLower();
}

void CQD71View::OnCustomize()
{
    HLOG_FUNC_IN("OnCustomize");
    if (m_pMainMemory == nullptr) {
        HLOG_FUNC_OUT("OnCustomize");
        return;
    }
    // Commits the grid's edits into the image first; the OnLoadData at the end would otherwise
    // overwrite them with the image's older values.
    OnSaveData();
    // From here each way out of the loop is a break or its normal end, so the old mode is always
    // put back. A return inside the loop would leave the hidden mode on.
    const int nOldHiddenMode = g_nHiddenMode;
    g_nHiddenMode = 1;
    const QString strWord = GetCustomizeWord();
    for (int nTry = 0; nTry < kCustomizeTries; ++nTry) {
        HPasswordInputDialog prompt(this);
        if (prompt.DoModal() != IDOK)
            break;
        // The typed text is compared and forgotten; it never reaches the log.
        const QString strTyped = prompt.GetText().toLower();
        if (strTyped.isEmpty())
            break;
        if (strTyped != strWord) {
            HLOG(3, "Customising: wrong word (try %d)", nTry + 1);
            continue;
        }
        // Taken before the dialog opens, so that Cancel can undo a change of this global; OK keeps
        // the new value.
        const BOOL bSerialWrite = g_bSerialWrite;
        HMarketingDialog dialog(m_pMainMemory, this);
        if (dialog.DoModal() == IDOK) {
            OnMarketingOk();
        } else {
            g_bSerialWrite = bSerialWrite;
        }
        break;
    }
    g_nHiddenMode = nOldHiddenMode;
    OnLoadData();
    HLOG_FUNC_OUT("OnCustomize");
}

int CQD71View::DownloadAusCbDefault()
{
    HLOG_FUNC_IN("DownloadAusCbDefault");
    const QString strPath = GetModuleDirectory() + QString::fromLatin1(AUS_CB_DEFAULT_FILE_NAME);
    if (m_pMainMemory == nullptr) {
        HLOG_FUNC_OUT("DownloadAusCbDefault");
        return 0;
    }
    // 0 means the file passed. Testing it before the question avoids asking about a download that
    // cannot start.
    if (CheckFile(strPath, MEMORY_IMAGE_SIZE) != 0) {
        MessageBoxFormat1(IDS_FILE_OPEN_PROBLEM, 0, MB_ICONSTOP, strPath);
        HLOG_FUNC_OUT("DownloadAusCbDefault");
        return 0;
    }
    // The radio's channels and settings are about to be replaced: asked first.
    if (MessageBoxById(IDS_UPDATE_AUS_CB, MB_YESNO, MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES) {
        HLOG(3, "AUS CB update declined");
        HLOG_FUNC_OUT("DownloadAusCbDefault");
        return 0;
    }
    // The request gets a raw pointer into this buffer, so it has to outlive Run.
    std::vector<BYTE> aWork(MEMORY_IMAGE_SIZE, 0);
    HComRequest* pRequest =
        HRadioSession::NewRequest(HQD71CommunicationDialog::EVENT_AUS_CB_UPDATE, aWork.data(), m_pMainMemory);
    HTransferLists::HConditions conditions;
    conditions.bAusCb = IsAusCbRegion(0, g_nFirmwareVersion, g_nMarketType, g_nFirmwareType);
    HTransferLists::FillRequest(HTransferLists::AUS_CB_UPDATE, conditions, *pRequest);
    // Declared outside the block so that the dialog, which holds its address, is destroyed first.
    HSerialPort port;
    {
        HQD71CommunicationDialog dialog(HQD71CommunicationDialog::MODE_DOWNLOAD, &port, this);
        HRadioSession::Run(dialog, pRequest, HRadioSession::RUN_ACTIVATE | HRadioSession::RUN_DROP_KEYS);
    }
    HTiming::Sleep(kDownloadEndPauseMs);
    HLOG_FUNC_OUT("DownloadAusCbDefault");
    // Tells that the transfer was run, not how it ended.
    return 1;
}
