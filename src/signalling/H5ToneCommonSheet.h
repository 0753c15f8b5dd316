#pragma once
// The property sheet "5-Tone Common Parameters": the Common1 and Common2 pages.
#include "H5ToneCommon1Page.h"
#include "H5ToneCommon2Page.h"
#include "HTwoPageSheet.h"

class H5ToneCommonSheet : public HTwoPageSheet<H5ToneCommon1Page, H5ToneCommon2Page> {
public:
    explicit H5ToneCommonSheet(BYTE* pMainMemory, QWidget* pParent = nullptr)
        : HTwoPageSheet(QStringLiteral("5-Tone Common Parameters"), pMainMemory, pParent)
    {
    }
};
