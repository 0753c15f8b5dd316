/*
 * Runs each step on a temporary page or dialog built over the caller's image, so the image bytes
 * are all that one step passes to the next.
 */
#include "H2ToneFrameSteps.h"

#include "H2ToneDecodePage.h"
#include "H2ToneEncTablePage.h"
#include "H2ToneOptionPages.h"
#include "H2ToneSystemDialog.h"

void Write2ToneDefaults(BYTE* pImage)
{
    H2ToneDecodePage(pImage).WriteDefaultData();
    H2ToneDecOptPage(pImage).WriteDefaultData();
    H2ToneEncOptPage(pImage).WriteDefaultData();
    H2ToneEncTablePage(pImage).WriteDefaultData();
    H2ToneSystemDialog(pImage).WriteDefaultData();
}

void Normalize2ToneData(BYTE* pImage)
{
    H2ToneEncTablePage(pImage).NormalizeData();
    H2ToneSystemDialog(pImage).NormalizeData();
}
