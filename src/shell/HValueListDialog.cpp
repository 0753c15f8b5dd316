#include "HValueListDialog.h"

#include <iterator>

#include "HPagingCodeData.h"

namespace {

const HControlDef g_aControls[] = {
    {HValueListDialog::IDC_LIST, HCTL_LIST, nullptr, 8, 7, 175, 163, 0},
    {IDOK, HCTL_BUTTON, "OK", 40, 177, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 101, 177, 50, 14, 0},
};
const HDialogTemplate g_template = {HValueListDialog::IDD, nullptr, 191, 198, g_aControls,
                                    static_cast<int>(std::size(g_aControls))};

const char* const g_apszOption[] = {"OFF", "1: GE Star", "2: MDC-1200", "3: DTMF"};
constexpr int kSignalNumbers = 16;

}  // namespace

HValueListDialog::HValueListDialog(QWidget* pParent) : HPickerDialog(g_template, IDC_LIST, pParent) {}

BOOL HValueListDialog::InitOther()
{
    setWindowTitle(m_strTitle);
    switch (m_nListMode) {
    case MODE_OPTION:
        for (int i = 0; i < static_cast<int>(std::size(g_apszOption)); ++i)
            AddEntry(QString::fromLatin1(g_apszOption[i]), i);
        break;
    case MODE_SIGNAL:
        AddEntry(QStringLiteral("OFF"), 0);
        for (int n = 1; n <= kSignalNumbers; ++n)
            AddEntry(QString::number(n), n);
        break;
    case MODE_PAGING:
        AddEntry(QStringLiteral("OFF"), 0);
        for (int n = 1; n <= HPagingCodeData::ENTRY_COUNT; ++n)
            if (m_pPaging && m_pPaging->IsEntryUsed(n - 1))
                AddEntry(QString::number(n), n);
        break;
    default:
        break;
    }
    return TRUE;
}
