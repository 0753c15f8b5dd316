/*
 * Maps the column groups to grid columns and applies visibility to two places that must agree, the
 * grid's hidden flags and the shared array g_aItemVisible. ShowColumnGroups carries the array into
 * the grid, while AdjustColumns overrules both where the radio's properties demand it.
 * SetColumnGroup flips one group in the grid and hands the new state back as its result. The two
 * functions that show whole groups finish with the AUS CB rule, because showing a group can
 * uncover columns which that rule hides.
 */
#include "HColumnGroups.h"

#include <iterator>

#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HOptionData.h"
#include "HQdFlexgrid.h"

namespace HColumnGroups {
namespace {

// The row index is the group number, shared with the GROUP_ constants, g_aItemVisible and the Item
// menu commands, so reordering rows breaks them all. The rows cover columns 1 to 26 without gap or
// overlap, which lets GroupOfColumn return the first match.
const HColumnGroup g_aGroups[GROUP_COUNT] = {
    {"Pri", 1, 1},          {"W/N", 2, 1},        {"TAG", 3, 1},        {"Frequency", 4, 2},
    {"Sub Audio", 6, 3},    {"Power", 9, 2},      {"Scan", 11, 1},      {"Auto Vote", 12, 1},
    {"TOT", 13, 1},         {"Squelch", 14, 1},   {"ANI", 15, 1},       {"Encr", 16, 1},
    {"Lock Out", 17, 1},    {"Page/Signal", 18, 2}, {"Clock Shift", 20, 3}, {"ARTS", 23, 1},
    {"Flat AF", 24, 1},     {"Ext Mic", 25, 1},   {"DTMF ANI Monitor", 26, 1},
};
static_assert(std::size(g_aGroups) == GROUP_COUNT);

constexpr int kUnitSix = 6;

void ShowGroup(HQdFlexgrid& grid, int nGroup, BOOL bShow)
{
    // There is no range check here: ShowColumnGroups stays within GROUP_COUNT and SetColumnGroup
    // tests the number with GetGroup first.
    const HColumnGroup& group = g_aGroups[nGroup];
    for (int c = group.nFirstColumn; c < group.nFirstColumn + group.nColumnCount; ++c)
        grid.SetColHidden(c, bShow ? FALSE : TRUE);
}

void ShowColumn(HQdFlexgrid& grid, int nColumn, BOOL bShow) { grid.SetColHidden(nColumn, bShow ? FALSE : TRUE); }

// The AUS CB group keeps only its Table tone and no power columns; other groups have no Table.
void ApplyAusCbRule(HQdFlexgrid& grid, const HColumnModel& model)
{
    // This only hides columns, so it has to run after the groups are shown. Showing Sub Audio
    // uncovers columns 6 to 8; an AUS CB group then loses 6 and 7, any other group loses 8.
    if (model.bAusCbGroup) {
        for (int c : {COL_DEC, COL_ENC, COL_POWER_H, COL_POWER_L})
            ShowColumn(grid, c, FALSE);
    } else {
        ShowColumn(grid, COL_TABLE, FALSE);
    }
}

// Guards the index into g_aGroupVoteMode.
bool IsVoteModeEntry(int nGroup) { return nGroup >= 0 && nGroup < GROUP_VOTE_MODES; }

}  // namespace

const HColumnGroup* GetGroup(int nGroup)
{
    return (nGroup >= 0 && nGroup < GROUP_COUNT) ? &g_aGroups[nGroup] : nullptr;
}

int GroupOfColumn(int nColumn)
{
    for (int g = 0; g < GROUP_COUNT; ++g)
        if (nColumn >= g_aGroups[g].nFirstColumn && nColumn < g_aGroups[g].nFirstColumn + g_aGroups[g].nColumnCount)
            return g;
    return -1;
}

BOOL IsEncryptionUnit(int nOptionUnit)
{
    return (nOptionUnit == 1 || nOptionUnit == HOptionData::UNIT_ENCRYPTION || nOptionUnit == kUnitSix ||
            nOptionUnit == HOptionData::UNIT_777)
               ? TRUE
               : FALSE;
}

// Differs from IsEncryptionUnit in two ways: kUnitSix does not qualify, and product type 1
// qualifies whatever the option unit is.
BOOL IsAniMonitorAllowed(int nOptionUnit, int nProductType)
{
    return (nOptionUnit == 1 || nOptionUnit == HOptionData::UNIT_ENCRYPTION || nOptionUnit == HOptionData::UNIT_777 ||
            nProductType == 1)
               ? TRUE
               : FALSE;
}

void ShowColumnGroups(HQdFlexgrid& grid, const HColumnModel& model)
{
    for (int g = 0; g < GROUP_COUNT; ++g)
        ShowGroup(grid, g, g_aItemVisible[g] == 1);
    // The vote rule outranks the stored choice, so the array entry is rewritten to match the
    // column.
    ShowColumn(grid, COL_VOTE, model.bVoteAllowed);
    g_aItemVisible[GROUP_AUTO_VOTE] = model.bVoteAllowed ? 1 : 0;
    ApplyAusCbRule(grid, model);
}

// An old value of 1 hides the group and returns 0; any other value shows it and returns 1. An
// invalid group number leaves the grid alone and returns the old value. The flipped state is not
// written to g_aItemVisible for the group here, only returned.
int SetColumnGroup(HQdFlexgrid& grid, const HColumnModel& model, int nGroup, int nOldVisible)
{
    if (GetGroup(nGroup) == nullptr)
        return nOldVisible;
    ShowGroup(grid, nGroup, nOldVisible != 1);
    ShowColumn(grid, COL_VOTE, model.bVoteAllowed);
    if (model.bVoteAllowed)
        g_aItemVisible[GROUP_AUTO_VOTE] = 1;
    ApplyAusCbRule(grid, model);
    return nOldVisible == 1 ? 0 : 1;
}

void AdjustColumns(HQdFlexgrid& grid, const HColumnModel& model, int& nTagColumnRequest)
{
    if (!model.bVoteAllowed) {
        g_aItemVisible[GROUP_AUTO_VOTE] = 0;
        ShowColumn(grid, COL_VOTE, FALSE);
    } else if (IsVoteModeEntry(model.nGroup) && g_aGroupVoteMode[model.nGroup] == GROUP_VOTE_MODE_ON) {
        // The hidden state has to be read before the next call makes the column visible.
        if (grid.GetColHidden(COL_VOTE))
            g_aItemVisible[GROUP_AUTO_VOTE] = 1;
        ShowColumn(grid, COL_VOTE, TRUE);
        // The vote mode works once: clearing it lets the user hide the column later without the
        // next call showing it again.
        g_aGroupVoteMode[model.nGroup] = 0;
    }

    // Without a display a TAG request of 1 stays pending, since only the other branch resets it.
    if (model.nDisplay == 0) {
        ShowColumn(grid, COL_TAG, FALSE);
        g_aItemVisible[GROUP_TAG] = 0;
    } else if (nTagColumnRequest == 1) {
        ShowColumn(grid, COL_TAG, TRUE);
        g_aItemVisible[GROUP_TAG] = 1;
        nTagColumnRequest = 0;
    }

    const int nUnit = model.nOptionUnit;
    if (nUnit == 1 || nUnit == HOptionData::UNIT_ENCRYPTION || nUnit == HOptionData::UNIT_777) {
        ShowColumn(grid, COL_ENCR, TRUE);
        ShowColumn(grid, COL_ANI_MONITOR, TRUE);
        g_aItemVisible[GROUP_ENCR] = 1;
        g_aItemVisible[GROUP_ANI_MONITOR] = 1;
    } else if (nUnit == kUnitSix) {
        ShowColumn(grid, COL_ENCR, TRUE);
        ShowColumn(grid, COL_ANI_MONITOR, FALSE);
        g_aItemVisible[GROUP_ENCR] = 1;
        g_aItemVisible[GROUP_ANI_MONITOR] = 0;
    } else {
        // Only the grid columns are hidden here; g_aItemVisible keeps its entry for the
        // Page/Signal group.
        if (nUnit == HOptionData::UNIT_265) {
            ShowColumn(grid, COL_SIG_TYPE, FALSE);
            ShowColumn(grid, COL_SIG_NO, FALSE);
        }
        ShowColumn(grid, COL_ENCR, FALSE);
        ShowColumn(grid, COL_ANI_MONITOR, FALSE);
        g_aItemVisible[GROUP_ENCR] = 0;
        g_aItemVisible[GROUP_ANI_MONITOR] = 0;
    }

    // This must follow the option-unit branches, which may just have hidden the monitor column.
    // With unit kUnitSix and product type 1 the column is first hidden, then shown.
    if (model.nProductType == 1) {
        ShowColumn(grid, COL_ANI_MONITOR, TRUE);
        g_aItemVisible[GROUP_ANI_MONITOR] = 1;
    }

    if (IsNormalMode()) {
        ShowColumn(grid, COL_EXT_MIC, FALSE);
        g_aItemVisible[GROUP_EXT_MIC] = 0;
    }
}

BOOL IsItemEnabled(const HColumnModel& model, int nGroup)
{
    switch (nGroup) {
    case GROUP_TAG: return model.nDisplay != 0 ? TRUE : FALSE;
    case GROUP_ENCR: return IsEncryptionUnit(model.nOptionUnit);
    case GROUP_PAGE_SIGNAL: return model.nOptionUnit != HOptionData::UNIT_265 ? TRUE : FALSE;
    case GROUP_EXT_MIC:
    case GROUP_AUTO_VOTE: return FALSE;
    case GROUP_ANI_MONITOR: return IsAniMonitorAllowed(model.nOptionUnit, model.nProductType);
    default: return (nGroup >= 0 && nGroup < GROUP_COUNT) ? TRUE : FALSE;
    }
}

BOOL IsItemChecked(int nGroup)
{
    return (nGroup >= 0 && nGroup < GROUP_COUNT && g_aItemVisible[nGroup] != 0) ? TRUE : FALSE;
}

}  // namespace HColumnGroups
