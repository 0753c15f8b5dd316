// Events 5, 6 and 7: the sessions around the CH Fine Alignment dialog. The start reads the
// adjustment data, the common pages and every channel page and takes the radio into adjustment
// mode; OK ends with the channel pages written back, Cancel only ends adjustment mode.
#include "HQD71CommunicationDialog.h"

namespace {

constexpr const char* kCaption = "Channel fine alignment";

}  // namespace

int HQD71CommunicationDialog::ChFineAlignStartEvent(HComRequest* pRequest)
{
    DLG_TRACE(3, "[FUNC IN]ChFineAlignStartEvent");
    SetServiceCaption(kCaption);
    if (pRequest->m_pWorkBuffer == nullptr) {
        DLG_TRACE(1, "ChFineAlignStartEvent: the request has no work buffer");
        DLG_TRACE(3, "[FUNC OUT]ChFineAlignStartEvent");
        return RESULT_FAILED;
    }
    HSessionFlags flags;
    ResetProgress();
    if (!ReadForAlignment(pRequest, flags)) {
        DLG_TRACE(3, "[FUNC OUT]ChFineAlignStartEvent");
        return RESULT_FAILED;
    }
    if (!EnterAdjustMode(pRequest)) {
        DLG_TRACE(3, "[FUNC OUT]ChFineAlignStartEvent");
        return RESULT_FAILED;
    }
    pRequest->m_strStatus.clear();
    DLG_TRACE(3, "[FUNC OUT]ChFineAlignStartEvent");
    return RESULT_OK;
}

int HQD71CommunicationDialog::ChFineAlignEndEvent(HComRequest* pRequest)
{
    DLG_TRACE(3, "[FUNC IN]ChFineAlignEndEvent");
    SetServiceCaption(kCaption);
    if (pRequest->m_pImage == nullptr) {
        DLG_TRACE(1, "ChFineAlignEndEvent: the request has no image");
        DLG_TRACE(3, "[FUNC OUT]ChFineAlignEndEvent");
        return RESULT_FAILED;
    }
    HSessionFlags flags;
    ResetProgress();

    EndSession(pRequest);
    OpenSession(pRequest, flags);
    WriteLists(pRequest, TRUE, flags);
    if (!flags.bError)
        pRequest->m_strStatus = QString::fromLatin1(TEXT_CH_FINE_ALIGNMENT_FINISHED);

    EndSession(pRequest);
    DLG_TRACE(3, "[FUNC OUT]ChFineAlignEndEvent");
    return flags.Result();
}

int HQD71CommunicationDialog::ChFineAlignCancelEvent(HComRequest* pRequest)
{
    DLG_TRACE(3, "[FUNC IN]ChFineAlignCancelEvent");
    SetServiceCaption(kCaption);
    EndSession(pRequest);
    pRequest->m_strStatus.clear();
    DLG_TRACE(3, "[FUNC OUT]ChFineAlignCancelEvent");
    return RESULT_OK;
}
