// 2-Tone Table: frequencies typed and limited, the tone words and windows derived on OK, the
// overlap refusal, the tone-group presets and Copy, Cancel, and the report items.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "H2ToneTableDialog.h"
#include "H2ToneTestKit.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HItemCombo.h"
#include "HTestMessages.h"

using namespace H2ToneTestKit;

namespace {

using D = H2ToneTableDialog;
// Three 16-entry tables in the image, in bytes. A frequency takes two bytes in tenths of a hertz,
// so 600.0 Hz is 6000 and the table ends at 9024.
constexpr int kFrequencies = 8992;
// One two-byte tone word per tone. The 16 words end at 8992, right where the frequencies begin.
constexpr int kWords = 8960;
// Four bytes per tone: the lower window bound, then the upper one.
constexpr int kBounds = 9856;

// Tones 0-4 at 600, 700 ... 1000 Hz, the rest unused; reference 2197, count unit 2712,
// tolerance 30 (3.0 %).
Image TableImage()
{
    Image im = Patterned();
    Put16(im, 9053, 2197);
    Put16(im, 9055, 2712);
    // Tenths of a percent, unlike the values Pick() takes for the band width list: there 0 selects
    // 0.5 %, which is stored as 5.
    im[9057] = 30;
    // 0xFFFF marks an unused tone; the dialog shows it as 0.0 and writes it back for a typed zero.
    for (int t = 0; t < 16; ++t)
        Put16(im, kFrequencies + 2 * t, t < 5 ? 6000 + 1000 * t : 0xFFFF);
    return im;
}

// Replaces a tone's text by key strokes. The old, padded text is deleted first, and Return ends
// the edit, so a caller can read the limited value straight afterwards.
void TypeInto(D& dlg, int nTone, const char* pszText)
{
    QLineEdit* pEdit = dlg.GetLineEdit(D::IDC_TONE_FIRST + nTone);
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QTest::keyClicks(pEdit, pszText);
    QTest::keyClick(pEdit, Qt::Key_Return);
}

// Selects a list entry by its item data, not its position. The ASSERT leaves only this helper when
// the value is missing; the calling test goes on.
void Pick(D& dlg, int nId, int nValue)
{
    HItemCombo* p = dlg.GetCombo(nId);
    const int nIndex = p->FindItemData(nValue);
    ASSERT_GE(nIndex, 0);
    p->setCurrentIndex(nIndex);
    // Qt emits activated only for a choice made by the user, so setCurrentIndex() alone would not
    // reach a handler connected to it.
    emit p->activated(nIndex);
}

void ClickOk(D& dlg) { qobject_cast<QPushButton*>(dlg.GetControl(IDOK))->click(); }

bool IsRed(D& dlg, int nTone) { return dlg.GetEdit(D::IDC_TONE_FIRST + nTone)->GetTextColor() == QColor(255, 0, 0); }

}  // namespace

TEST(H2ToneTableDialog, TypedFrequenciesAreLimitedAndDeriveTheRadiosTones)
{
    Image im = TableImage();
    const Image before = im;
    D dlg(im.data());
    const int nResult = RunModal(dlg, [&] {
        EXPECT_EQ(dlg.GetControlText(D::IDC_TONE_FIRST + 0), QStringLiteral(" 600.0"));
        EXPECT_EQ(dlg.GetControlText(D::IDC_TONE_FIRST + 5), QStringLiteral("   0.0"));
        EXPECT_EQ(dlg.GetControlText(D::IDC_BAND_WIDTH), QStringLiteral("3.0   %"));
        EXPECT_EQ(dlg.GetControlText(D::IDC_TONE_GROUP), QStringLiteral("None"));
        EXPECT_FALSE(dlg.IsControlEnabled(D::IDC_COPY));
        TypeInto(dlg, 5, "1234.5");
        TypeInto(dlg, 6, "100");
        // A non-zero entry below the range is raised to 288.5 and one above it lowered to 3000.0.
        // Zero is exempt from the lower limit, since it means unused.
        EXPECT_EQ(dlg.GetControlText(D::IDC_TONE_FIRST + 6), QStringLiteral(" 288.5"));
        TypeInto(dlg, 7, "5000");
        EXPECT_EQ(dlg.GetControlText(D::IDC_TONE_FIRST + 7), QStringLiteral("3000.0"));
        TypeInto(dlg, 0, "0");
        EXPECT_EQ(dlg.GetControlText(D::IDC_TONE_FIRST + 0), QStringLiteral("   0.0"));
        TypeInto(dlg, 4, "0");       // 1000 Hz would clash with 1060 Hz at 3.0 %
        TypeInto(dlg, 1, "1060");
        ClickOk(dlg);
    });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_EQ(Get16(im, kFrequencies + 2 * 5), 12345u);
    // The expected words fit frequency * 1000 / reference, rounded: 12345000 / 2197 = 5619.03
    // gives 5619, and 10600000 / 2197 = 4824.8 gives 4825 for tone 1.
    EXPECT_EQ(Get16(im, kWords + 2 * 5), 5619u);
    EXPECT_EQ(Get16(im, kFrequencies + 2 * 6), 2885u);
    EXPECT_EQ(Get16(im, kFrequencies + 2 * 7), 30000u);
    EXPECT_EQ(Get16(im, kFrequencies + 0), 0xFFFFu);
    EXPECT_EQ(Get16(im, kWords + 0), 0xFFFFu);
    EXPECT_EQ(Get16(im, kWords + 2 * 1), 4825u);
    // The bounds at 3.0 % for 1060 Hz: 3583 / 3374 is about 1.062, the same as 1.03 / 0.97.
    EXPECT_EQ(Get16(im, kBounds + 4 * 1), 3374u);
    EXPECT_EQ(Get16(im, kBounds + 4 * 1 + 2), 3583u);
    EXPECT_EQ(im[9057], 30);
    // OK may touch only the words and frequencies (8960 to 9023) and the windows (9856 to 9919).
    // The reference, count unit and tolerance at 9053 to 9057 lie outside and must keep their
    // values.
    for (std::size_t i = 0; i < im.size(); ++i) {
        const bool bOwn = (i >= 8960 && i < 9024) || (i >= 9856 && i < 9920);
        if (!bOwn) {
            EXPECT_EQ(im[i], before[i]) << i;
        }
    }
}

