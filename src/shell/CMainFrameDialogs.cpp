#include "CMainFrameDialogs.h"

#include "CMainFrame.h"

namespace {

const HMenuDialogRow kRows[] = {
    // {command, runner}: one row per settings dialog; the list ends with the empty row.
    {0, nullptr},
};

}  // namespace

const HMenuDialogRow* FindMenuDialogRow(UINT nId)
{
    for (const HMenuDialogRow& row : kRows) {
        if (row.nId == nId && row.pfnRun != nullptr)
            return &row;
    }
    return nullptr;
}

int ReadSignallingType(const BYTE* /*pMainMemory*/, int nCurrent) { return nCurrent; }
