// Events 8 and 9: the sessions of Adjustment Recovery. The start reads the adjustment data of
// both sides, the common and channel pages and the backup area; the main window rebuilds them
// and the end writes what its rebuild listed.
#include "HQD71CommunicationDialog.h"

namespace {

constexpr const char* kCaption = "Adjustment Recover";

}  // namespace

int HQD71CommunicationDialog::AdjRecoveryStartEvent(HComRequest* pRequest)
{
    DLG_TRACE(3, "[FUNC IN]AdjRecoveryStartEvent");
    SetServiceCaption(kCaption);
    if (pRequest->m_pWorkBuffer == nullptr) {
        DLG_TRACE(1, "AdjRecoveryStartEvent: the request has no work buffer");
        DLG_TRACE(3, "[FUNC OUT]AdjRecoveryStartEvent");
        return RESULT_FAILED;
    }
    BYTE* pWork = pRequest->m_pWorkBuffer;
    HSessionFlags flags;
    ResetProgress();

    OpenSession(pRequest, flags);
    ReadRanges(pRequest, AREA_EEPROM, pRequest->m_aEepromRead, pWork, flags);
    SetProgressRange(CalcReadPageCount(pRequest));
    ReadRanges(pRequest, AREA_FLASH, pRequest->m_aFlashRead, pWork, flags);
    if (!flags.bError)
        pRequest->m_strStatus.clear();

    EndSession(pRequest);
    DLG_TRACE(3, "[FUNC OUT]AdjRecoveryStartEvent");
    return flags.Result();
}

int HQD71CommunicationDialog::AdjRecoveryEndEvent(HComRequest* pRequest)
{
    DLG_TRACE(3, "[FUNC IN]AdjRecoveryEndEvent");
    SetServiceCaption(kCaption);
    if (pRequest->m_pImage == nullptr) {
        DLG_TRACE(1, "AdjRecoveryEndEvent: the request has no image");
        DLG_TRACE(3, "[FUNC OUT]AdjRecoveryEndEvent");
        return RESULT_FAILED;
    }
    HSessionFlags flags;
    ResetProgress();

    OpenSession(pRequest, flags);
    // Like every writing session: FF FF first, so an interrupted recovery is seen as one.
    WriteLists(pRequest, TRUE, flags);
    if (!flags.bError)
        pRequest->m_strStatus = QString::fromLatin1(TEXT_ADJ_RECOVERY_COMPLETE);

    EndSession(pRequest);
    DLG_TRACE(3, "[FUNC OUT]AdjRecoveryEndEvent");
    return flags.Result();
}
