#include "CMainFrameDialogs.h"

#include "CMainFrame.h"
#include "H5ToneCommonSheet.h"
#include "H5ToneDecodeDialog.h"
#include "H5ToneEncodeDialog.h"
#include "H5ToneFrameSteps.h"
#include "H5ToneSystemDialog.h"
#include "H5ToneTableDialog.h"
#include "CQD71View.h"
#include "H2ToneFrameSteps.h"
#include "H2ToneSheets.h"
#include "H2ToneSystemDialog.h"
#include "H2ToneTableDialog.h"
#include "HCommonSheets.h"
#include "HDirectChDialog.h"
#include "HDtmfAniDialog.h"
#include "HDtmfCodeDialog.h"
#include "HDtmfSettingDialog.h"
#include "HEmergencyDialog.h"
#include "HFrontPanelDialog.h"
#include "HHardwareDialog.h"
#include "HGlobals.h"
#include "HKeyFuncDialog.h"
#include "HMarketingDialog.h"
#include "HMainMenu.h"
#include "HMiscDialog.h"
#include "HOptionDialog.h"
#include "HPagingCodeDialog.h"
#include "HPowerSavingDialog.h"
#include "HScanDialog.h"
#include "HSignallingTypeDialog.h"
#include "HVoteMenuDialog.h"

