/*
 * Builds the squelch picker by naming its list control to HPickerDialog and filling that list from
 * the shared squelch table.
 */
#include "HListSelectDialog.h"

#include <iterator>

#include "HChannelCellText.h"

namespace {

const HControlDef g_aControls[] = {
    {HListSelectDialog::IDC_LIST, HCTL_LIST, nullptr, 7, 7, 124, 110, 0},
    {IDOK, HCTL_BUTTON, "OK", 14, 122, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 74, 122, 50, 14, 0},
};
const HDialogTemplate g_template = {HListSelectDialog::IDD, "SQL", 138, 142, g_aControls,
                                    static_cast<int>(std::size(g_aControls))};

}  // namespace

HListSelectDialog::HListSelectDialog(QWidget* pParent) : HPickerDialog(g_template, IDC_LIST, pParent) {}

BOOL HListSelectDialog::InitOther()
{
    // Each entry carries its table index as its value, so the order of SQUELCH decides what a
    // selection means.
    for (int i = 0; i < HGridTables::SQUELCH.Count(); ++i)
        AddEntry(HGridTables::SQUELCH.Text(i), i);
    return TRUE;
}
