/*
 * Runs the 5-tone pages and dialogs on an image as temporary objects that are never shown; each
 * lives for one statement, so only the image carries results to the next.
 */
#include "H5ToneFrameSteps.h"

#include "H5ToneCommon1Page.h"
#include "H5ToneCommon2Page.h"
#include "H5ToneDecodeDialog.h"
#include "H5ToneEncodeDialog.h"
#include "H5ToneSystemDialog.h"

void Write5ToneDefaults(BYTE* pImage)
{
    H5ToneCommon1Page(pImage).WriteDefaultData();
    H5ToneCommon2Page(pImage).WriteDefaultData();
    H5ToneDecodeDialog(pImage).WriteDefaultData();
    H5ToneEncodeDialog(pImage).WriteDefaultData();
    H5ToneSystemDialog(pImage).WriteDefaultData();
}

void Normalize5ToneData(BYTE* pImage)
{
    H5ToneEncodeDialog(pImage).NormalizeData();
    H5ToneSystemDialog(pImage).NormalizeData();
}
