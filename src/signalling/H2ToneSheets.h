#pragma once
// The two property sheets of the 2-tone signalling: "2-Tone Decode" (decode entries and
// decode options) and "2-Tone Encode" (encode entries and encode options).
#include "H2ToneDecodePage.h"
#include "H2ToneEncTablePage.h"
#include "H2ToneOptionPages.h"
#include "HTwoPageSheet.h"

class H2ToneDecodeSheet : public HTwoPageSheet<H2ToneDecodePage, H2ToneDecOptPage> {
public:
    explicit H2ToneDecodeSheet(BYTE* pMainMemory, QWidget* pParent = nullptr)
        : HTwoPageSheet(QStringLiteral("2-Tone Decode"), pMainMemory, pParent)
    {
    }
};

class H2ToneEncodeSheet : public HTwoPageSheet<H2ToneEncTablePage, H2ToneEncOptPage> {
public:
    explicit H2ToneEncodeSheet(BYTE* pMainMemory, QWidget* pParent = nullptr)
        : HTwoPageSheet(QStringLiteral("2-Tone Encode"), pMainMemory, pParent)
    {
    }
};