namespace {

// A settings dialog or sheet with no steps of its own after OK: it stores its records, the
// frame marks the image modified and reloads the view.
template <class Dialog>
HDialogRun RunPlainDialog(CMainFrame& /*frame*/, BYTE* pMainMemory)
{
    Dialog dialog(pMainMemory);
    HDialogRun run;
    run.nResult = dialog.DoModal();
    return run;
}

// Common > Hardware. A new band, product or display type has already replaced the image with
// a new one, which does not count as a change of the user's; the channels then follow the new
// hardware values.
HDialogRun RunHardwareDialog(CMainFrame& frame, BYTE* pMainMemory)
{
    HHardwareDialog dialog(pMainMemory);
    HDialogRun run;
    run.nResult = dialog.DoModal();
    if (run.nResult != IDOK)
        return run;
    if (dialog.IsChanged()) {
        frame.UpdateSignallingType();
        run.bSetModified = FALSE;
    }
    if (CQD71View* pView = frame.GetView()) {
        pView->GetChannels().Load(pMainMemory);
        pView->GetChannels().Save(pMainMemory);
    }
    return run;
}

// Common > Miscellaneous. TRX ARTS needs DCS on the side the ARTS mode names; a new mode
// takes it off every channel that no longer has that.
HDialogRun RunMiscDialog(CMainFrame& frame, BYTE* pMainMemory)
{
    HMiscDialog dialog(pMainMemory);
    HDialogRun run;
    run.nResult = dialog.DoModal();
    CQD71View* pView = frame.GetView();
    if (run.nResult != IDOK || pView == nullptr)
        return run;
    HChannels& channels = pView->GetChannels();
    for (int n = 0; n < channels.GetMaxChannel(); ++n) {
        if (!pView->IsDcsChannel(n))
            channels.SetChannelData(n, CH_ARTS, 0);
    }
    channels.Save(pMainMemory);
    return run;
}

// Signalling > Signalling Type. Another system than the one in force gets its defaults written
// into the shared areas.
HDialogRun RunSignallingTypeDialog(CMainFrame& frame, BYTE* pMainMemory)
{
    HSignallingTypeDialog dialog(pMainMemory);
    HDialogRun run;
    run.nResult = dialog.DoModal();
    if (run.nResult == IDOK && dialog.GetSignallingType() != frame.GetSignallingType()) {
        frame.SetSignallingType(dialog.GetSignallingType());
        if (dialog.GetSignallingType() == HSignallingTypeData::TYPE_5TONE)
            Write5ToneDefaults(pMainMemory);
        else
            Write2ToneDefaults(pMainMemory);
    }
    return run;
}

// Common > Marketing. The customize code cannot be changed here, but OK on an image of the AUS
// CB radio type still writes its default image into the radio; Cancel puts the serial-write
// check back as it was.
HDialogRun RunMarketingDialog(CMainFrame& frame, BYTE* pMainMemory)
{
    const BOOL bSerialWrite = g_bSerialWrite;
    HMarketingDialog dialog(pMainMemory);
    HDialogRun run;
    run.nResult = dialog.DoModal();
    if (run.nResult != IDOK) {
        g_bSerialWrite = bSerialWrite;
        return run;
    }
    // Marked before the AUS CB path, which may replace the image, and not again after it.
    run.bSetModified = FALSE;
    if (CQD71View* pView = frame.GetView())
        pView->OnMarketingOk();
    else
        g_bModified = TRUE;
    return run;
}

const HMenuDialogRow kRows[] = {
    {ID_COMMON_HARDWARE, RunHardwareDialog},
    {ID_COMMON_OPTION, RunPlainDialog<HOptionDialog>},
    {ID_COMMON_SCANNING, RunPlainDialog<HScanDialog>},
    {ID_COMMON_POWER_SAVING, RunPlainDialog<HPowerSavingDialog>},
    {ID_COMMON_FRONT_PANEL, RunPlainDialog<HFrontPanelDialog>},
    {ID_COMMON_KEY_FUNCTION, RunPlainDialog<HKeyFuncDialog>},
    {ID_COMMON_EMERGENCY, RunPlainDialog<HEmergencyDialog>},
    {ID_COMMON_MISC, RunMiscDialog},
    {ID_COMMON_MARKETING, RunMarketingDialog},
    {ID_COMMON_PASSWORD, RunPlainDialog<HPasswordSheet>},
    {ID_COMMON_DSUB15, RunPlainDialog<HDsubSheet>},
    {ID_COMMON_DIRECT_CH, RunPlainDialog<HDirectChDialog>},
    {ID_COMMON_VOTE_MENU, RunPlainDialog<HVoteMenuDialog>},
    {ID_SIGNALLING_TYPE, RunSignallingTypeDialog},
    {ID_SIGNALLING_DTMF_ANI, RunPlainDialog<HDtmfAniDialog>},
    {ID_SIGNALLING_DTMF, RunPlainDialog<HDtmfSettingDialog>},
    {ID_SIGNALLING_DTMF_CODE, RunPlainDialog<HDtmfCodeDialog>},
    {ID_SIGNALLING_PAGING_CODE, RunPlainDialog<HPagingCodeDialog>},
    {ID_SIGNALLING_5TONE_COMMON, RunPlainDialog<H5ToneCommonSheet>},
    {ID_SIGNALLING_5TONE_TABLE, RunPlainDialog<H5ToneTableDialog>},
    {ID_SIGNALLING_5TONE_SYSTEM, RunPlainDialog<H5ToneSystemDialog>},
    {ID_SIGNALLING_5TONE_DECODE, RunPlainDialog<H5ToneDecodeDialog>},
    {ID_SIGNALLING_5TONE_ENCODE, RunPlainDialog<H5ToneEncodeDialog>},
    {ID_SIGNALLING_2TONE_TABLE, RunPlainDialog<H2ToneTableDialog>},
    {ID_SIGNALLING_2TONE_SYSTEM, RunPlainDialog<H2ToneSystemDialog>},
    {ID_SIGNALLING_2TONE_DECODE, RunPlainDialog<H2ToneDecodeSheet>},
    {ID_SIGNALLING_2TONE_ENCODE, RunPlainDialog<H2ToneEncodeSheet>},
};

}  // namespace

const HMenuDialogRow* FindMenuDialogRow(UINT nId)
{
    for (const HMenuDialogRow& row : kRows) {
        if (row.nId == nId)
            return &row;
    }
    return nullptr;
}

int ReadSignallingType(BYTE* pMainMemory)
{
    HSignallingTypeDialog dialog(pMainMemory);
    return dialog.LoadSignallingType();
}
