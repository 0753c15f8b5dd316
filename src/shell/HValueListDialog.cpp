#include "HValueListDialog.h"

#include <iterator>

#include "HPagingCodeData.h"
#include "HWindowServices.h"

namespace {

const char* const g_apszOption[] = {"OFF", "1: GE Star", "2: MDC-1200", "3: DTMF"};
constexpr int kSignalNumbers = 16;

}  // namespace

HValueListDialog::HValueListDialog(QWidget* pParent) : HPickerDialog(ListTemplate(), IDC_LIST, pParent) {}

BOOL HValueListDialog::InitOther()
{
    HPlatform::SetWindowCaption(this, GetTitle());
    switch (GetListMode()) {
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
