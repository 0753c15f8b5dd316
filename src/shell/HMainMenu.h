/*
 * Declares flat tables from which the menu, the shortcut keys and the toolbar can be built. The
 * command number is the link between them: the same number in several tables means the same
 * command. Nesting in the menu table is expressed by order alone, with start and end markers
 * around the entries of a popup.
 */
#pragma once
// The main window's menu, accelerators and toolbar as data, and the command numbers they use.
#include "HTypes.h"

enum HCommandId : UINT {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    // The first and last of four consecutive numbers; the two between them have no name of their
    // own.
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE4 = 57619,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_HELP_INDEX_BUTTON = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_FINDER = 57667,
    ID_HELP = 57670,
    ID_DEFAULT_HELP = 57671,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,

    ID_COMMON_HARDWARE = 32772,
    ID_COMMON_OPTION = 32773,
    ID_COMMON_SCANNING = 32774,
    ID_COMMON_POWER_SAVING = 32775,
    ID_COMMON_FRONT_PANEL = 32776,
    ID_COMMON_KEY_FUNCTION = 32777,
    ID_COMMON_EMERGENCY = 32778,
    ID_COMMON_MARKETING = 32779,
    ID_COMMON_MISC = 32780,
    ID_COMMON_PASSWORD = 32781,
    ID_COMMON_DSUB15 = 32782,
    ID_COMMON_DIRECT_CH = 32784,
    ID_COMMON_VOTE_MENU = 32785,
    ID_COMMON_LAST = 32786,

    ID_SIGNALLING_TYPE = 32791,
    ID_SIGNALLING_DTMF_ANI = 32793,
    ID_SIGNALLING_DTMF = 32794,
    ID_SIGNALLING_DTMF_CODE = 32795,
    ID_SIGNALLING_PAGING_CODE = 32796,
    ID_SIGNALLING_2TONE_TABLE = 32798,
    ID_SIGNALLING_2TONE_SYSTEM = 32799,
    ID_SIGNALLING_2TONE_DECODE = 32800,
    ID_SIGNALLING_2TONE_ENCODE = 32801,
    ID_SIGNALLING_5TONE_COMMON = 32802,
    ID_SIGNALLING_5TONE_TABLE = 32803,
    ID_SIGNALLING_5TONE_SYSTEM = 32804,
    ID_SIGNALLING_5TONE_DECODE = 32806,
    ID_SIGNALLING_5TONE_ENCODE = 32807,
    ID_SIGNALLING_LAST = 32808,

    // Must stay equal to HColumnGroups::FIRST_ITEM_COMMAND. Group 7 gives 32828, the vote entry,
    // and group 18 gives 32839, the last one, so this range has to stay free of other commands.
    ID_ITEM_GROUP_FIRST = 32821,   // the 19 column groups, 32821 + group
    ID_ITEM_GROUP_VOTE = 32828,
    ID_ITEM_GROUP_LAST = 32839,
    ID_ITEM_VISIBLE = 32856,
    ID_CHANNEL_GROUP = 32861,
    ID_EXPORT_CSV = 32863,
    ID_UPLOAD = 32871,
    ID_DOWNLOAD = 32872,
    ID_HELP_GET_STARTED = 32881,
    ID_HELP_ABOUT = 32882,
    ID_CONFIGURE = 32891,
    ID_RADIO_UPLOAD = 32900,
    ID_RADIO_DOWNLOAD = 32901,
    ID_RADIO_BASIC_ALIGNMENT = 32902,
    ID_RADIO_CH_FINE_ALIGNMENT = 32903,
    ID_RADIO_ADJUSTMENT_RECOVER = 32904,
    ID_RADIO_MAINTENANCE = 32905,
};

enum HMenuKind : int {
    // Each popup needs its own HMENU_END, or the entries after it would be taken as part of it.
    HMENU_POPUP,       // opens a popup; items up to its HMENU_END belong to it
    HMENU_END,
    HMENU_ITEM,
    HMENU_SEPARATOR,
    HMENU_RECENT,      // the place of the recent-file entries
};

struct HMenuDef {
    int nKind;
    UINT nId;
    // The key text here is separate from the HAccelDef entry, so changing a shortcut means editing
    // both.
    const char* pszText;   // "&New\tCtrl+N": the text after the tab is the key shown
};

struct HAccelDef {
    const char* pszKey;    // as QKeySequence reads it
    UINT nId;
};

struct HToolButtonDef {
    UINT nId;              // 0: a separator
    const char* pszTip;
};

// The arrays are declared without a size, so code that includes this header cannot use std::size
// on them and needs the counts beside them.
extern const HMenuDef g_aMainMenu[];
extern const int g_nMainMenuCount;
extern const HAccelDef g_aAccelerators[];
extern const int g_nAcceleratorCount;
extern const HToolButtonDef g_aToolButtons[];
extern const int g_nToolButtonCount;
