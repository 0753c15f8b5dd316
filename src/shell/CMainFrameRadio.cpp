// The Radio menu and the Channel menu of the main window: Upload, Download and Maintenance as
// one-request sessions, the image made ready before a Download, the follow-ups of an Upload,
// and the channel allocation, which reads the channel pages it newly puts in use.
#include <QApplication>
#include <QToolBar>
#include <cstring>
#include <vector>

#include "CMainFrame.h"
#include "CQD71Doc.h"
#include "CQD71View.h"
#include "H2ToneFrameSteps.h"
#include "H5ToneFrameSteps.h"
#include "HChannelGroupDialog.h"
#include "HChannels.h"
#include "HCommonFunc.h"
#include "HDataFile.h"
#include "HFccNarrowData.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HHardwareData.h"
#include "HImageMap.h"
#include "HLogPrint.h"
#include "HMiscData.h"
#include "HQD71CommunicationDialog.h"
#include "HRadioSession.h"
#include "HSerialPort.h"
#include "HTiming.h"
#include "HTransferLists.h"
#include "HViewMessages.h"

namespace {

constexpr UINT IDS_FCC_NARROW_FORCED = 8003;
constexpr int kEndPauseMs = 100;

// The byte of the signalling common area whose bit 7 the two-tone system does not use.
constexpr int kToneModeByte = HImageMap::SIGNALLING_COMMON;
constexpr BYTE kToneModeKeep = 0x7F;

// The channel-group areas of groups 8-31 and the group bits that belong to them, which no
// Download writes, take fixed values.
struct HClearedArea {
    int nFirst;
    int nLast;
    BYTE nValue;
    bool bNotOnAusCb;  // the AUS CB model keeps its own bytes here
};
const HClearedArea kClearedAreas[] = {
    {58, 81, 0x00, false},  {90, 113, 0xFF, false}, {122, 145, 0xFF, false}, {149, 151, 0xFF, false},
    {153, 155, 0xFF, false}, {157, 159, 0xFF, false}, {176, 223, 0xFF, true},
};

struct HOneRequest {
    UINT nId;
    int nEvent;
    int nMode;
};
const HOneRequest kOneRequests[] = {
    {ID_RADIO_UPLOAD, HQD71CommunicationDialog::EVENT_UPLOAD, HQD71CommunicationDialog::MODE_UPLOAD},
    {ID_RADIO_DOWNLOAD, HQD71CommunicationDialog::EVENT_DOWNLOAD, HQD71CommunicationDialog::MODE_DOWNLOAD},
    {ID_RADIO_MAINTENANCE, HQD71CommunicationDialog::EVENT_MAINTENANCE, HQD71CommunicationDialog::MODE_UPLOAD},
};

const HOneRequest* FindOneRequest(UINT nId)
{
    for (const HOneRequest& row : kOneRequests) {
        if (row.nId == nId)
            return &row;
    }
    return nullptr;
}

// What the lists of a Download depend on: the model the view last showed and whether the PC's
// power-on message is written.
HTransferLists::HConditions DownloadConditions()
{
    HTransferLists::HConditions conditions;
    conditions.bAusCb = IsAusCbRegion(0, g_nFirmwareVersion, g_nMarketType, g_nFirmwareType);
    conditions.bOverWrite = g_bOverWrite;
    return conditions;
}

}  // namespace

BOOL CMainFrame::IsRadioEnabled(UINT nId) const
{
    return ((FindOneRequest(nId) != nullptr || IsAlignmentCommand(nId)) && m_pDoc != nullptr) ? TRUE : FALSE;
}

