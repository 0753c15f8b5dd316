/*
 * Copies the shared column choices into check boxes and back again. AcquireData loads the option
 * and hardware records first, and SetDataCheck builds a column model from them to decide which
 * boxes are enabled. Box and group are tied by number alone: group g uses control IDC_CHECK_FIRST
 * + g and entry g of g_aItemVisible. The grid is not touched here; only the shared arrays change.
 */
#include "HItemVisibleDialog.h"

#include <iterator>

#include "HChannelCellText.h"
#include "HColumnGroups.h"
#include "HGlobals.h"

namespace {

using HColumnGroups::GROUP_COUNT;

// Three columns of boxes; the Auto Vote box follows the vote rule alone and stays hidden.
const HControlDef kControls[] = {
    {HItemVisibleDialog::IDC_GROUP_BOX, HCTL_GROUPBOX, nullptr, 7, 5, 249, 114, 0},
    {2701, HCTL_CHECK, "Pr&i", 17, 19, 75, 10, 0},
    {2702, HCTL_CHECK, "&W/N", 17, 34, 75, 10, 0},
    {2703, HCTL_CHECK, "&TAG", 17, 49, 75, 10, 0},
    {2704, HCTL_CHECK, "Frequenc&y", 17, 64, 75, 10, 0},
    {2705, HCTL_CHECK, "S&ub Audio", 17, 79, 75, 10, 0},
    {2706, HCTL_CHECK, "&Power", 17, 94, 75, 10, 0},
    {2707, HCTL_CHECK, "&Scan", 97, 19, 75, 10, 0},
    {2708, HCTL_CHECK, "Auto &Vote", 97, 19, 75, 10, HCS_HIDDEN},
    {2709, HCTL_CHECK, "T&OT", 97, 34, 75, 10, 0},
    {2710, HCTL_CHECK, "S&quelch", 97, 49, 75, 10, 0},
    {2711, HCTL_CHECK, "&ANI", 97, 64, 75, 10, 0},
    {2712, HCTL_CHECK, "&Encr", 97, 79, 75, 10, 0},
    {2713, HCTL_CHECK, "&Lock Out", 97, 94, 75, 10, 0},
    {2714, HCTL_CHECK, "Pa&ge/Signal", 177, 19, 75, 10, 0},
    {2715, HCTL_CHECK, "Cloc&k Shift", 177, 34, 75, 10, 0},
    {2716, HCTL_CHECK, "A&RTS", 177, 49, 75, 10, 0},
    {2717, HCTL_CHECK, "&Flat AF", 177, 64, 75, 10, 0},
    {2718, HCTL_CHECK, "E&xt/Int MIC", 177, 79, 75, 10, 0},
    {2719, HCTL_CHECK, "DTMF ANI &Monitor", 177, 94, 75, 10, 0},
    {IDOK, HCTL_BUTTON, "OK", 145, 131, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 203, 131, 50, 14, 0},
};
// The three extra controls are the frame and the two buttons. This catches a missing or surplus
// box, but not a wrong number or order.
static_assert(std::size(kControls) == GROUP_COUNT + 3);
const HDialogTemplate kTemplate = {HItemVisibleDialog::IDD, "Visible", 263, 156, kControls,
                                   static_cast<int>(std::size(kControls))};

}  // namespace

HItemVisibleDialog::HItemVisibleDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
}

void HItemVisibleDialog::AcquireData()
{
    m_option.Load(GetMainMemory());
    m_hardware.Load(GetMainMemory());
}

void HItemVisibleDialog::SetDataCheck()
{
    // The same radio rules as the Item menu, except that Auto Vote may be chosen here while
    // the group shown allows voting.
    HColumnModel model;
    // The vote and AUS CB flags can keep their defaults because IsItemEnabled reads only the
    // display, option unit and product type.
    model.nGroup = g_nGridGroup;
    model.nDisplay = m_hardware.GetDisplayType();
    model.nOptionUnit = m_option.GetData(HOptionData::OPTION_UNIT);
    model.nProductType = m_hardware.GetData(HHardwareData::PRODUCT_TYPE);
    for (int g = 0; g < GROUP_COUNT; ++g) {
        const BOOL bEnable = g == HColumnGroups::GROUP_AUTO_VOTE ? IsVoteAllowed(g_nGridGroup)
                                                                 : HColumnGroups::IsItemEnabled(model, g);
        EnableControl(IDC_CHECK_FIRST + g, bEnable);
        // The tick is set from the stored choice even for a disabled box, so saving does not lose
        // it.
        SetCheck(IDC_CHECK_FIRST + g, g_aItemVisible[g] != 0 ? TRUE : FALSE);
    }
}

void HItemVisibleDialog::SaveDataCheck()
{
    // A disabled box keeps the state it showed.
    for (int g = 0; g < GROUP_COUNT; ++g)
        g_aItemVisible[g] = IsChecked(IDC_CHECK_FIRST + g) ? 1 : 0;
    // Clears a vote mode still waiting for this group; otherwise the next AdjustColumns could show
    // the vote column again, against the choice just made. The range test protects the array
    // index.
    if (g_nGridGroup >= 0 && g_nGridGroup < GROUP_VOTE_MODES)
        g_aGroupVoteMode[g_nGridGroup] = 0;
}
