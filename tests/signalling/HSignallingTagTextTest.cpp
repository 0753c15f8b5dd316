// The tag of a 2-tone or 5-tone entry that a damaged image fills with control bytes and bytes
// the radio cannot store: every entry grid shows it as a channel tag shows such bytes (letters
// in capitals, a blank for the rest), the report cells and printed rows read the same text, and
// an OK without an edit of the tag leaves its bytes as they are.
#include <gtest/gtest.h>

#include <functional>

#include "../model/HRecordTestImage.h"
#include "H2ToneFrameSteps.h"
#include "H2ToneSheets.h"
#include "H5ToneDecodeDialog.h"
#include "H5ToneEncodeDialog.h"
#include "H5ToneTestKit.h"
#include "HFormTestSupport.h"

namespace {

using namespace H5ToneTestKit;
using HCommonTestKit::Differences;
using HCommonTestKit::MakeImage;
using HCommonTestKit::SetBits;

using HRecordTestImage::DAMAGED_TAG_SHOWN;

// What a case reads of entry 0: the tag cell of the open window (before its OK) or of a hidden
// one, the tag's report cell and the entry's printed row.
struct HShown {
    QString strCell;
    QString strReportCell;
    QString strLine;
};

template <class F>
HShown Read(F& form, int nRow, int nCol)
{
    return {form.GetGrid()->GetTextMatrix(nRow, nCol), form.GetReportValueCell(nRow, nCol),
            form.GetReportLineRow(nRow)};
}

// The window W whose grid (of the form F it shows) holds entry 0 in nRow: opened modally and
// closed with OK, or F created hidden as the reports do.
template <class W, class F = W>
HShown ShowEntry(Image& im, bool bOpen, int nRow, int nCol)
{
    HShown shown;
    if (!bOpen) {
        F form(im.data());
        form.Create();
        return Read(form, nRow, nCol);
    }
    W window(im.data());
    if constexpr (requires { window.Sheet(); }) {
        RunModal(window.Sheet(), [&] {
            shown = Read(window.First(), nRow, nCol);
            window.Sheet().GetOkButton()->click();
        });
    } else {
        RunModal(window, [&] {
            shown = Read(window, nRow, nCol);
            window.GetButton(IDOK)->click();
        });
    }
    return shown;
}

struct HTagCase {
    const char* pszWindow;
    int nTagOffset;                          // entry 0's 8 tag bytes
    std::function<void(Image&)> prepare;     // the window's defaults on an LCD radio
    std::function<HShown(Image&, bool)> show;
};

Image LcdRadio()
{
    Image im = MakeImage(130);
    SetBits(im, 34, 3, 1, 1);
    return im;
}

const HTagCase kCases[] = {
    {"2-Tone Decode", 8061 + 11, [](Image& im) { Write2ToneDefaults(im.data()); },
     [](Image& im, bool bOpen) {
         return ShowEntry<H2ToneDecodeSheet, H2ToneDecodePage>(im, bOpen, 2, H2ToneDecodePage::COL_TAG);
     }},
    {"2-Tone Encode", 7485 + 6, [](Image& im) { Write2ToneDefaults(im.data()); },
     [](Image& im, bool bOpen) {
         return ShowEntry<H2ToneEncodeSheet, H2ToneEncTablePage>(im, bOpen, 1, H2ToneEncTablePage::COL_TAG);
     }},
    {"5-Tone Decode", 8061 + 11,
     [](Image& im) {
         H5ToneDecodeDialog(im.data()).WriteDefaultData();
         im[8061 + 1] = static_cast<BYTE>((im[8061 + 1] & ~3) | 1);   // ID Tag: the tag shows
         im[8061 + 7] = 0x12;                                          // code 12: the row prints
         im[8061 + 8] = 0xFF;
     },
     [](Image& im, bool bOpen) { return ShowEntry<H5ToneDecodeDialog>(im, bOpen, 2, H5ToneDecodeDialog::TAG_COLUMN); }},
    {"5-Tone Encode", 7485 + 6, [](Image& im) { H5ToneEncodeDialog(im.data()).WriteDefaultData(); },
     [](Image& im, bool bOpen) { return ShowEntry<H5ToneEncodeDialog>(im, bOpen, 2, H5ToneEncodeDialog::TAG_COLUMN); }},
};

}  // namespace

TEST(SignallingTagText, ADamagedTagShowsBlanksAndKeepsItsBytesUntilEdited)
{
    for (const HTagCase& c : kCases) {
        SCOPED_TRACE(c.pszWindow);
        Scope scope;
        Image im = LcdRadio();
        c.prepare(im);
        c.show(im, true);   // what the window's own rules settle on its first OK
        HRecordTestImage::PutDamagedTag(im, c.nTagOffset);
        const Image before = im;

        for (const bool bOpen : {true, false}) {
            const HShown shown = c.show(im, bOpen);
            EXPECT_EQ(shown.strCell.toStdString(), DAMAGED_TAG_SHOWN) << bOpen;
            EXPECT_EQ(shown.strReportCell.toStdString(), DAMAGED_TAG_SHOWN) << bOpen;
            EXPECT_TRUE(shown.strLine.contains(QLatin1String(DAMAGED_TAG_SHOWN)))
                << shown.strLine.toStdString();
            for (const QChar ch : shown.strLine)
                EXPECT_TRUE(ch >= QLatin1Char(' ') && ch < QChar(0x7F)) << static_cast<unsigned>(ch.unicode());
        }
        EXPECT_EQ(Differences(im, before), "");
    }
}