void CMainFrame::OnMenuRadio(UINT nId)
{
    HLOG_FUNC_IN("OnMenuRadio");
    const HOneRequest* pRow = FindOneRequest(nId);
    if ((pRow == nullptr && !IsAlignmentCommand(nId)) || m_pDoc == nullptr) {
        HLOG_FUNC_OUT("OnMenuRadio");
        return;
    }
    SendView(WM_SAVEDATA);
    m_pToolBar->setEnabled(false);

    switch (nId) {
    case ID_RADIO_UPLOAD: {
        HLOG(3, "Upload start");
        // The radio's image replaces the document's: its changes are saved first or given up.
        const BOOL bWasModified = g_bModified;
        BOOL bDiscarded = FALSE;
        if (!m_pDoc->CheckSaveModified(&bDiscarded)) {
            HLOG(3, "Upload cancelled at the save question");
            break;
        }
        const int nResult = RunCommunication(nId);
        if (nResult == HQD71CommunicationDialog::RESULT_OK) {
            AfterUpload();
        } else if (bDiscarded) {
            // The document still holds the changes the user was ready to give up.
            g_bModified = bWasModified;
        }
        HLOG(3, "Upload end (%d)", nResult);
        break;
    }
    case ID_RADIO_DOWNLOAD: {
        HLOG(3, "Download start");
        PrepareDownload(GetMainMemory());
        const int nResult = RunCommunication(nId);
        g_bSerialWrite = FALSE;
        g_bOverWrite = FALSE;
        HLOG(3, "Download end (%d)", nResult);
        break;
    }
    case ID_RADIO_BASIC_ALIGNMENT:
    case ID_RADIO_CH_FINE_ALIGNMENT:
    case ID_RADIO_ADJUSTMENT_RECOVER:
        RunAlignmentCommand(nId);
        break;
    default:
        HLOG(3, "Maintenance start");
        HLOG(3, "Maintenance end (%d)", RunCommunication(nId));
        break;
    }

    m_pToolBar->setEnabled(true);
    activateWindow();
    if (m_pView)
        m_pView->activateWindow();
    SendView(WM_LOADDATA);
    HLOG_FUNC_OUT("OnMenuRadio");
}

int CMainFrame::RunCommunication(UINT nId)
{
    HLOG_FUNC_IN("RunCommunication");
    const HOneRequest* pRow = FindOneRequest(nId);
    std::vector<BYTE> aWork(MEMORY_IMAGE_SIZE, 0);
    HComRequest* pRequest = HRadioSession::NewRequest(pRow->nEvent, aWork.data(), GetMainMemory());
    switch (nId) {
    case ID_RADIO_UPLOAD: HTransferLists::FillRequest(HTransferLists::UPLOAD, {}, *pRequest); break;
    case ID_RADIO_DOWNLOAD: HTransferLists::FillRequest(HTransferLists::DOWNLOAD, DownloadConditions(), *pRequest); break;
    default: HTransferLists::FillRequest(HTransferLists::MAINTENANCE, {}, *pRequest); break;
    }

    HSerialPort port;
    int nResult;
    {
        HQD71CommunicationDialog dialog(pRow->nMode, &port, this);
        nResult = HRadioSession::Run(dialog, pRequest,
                                     HRadioSession::RUN_ACTIVATE | HRadioSession::RUN_DROP_KEYS);
    }
    if (nId == ID_RADIO_UPLOAD && nResult == HQD71CommunicationDialog::RESULT_OK)
        ApplyUploadNarrowbandRule();

    EndRadioCommand();
    HLOG_FUNC_OUT("RunCommunication");
    return nResult;
}

void CMainFrame::EndRadioCommand()
{
    HTiming::Sleep(kEndPauseMs);
    if (m_pView) {
        m_pView->repaint();
        m_pView->activateWindow();
    }
    m_pToolBar->setEnabled(true);
}

// An uploaded radio with wide channels where the law wants narrow ones gets narrow ones.
void CMainFrame::ApplyUploadNarrowbandRule()
{
    BYTE* pImage = GetMainMemory();
    HFccNarrowData fcc;
    fcc.Load(pImage);
    if (GetNarrowbandPhase() != NARROWBAND_PHASE_FORCE || !fcc.IsRuleOn())
        return;
    HChannels channels;
    channels.Load(pImage);
    if (channels.CheckNarrowband()) {
        channels.ForceNarrowbandAll();
        channels.Save(pImage);
        MessageBoxById(IDS_FCC_NARROW_FORCED, MB_OK, MB_ICONEXCLAMATION);
    } else if (channels.ForceNarrowbandAll()) {
        channels.Save(pImage);
    }
}

void CMainFrame::AfterUpload()
{
    BYTE* pImage = GetMainMemory();
    // The band's frequency range goes into the PC-only tail, which the radio does not send.
    HHardwareData hardware;
    hardware.Load(pImage);
    hardware.SetBandLimits();
    hardware.Save(pImage);
    HMiscData misc;
    misc.Load(pImage);
    misc.ResetAfterUpload(pImage);
    misc.Save(pImage);
    MakeUntitled();
    UpdateSignallingType();
    SetTagColumnRequest(TRUE);
    g_bSerialWrite = FALSE;
    g_bOverWrite = FALSE;
}

