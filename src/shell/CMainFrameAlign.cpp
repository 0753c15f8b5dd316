// The alignment commands of the Radio menu: Basic Alignment (F8) and CH Fine Alignment. Each
// runs a start session that leaves the radio in adjustment mode, the alignment sheet or dialog
// that drives it command by command, and an end session that takes it back into clone mode and
// writes the result. Adjustment Recovery is in CMainFrameRecovery.cpp.
#include <cstring>
#include <vector>

#include "CMainFrame.h"
#include "CQD71Doc.h"
#include "HAdjustBlockA.h"
#include "HBasicAlignPages.h"
#include "HChannelAlignment.h"
#include "HChannels.h"
#include "HComAlignment.h"
#include "HCommonFunc.h"
#include "HDataFile.h"
#include "HGlobals.h"
#include "HHardwareData.h"
#include "HImageMap.h"
#include "HLogPrint.h"
#include "HMessageBoxService.h"
#include "HPropertySheet.h"
#include "HQD71CommunicationDialog.h"
#include "HRadioSession.h"
#include "HSerialPort.h"
#include "HStringTable.h"
#include "HTiming.h"
#include "HTransferLists.h"

namespace {

constexpr UINT IDS_SETUP_WRITE_FAILED = 145;
constexpr UINT IDS_FORMER_DATA_KEPT = 8021;
constexpr int kSheetPauseMs = 2000;  // the radio settles in adjustment mode before the first command

using Dlg = HQD71CommunicationDialog;

// One request through a session dialog of its own on the command's port.
int RunRequest(HComRequest* pRequest, int nMode, HSerialPort& port, QWidget* pFrame)
{
    Dlg session(nMode, &port, pFrame);
    return HRadioSession::Run(session, pRequest, 0);
}

HComRequest* NewRequest(int nEvent, BYTE* pWork, BYTE* pImage, const HTransferLists::HTransfer& transfer)
{
    HComRequest* pRequest = HRadioSession::NewRequest(nEvent, pWork, pImage);
    HTransferLists::FillRequest(transfer, {}, *pRequest);
    return pRequest;
}

}  // namespace

BOOL CMainFrame::IsAlignmentCommand(UINT nId)
{
    return nId == ID_RADIO_BASIC_ALIGNMENT || nId == ID_RADIO_CH_FINE_ALIGNMENT || nId == ID_RADIO_ADJUSTMENT_RECOVER;
}

void CMainFrame::RunAlignmentCommand(UINT nId)
{
    switch (nId) {
    case ID_RADIO_BASIC_ALIGNMENT: OnBasicAlignment(); break;
    case ID_RADIO_CH_FINE_ALIGNMENT: OnChFineAlignment(); break;
    case ID_RADIO_ADJUSTMENT_RECOVER: OnAdjustmentRecovery(); break;
    default: break;
    }
}

// The document becomes the radio's data: every byte the radio keeps, and the PC-only tail of
// the band's default image. It is untitled and modified, so no Save puts radio data over the
// user's file unasked.
void CMainFrame::TakeRadioImage(const BYTE* pRadio)
{
    BYTE* pImage = GetMainMemory();
    HHardwareData hardware;
    hardware.Load(pRadio);
    GetDefaultImage(hardware.GetData(HHardwareData::BAND), 0, pImage);
    std::memcpy(pImage, pRadio, HImageMap::TAIL_START);
    MakeUntitled();
    g_bModified = TRUE;
    UpdateSignallingType();
}