TEST(H2ToneTableDialog, OverlappingWindowsRefuseOkUntilMended)
{
    struct Case { const char* second; bool bClash; };
    // At 0.5 % the window of 1000 Hz reaches up to 1005.0. That of 1010 Hz starts at 1004.95 and
    // overlaps; that of 1011 Hz starts at 1005.9 and is clear. Equal tones overlap entirely.
    const Case cases[] = {{"1010", true}, {"1011", false}, {"1000", true}};
    for (const Case& c : cases) {
        Image im = TableImage();
        const Image before = im;
        HTestMessages boxes;
        D dlg(im.data());
        const int nResult = RunModal(dlg, [&] {
            Pick(dlg, D::IDC_BAND_WIDTH, 0);   // 0.5 %
            for (int t = 0; t < 5; ++t)
                TypeInto(dlg, t, "0");          // zeros never clash
            TypeInto(dlg, 8, "1000");
            TypeInto(dlg, 9, c.second);
            ClickOk(dlg);
            // An accepted OK has already closed the dialog, so the checks on the refused state
            // apply only to a clash. This return leaves the lambda, and the checks after RunModal
            // still run.
            if (!c.bClash)
                return;
            EXPECT_TRUE(dlg.isVisible()) << c.second;
            EXPECT_TRUE(IsRed(dlg, 8));
            EXPECT_TRUE(IsRed(dlg, 9));
            EXPECT_FALSE(IsRed(dlg, 10));
            // A changed text takes the red away; the mended table is accepted.
            TypeInto(dlg, 9, "1500");
            EXPECT_FALSE(IsRed(dlg, 9));
            ClickOk(dlg);
        });
        EXPECT_EQ(nResult, IDOK) << c.second;
        // A clash clicks OK twice but expects one box: the second click, after the tone is
        // changed, must pass silently.
        EXPECT_EQ(boxes.Count(), c.bClash ? 1 : 0) << c.second;
        if (c.bClash) {
            EXPECT_EQ(boxes.Texts().value(0),
                      QStringLiteral("Decode band width are duplicated.\nChange tone freq. or decode band width."));
        }
        EXPECT_EQ(im[9057], 5) << c.second;
        EXPECT_NE(im, before);
    }
}

// A band width the list lacks shows 0.5 %: OK checks the windows of 0.5 % and stores the
// table exactly as when the user had picked it.
TEST(H2ToneTableDialog, ABandWidthItsListLacksIsTakenAsTheWidthShown)
{
    // The reference result. Both images start from the same table and differ only in the tolerance
    // byte, which OK overwrites with 5, so they can be compared whole.
    Image picked = TableImage();
    {
        D dlg(picked.data());
        RunModal(dlg, [&] {
            Pick(dlg, D::IDC_BAND_WIDTH, 0);
            ClickOk(dlg);
        });
    }
    ASSERT_EQ(picked[9057], 5);
    for (const int nTolerance : {0, 4, 31, 200}) {   // 20 % would make the tones' windows overlap
        Image im = TableImage();
        im[9057] = static_cast<BYTE>(nTolerance);
        HTestMessages boxes;
        D dlg(im.data());
        QString strShown;
        const int nResult = RunModal(dlg, [&] {
            strShown = dlg.GetControlText(D::IDC_BAND_WIDTH);
            ClickOk(dlg);
            // A refused OK would leave the dialog open and the modal run waiting. Cancel ends it,
            // so the failure shows up as a wrong result.
            if (dlg.isVisible())
                qobject_cast<QPushButton*>(dlg.GetControl(IDCANCEL))->click();
        });
        EXPECT_EQ(nResult, IDOK) << nTolerance;
        EXPECT_EQ(boxes.Count(), 0) << nTolerance;
        EXPECT_EQ(strShown, QStringLiteral("0.5   %")) << nTolerance;
        EXPECT_EQ(Differences(im, picked), "") << nTolerance;
    }
}

