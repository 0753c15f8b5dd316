/*
 * Fills two list pickers from records the caller still owns: one line per tone or encode entry,
 * each stored with the number that stands for it. Source and title must be set before the list is
 * built, since InitOther reads both then.
 */
#include "H2TonePickers.h"

#include <iterator>

#include "H2ToneEncodeData.h"
#include "H2ToneTableData.h"
#include "HWindowServices.h"

namespace {

const HControlDef kToneControls[] = {
    {H2ToneListDialog::IDC_LIST, HCTL_LIST, nullptr, 5, 5, 175, 163, 0},
    {IDOK, HCTL_BUTTON, "OK", 71, 173, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 130, 173, 50, 14, 0},
};
const HDialogTemplate kToneTemplate = {H2ToneListDialog::IDD, nullptr, 187, 194, kToneControls,
                                       static_cast<int>(std::size(kToneControls))};

}  // namespace

H2ToneListDialog::H2ToneListDialog(QWidget* pParent) : HPickerDialog(kToneTemplate, IDC_LIST, pParent) {}

BOOL H2ToneListDialog::InitOther()
{
    HPlatform::SetWindowCaption(this, GetTitle());
    AddEntry(QStringLiteral("Off"), TONE_OFF);
    // Tones 0-14 show as 0-E in hex; number 15 is taken by Off. Without a table each tone shows
    // 0.0.
    for (int k = 0; k < H2ToneTableData::SHOWN_TONES; ++k) {
        const double dHz = m_pTable ? m_pTable->GetFrequency(H2ToneTableData::RECORD_FREQUENCIES, k) : 0.0;
        AddEntry(QString::asprintf("%X : %5.1f", k, dHz), k);
    }
    return TRUE;
}

H2ToneEncodeListDialog::H2ToneEncodeListDialog(QWidget* pParent) : HPickerDialog(ListTemplate(), IDC_LIST, pParent) {}

BOOL H2ToneEncodeListDialog::InitOther()
{
    HPlatform::SetWindowCaption(this, GetTitle());
    if (m_pEncode == nullptr)
        return TRUE;
    for (int k = 0; k < m_pEncode->GetEntryCount(); ++k) {
        // Labels count from 1, values from 0: entry 4 shows as 5.
        if (m_pEncode->IsEntryUsed(k))
            AddEntry(QString::asprintf("%d", k + 1), k);
    }
    return TRUE;
}
