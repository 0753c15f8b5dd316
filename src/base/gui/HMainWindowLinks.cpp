/*
 * Forwards each question to the one registered main window through a file-local pointer, and
 * answers with a neutral value while that pointer is null.
 */
#include "HMainWindowLinks.h"

namespace HMainLinks {
namespace {
HMainWindowLinks* g_pLinks = nullptr;
}

// Replaces the earlier registration and takes no ownership, so null must be passed before the
// object is destroyed, or the forwarders would call through a dangling pointer.
void Register(HMainWindowLinks* pLinks) { g_pLinks = pLinks; }
HMainWindowLinks* Get() { return g_pLinks; }

BYTE* GetMainMemory() { return g_pLinks ? g_pLinks->GetMainMemory() : nullptr; }
QWidget* GetMainView() { return g_pLinks ? g_pLinks->GetMainView() : nullptr; }
BOOL IsAusCbModel() { return g_pLinks ? g_pLinks->IsAusCbModel() : FALSE; }
int GetSignallingType() { return g_pLinks ? g_pLinks->GetSignallingType() : -1; }

void UpdateSignallingType()
{
    if (g_pLinks)
        g_pLinks->UpdateSignallingType();
}

void SetTagColumnRequest(int nRequest)
{
    if (g_pLinks)
        g_pLinks->SetTagColumnRequest(nRequest);
}

BOOL NewImage(int nBand, int nProductType) { return g_pLinks ? g_pLinks->NewImage(nBand, nProductType) : FALSE; }

BOOL OpenUntitledImage(const QString& strPath) { return g_pLinks ? g_pLinks->OpenUntitledImage(strPath) : FALSE; }

}  // namespace HMainLinks