TEST(H2ToneTableDialog, ToneGroupsPreviewAndCopyTheirPresets)
{
    Image im = TableImage();
    D dlg(im.data());
    const int nResult = RunModal(dlg, [&] {
        EXPECT_EQ(dlg.GetControlText(D::IDC_PREVIEW_FIRST), QString());
        Pick(dlg, D::IDC_TONE_GROUP, 9);   // GE/99 GRP-A: 11 tones
        EXPECT_EQ(dlg.GetControlText(D::IDC_PREVIEW_FIRST), QStringLiteral(" 682.5"));
        EXPECT_EQ(dlg.GetControlText(D::IDC_PREVIEW_FIRST + 10), QStringLiteral(" 742.5"));
        ASSERT_TRUE(dlg.IsControlEnabled(D::IDC_COPY));
        qobject_cast<QPushButton*>(dlg.GetControl(D::IDC_COPY))->click();
        EXPECT_EQ(dlg.GetControlText(D::IDC_TONE_FIRST + 10), QStringLiteral(" 742.5"));
        EXPECT_EQ(dlg.GetControlText(D::IDC_TONE_FIRST + 0), QStringLiteral(" 682.5"));
        Pick(dlg, D::IDC_TONE_GROUP, 1);   // MOTOROLA-1: tones 0-9
        // This group has no tone 10, so its preview is blank and the Copy below leaves tone 10 at
        // the 742.5 of the group copied before.
        EXPECT_EQ(dlg.GetControlText(D::IDC_PREVIEW_FIRST + 10), QStringLiteral("  "));
        qobject_cast<QPushButton*>(dlg.GetControl(D::IDC_COPY))->click();
        EXPECT_EQ(dlg.GetControlText(D::IDC_TONE_FIRST + 0), QStringLiteral(" 330.5"));
        EXPECT_EQ(dlg.GetControlText(D::IDC_TONE_FIRST + 10), QStringLiteral(" 742.5"));
        Pick(dlg, D::IDC_TONE_GROUP, 0);
        // Copy is disabled when the dialog opens, but going back to None after a group does not
        // disable it again.
        EXPECT_TRUE(dlg.IsControlEnabled(D::IDC_COPY));
        // At 3.0 % 510.5 Hz reaches up to 525.8 while 539.0 Hz starts at 522.8, so OK would be
        // refused. At 0.5 % they end at 513.1 and start at 536.3.
        Pick(dlg, D::IDC_BAND_WIDTH, 0);   // 510.5 and 539.0 Hz clash at 3.0 %
        ClickOk(dlg);
    });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_EQ(Get16(im, kFrequencies + 2 * 0), 3305u);
    EXPECT_EQ(Get16(im, kFrequencies + 2 * 10), 7425u);
    // The tone group is only a source: nothing stores it.
    EXPECT_EQ(Get16(im, kFrequencies + 2 * 11), 0xFFFFu);
}

TEST(H2ToneTableDialog, CancelWritesNothingAndTheReportReadsTheControls)
{
    Image im = TableImage();
    const Image before = im;
    D dlg(im.data());
    const int nResult = RunModal(dlg, [&] {
        TypeInto(dlg, 0, "2000");
        qobject_cast<QPushButton*>(dlg.GetControl(IDCANCEL))->click();
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(Differences(im, before), "");

    // The report needs only Create(), no modal run. It reads the unchanged image, so the cancelled
    // 2000 Hz plays no part.
    D report(im.data());
    report.Create();
    // Edits and combos are numbered separately, each from 0. The tone number in the label is a
    // hexadecimal digit, so item 14 reads E.
    EXPECT_EQ(report.GetReportLabelEdit(0), QStringLiteral("Tone 0 Frequency"));
    EXPECT_EQ(report.GetReportLabelEdit(14), QStringLiteral("Tone E Frequency"));
    EXPECT_EQ(report.GetReportValueEdit(1), QStringLiteral(" 700.0"));
    EXPECT_EQ(report.GetReportLabelCombo(0), QStringLiteral("Tone Group"));
    EXPECT_EQ(report.GetReportLabelCombo(1), QStringLiteral("Decode Band Width"));
    EXPECT_EQ(report.GetReportValueCombo(1), QStringLiteral("3.0   %"));
    EXPECT_EQ(report.GetReportLineCombo(0), report.FormatPrintLine(QStringLiteral("Tone Group"), QStringLiteral("None")));
    EXPECT_EQ(Differences(im, before), "");
}
