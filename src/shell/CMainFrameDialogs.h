#pragma once
// The settings commands of the Common and Signalling menus and the dialogs they run. Each
// dialog, as it is written, adds its row to the table in CMainFrameDialogs.cpp with its own
// steps after OK; a command without a row stays disabled.
#include <functional>

#include "HTypes.h"

class CMainFrame;

// What a settings command's dialog tells the frame.
struct HDialogRun {
    int nResult = IDCANCEL;    // IDOK or IDCANCEL
    BOOL bSetModified = TRUE;  // on IDOK: the image counts as changed (the Hardware dialog's new image does not)
};

// Runs the dialog modally on the image, with its own steps after OK (see the rows).
using HDialogRunner = std::function<HDialogRun(CMainFrame& frame, BYTE* pMainMemory)>;

struct HMenuDialogRow {
    UINT nId;
    HDialogRun (*pfnRun)(CMainFrame& frame, BYTE* pMainMemory);
};

// The row of a command, or null.
const HMenuDialogRow* FindMenuDialogRow(UINT nId);

// The signalling type stored in the image: 0 five-tone, 1 two-tone.
int ReadSignallingType(BYTE* pMainMemory);
