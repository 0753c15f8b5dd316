#pragma once
// The 19 column groups of the channel grid and the rules that show and hide them: the user's
// choice (g_aItemVisible, the Item menu) first, then what the radio allows (vote groups, a
// display for the TAG column, the option unit for encryption and the ANI monitor, the AUS CB
// group's own tone and power columns, the external microphone never in normal mode).
#include "HTypes.h"

class HQdFlexgrid;

struct HColumnGroup {
    const char* pszMenuText;
    int nFirstColumn;
    int nColumnCount;
};

// What the rules need to know of the radio and of the group shown.
struct HColumnModel {
    int nGroup = 0;             // the group shown in the grid
    BOOL bVoteAllowed = FALSE;  // vote is allowed for that group
    BOOL bAusCbGroup = FALSE;   // that group is the AUS CB group
    int nDisplay = 1;           // display value; 0 = the radio has no display
    int nOptionUnit = 0;        // option-unit code
    int nProductType = 0;
};

namespace HColumnGroups {

constexpr int COLUMN_COUNT = 27;
constexpr int GROUP_COUNT = 19;
constexpr int FIRST_ITEM_COMMAND = 32821;  // Item menu entry of group 0; group g is + g

// Groups whose rules are spelled out below.
constexpr int GROUP_TAG = 2;
constexpr int GROUP_AUTO_VOTE = 7;
constexpr int GROUP_ENCR = 11;
constexpr int GROUP_PAGE_SIGNAL = 13;
constexpr int GROUP_EXT_MIC = 17;
constexpr int GROUP_ANI_MONITOR = 18;

// The columns.
constexpr int COL_CHN = 0;
constexpr int COL_PRI = 1;
constexpr int COL_WN = 2;
constexpr int COL_TAG = 3;
constexpr int COL_RECEIVE = 4;
constexpr int COL_TRANSMIT = 5;
constexpr int COL_DEC = 6;
constexpr int COL_ENC = 7;
constexpr int COL_TABLE = 8;
constexpr int COL_POWER_H = 9;
constexpr int COL_POWER_L = 10;
constexpr int COL_SCAN = 11;
constexpr int COL_VOTE = 12;
constexpr int COL_TOT = 13;
constexpr int COL_SQL = 14;
constexpr int COL_ANI = 15;
constexpr int COL_ENCR = 16;
constexpr int COL_LOCK_OUT = 17;
constexpr int COL_SIG_TYPE = 18;
constexpr int COL_SIG_NO = 19;
constexpr int COL_SHIFT_TX = 20;
constexpr int COL_SHIFT_RX = 21;
constexpr int COL_SHIFT_OPT = 22;
constexpr int COL_ARTS = 23;
constexpr int COL_FLAT_AF = 24;
constexpr int COL_EXT_MIC = 25;
constexpr int COL_ANI_MONITOR = 26;

// Group 0-18; null outside.
const HColumnGroup* GetGroup(int nGroup);
// The group a column belongs to; -1 for column 0 (always shown) and columns outside.
int GroupOfColumn(int nColumn);

// Option-unit codes that carry encryption (the Encr column may be shown).
BOOL IsEncryptionUnit(int nOptionUnit);
// The DTMF ANI monitor column may be shown.
BOOL IsAniMonitorAllowed(int nOptionUnit, int nProductType);

// Every group hidden unless the user shows it, then the vote and AUS CB rules.
void ShowColumnGroups(HQdFlexgrid& grid, const HColumnModel& model);
// Flips group nGroup from its old visibility; returns the new visibility.
int SetColumnGroup(HQdFlexgrid& grid, const HColumnModel& model, int nGroup, int nOldVisible);
// The radio's rules over the user's choice. A pending TAG column request (1) is taken and
// cleared when the radio has a display.
void AdjustColumns(HQdFlexgrid& grid, const HColumnModel& model, int& nTagColumnRequest);
// State of the Item menu entry of a group.
BOOL IsItemEnabled(const HColumnModel& model, int nGroup);
BOOL IsItemChecked(int nGroup);

}  // namespace HColumnGroups