void CMainFrame::OnBasicAlignment()
{
    HLOG(3, "Basic Alignment start");
    // The document is replaced by the radio's data: its changes are saved first or given up.
    const BOOL bWasModified = g_bModified;
    BOOL bDiscarded = FALSE;
    if (!m_pDoc->CheckSaveModified(&bDiscarded)) {
        HLOG(3, "Basic Alignment cancelled at the save question");
        return;
    }
    std::vector<BYTE> aRadio(MEMORY_IMAGE_SIZE, 0);  // the radio's data
    std::vector<BYTE> aAlign(MEMORY_IMAGE_SIZE, 0);  // the data the alignment runs on
    ClearDownloadAreas(aRadio.data());
    ClearDownloadAreas(aAlign.data());

    HSerialPort port;
    const int nStart = RunRequest(NewRequest(Dlg::EVENT_ALIGN_START, aRadio.data(), aAlign.data(), HTransferLists::ALIGN_START),
                                  Dlg::MODE_DOWNLOAD, port, this);
    if (nStart == Dlg::RESULT_OK) {
        int nSheet = IDCANCEL;
        {
            HComAlignment com(&port, this);
            HAlignPropertySheet sheet(QStringLiteral("Basic Alignment"), nullptr, 0);
            HBasicAlign1Page page1(aAlign.data(), &sheet);
            HBasicAlign2Page page2(aAlign.data(), &sheet);
            HAdjustBlockA adjust;
            HChannels channels;
            for (HBasicAlignPage* pPage : {static_cast<HBasicAlignPage*>(&page1), static_cast<HBasicAlignPage*>(&page2)}) {
                pPage->SetComAlignment(&com);
                pPage->SetAdjustBlock(&adjust);
                pPage->SetChannels(&channels);
                sheet.AddPage(pPage);
            }
            HTiming::Sleep(kSheetPauseMs);
            nSheet = sheet.DoModal();
        }
        // However the sheet ended, the radio leaves adjustment mode and gets its data back.
        HLOG(3, "Basic Alignment sheet ended (%d)", nSheet);
        g_bSerialWrite = FALSE;
        g_bOverWrite = FALSE;
        const int nEnd = RunRequest(NewRequest(Dlg::EVENT_ALIGN_END, aRadio.data(), aAlign.data(), HTransferLists::ALIGN_END),
                                    Dlg::MODE_DOWNLOAD, port, this);
        HLOG(3, "Basic Alignment end (%d)", nEnd);
        TakeRadioImage(aRadio.data());
    } else if (nStart == Dlg::RESULT_ALIGN_WRITTEN) {
        // The radio holds part of the set-up data now; its former data must not get lost.
        TakeRadioImage(aRadio.data());
        HPlatform::ShowMessageBox(LoadStringById(IDS_SETUP_WRITE_FAILED) + QStringLiteral("\r\n\r\n")
                                      + LoadStringById(IDS_FORMER_DATA_KEPT),
                                  MB_OK | MB_ICONSTOP, IDS_SETUP_WRITE_FAILED);
        g_bSerialWrite = FALSE;
        g_bOverWrite = FALSE;
        const int nBack = RunRequest(NewRequest(Dlg::EVENT_ALIGN_START_FAIL, nullptr, aRadio.data(),
                                                HTransferLists::ALIGN_START_FAIL),
                                     Dlg::MODE_DOWNLOAD, port, this);
        HLOG(3, "Basic Alignment write-back (%d)", nBack);
    } else {
        HLOG(3, "Basic Alignment not started (%d)", nStart);
        // Nothing was replaced: the document still holds the changes the user gave up.
        if (bDiscarded)
            g_bModified = bWasModified;
    }
}

void CMainFrame::OnChFineAlignment()
{
    HLOG(3, "CH Fine Alignment start");
    std::vector<BYTE> aWork(MEMORY_IMAGE_SIZE, 0);
    ClearDownloadAreas(aWork.data());
    g_bSerialWrite = FALSE;
    g_bOverWrite = FALSE;

    HSerialPort port;
    const int nStart = RunRequest(NewRequest(Dlg::EVENT_CH_FINE_ALIGN_START, aWork.data(), nullptr,
                                             HTransferLists::CH_FINE_ALIGN_START),
                                  Dlg::MODE_UPLOAD, port, this);
    if (nStart != Dlg::RESULT_OK) {
        HLOG(3, "CH Fine Alignment not started (%d)", nStart);
        return;
    }
    int nDialog = IDCANCEL;
    {
        HComAlignment com(&port, this);
        HChannelAlignment dialog(aWork.data(), this);
        HAdjustBlockA adjust;
        HChannels channels;
        dialog.SetComAlignment(&com);
        dialog.SetAdjustBlock(&adjust);
        dialog.SetChannels(&channels);
        nDialog = dialog.DoModal();
    }
    const bool bOk = nDialog == IDOK;
    const int nEnd = RunRequest(NewRequest(bOk ? Dlg::EVENT_CH_FINE_ALIGN_END : Dlg::EVENT_CH_FINE_ALIGN_CANCEL, nullptr,
                                           aWork.data(),
                                           bOk ? HTransferLists::CH_FINE_ALIGN_END : HTransferLists::CH_FINE_ALIGN_CANCEL),
                                Dlg::MODE_UPLOAD, port, this);
    HLOG(3, "CH Fine Alignment end (%d, %d)", nDialog, nEnd);
}