void CMainFrame::MakeUntitled()
{
    SetCurrentFilePath(g_strUntitled, m_pDoc);
    if (m_pDoc)
        m_pDoc->SetTitle(g_strFilePath);
}

BOOL CMainFrame::OpenUntitledImage(const QString& strPath)
{
    if (m_pDoc == nullptr || !m_pDoc->OpenDocumentFile(strPath))
        return FALSE;
    MakeUntitled();
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// The image made ready for a Download

// Every step that brings the image into the form the radio is given runs here, before the
// session: the signalling data of the current system normalised (five-tone: encode entries,
// then system entries; two-tone: encode table, then system entries, then the tone-mode bit),
// and the areas that no Download writes cleared.
void CMainFrame::PrepareDownload(BYTE* pImage)
{
    // The image's own type decides: it is what the radio will be given.
    if (ReadSignallingType(pImage) == 0) {
        Normalize5ToneData(pImage);
    } else {
        Normalize2ToneData(pImage);
        ClearToneModeBit(pImage);
    }
    ClearDownloadAreas(pImage);
}

void CMainFrame::ClearToneModeBit(BYTE* pImage) { pImage[kToneModeByte] &= kToneModeKeep; }

void CMainFrame::ClearDownloadAreas(BYTE* pImage)
{
    const BOOL bAusCb = IsAusCbModel();
    for (const HClearedArea& area : kClearedAreas) {
        if (area.bNotOnAusCb && bAusCb)
            continue;
        std::memset(pImage + area.nFirst, area.nValue, static_cast<size_t>(area.nLast - area.nFirst + 1));
    }
}

// ---------------------------------------------------------------------------------------
// Channel > Channel Allocations/Group Alpha Tag

void CMainFrame::OnMenuChannel()
{
    HLOG_FUNC_IN("OnMenuChannel");
    BYTE* pImage = GetMainMemory();
    if (pImage == nullptr) {
        HLOG_FUNC_OUT("OnMenuChannel");
        return;
    }
    SendView(WM_SAVEDATA);
    HChannels channels;
    channels.Load(pImage);
    const int nOldPages = HTransferLists::ChannelPagesInUse(channels.GetAllocatedChannelCount());

    HChannelGroupDialog dialog(pImage);
    if (dialog.DoModal() != IDOK) {
        for (int g = 0; g < GROUP_VOTE_FLAGS; ++g)
            g_aGroupVoteMode[g] = 0;
        HLOG_FUNC_OUT("OnMenuChannel");
        return;
    }
    g_bModified = TRUE;
    channels.Load(pImage);
    const int nNewPages = HTransferLists::ChannelPagesInUse(channels.GetAllocatedChannelCount());
    if (nNewPages > nOldPages) {
        // The new channels start from the model's default image, then from the radio when one
        // answers.
        HHardwareData hardware;
        hardware.Load(pImage);
        std::vector<BYTE> aWork(pImage, pImage + MEMORY_IMAGE_SIZE);
        std::vector<BYTE> aDefault(MEMORY_IMAGE_SIZE, 0);
        ReadModelDefaultImage(channels.IsAusCbModel(0, 0), hardware.GetData(HHardwareData::BAND),
                              hardware.GetData(HHardwareData::PRODUCT_TYPE), aDefault.data());
        const int nFrom = HImageMap::CHANNEL_RECORDS + HImageMap::FLASH_PAGE_SIZE * nOldPages;
        const size_t nCount = static_cast<size_t>(HImageMap::FLASH_PAGE_SIZE * (nNewPages - nOldPages));
        std::memcpy(aWork.data() + nFrom, aDefault.data() + nFrom, nCount);
        std::memcpy(pImage + nFrom, aDefault.data() + nFrom, nCount);

        HComRequest* pRequest = HRadioSession::NewRequest(HQD71CommunicationDialog::EVENT_ADD_CHANNEL_UPLOAD,
                                                          aWork.data(), pImage);
        HTransferLists::FillChannelAllocation(nOldPages, nNewPages, *pRequest);
        HSerialPort port;
        HQD71CommunicationDialog session(HQD71CommunicationDialog::MODE_UPLOAD, &port, this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        HRadioSession::Run(session, pRequest, HRadioSession::RUN_HIDDEN);
        QApplication::restoreOverrideCursor();
    }
    SendView(WM_LOADDATA);
    HLOG_FUNC_OUT("OnMenuChannel");
}
