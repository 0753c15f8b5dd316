// DTMF ANI: the record on byte 678 and the code at 770-777, the dialog's MDC1200 rule, what
// OK and Cancel write, and the report of a dialog never shown.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>

#include "HDialogStatusBar.h"
#include "HDtmfAniData.h"
#include "HDtmfAniDialog.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HItemCombo.h"

namespace {

using Image = std::array<BYTE, MEMORY_IMAGE_SIZE>;
using D = HDtmfAniDialog;

// Fills the image with a pattern in which no two bytes less than 256 apart are equal, so a write
// to a wrong offset is very likely to show when whole images are compared.
Image MakeImage()
{
    Image im;
    for (std::size_t i = 0; i < im.size(); ++i)
        im[i] = static_cast<BYTE>(i * 37 + 11);
    return im;
}

// A code length and the digit bytes at 770-777.
void PutCode(Image& im, int nLength, const std::array<BYTE, 8>& bytes)
{
    for (std::size_t i = 0; i < 8; ++i)
        im[770 + i] = bytes[i];
    // The length replaces only the high nibble of byte 770; the low nibble is the first digit and
    // stays. Length 2 with 0x09 gives 0x29.
    im[770] = static_cast<BYTE>((nLength << 4) | (im[770] & 0x0F));
}

void Click(D& dlg, int nId) { qobject_cast<QPushButton*>(dlg.GetControl(nId))->click(); }

}  // namespace

// Nibbles 0-9 and A-D stand for themselves, E is * and F is #. So 0x51 0x2A 0xFE means length 5
// and the digits 1, 2, A, #, *, and the bytes after them are ignored.
TEST(HDtmfAniData, CodeIsCutToItsStoredLengthAndSavedWithIt)
{
    struct Case {
        std::array<BYTE, 8> bytes;   // 770-777 as stored (high nibble of 770 = length)
        const char* pszLoaded;
    };
    // Digit 0 in the low nibble of 770, then the high and the low nibble of each next byte.
    const Case aCases[] = {
        {{0x51, 0x2A, 0xFE, 0x99, 0x99, 0x99, 0x99, 0x99}, "12A#*"},
        {{0x07, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE}, ""},  // length 0 whatever the digits
        {{0xF1, 0x23, 0x45, 0x67, 0x89, 0x0A, 0xBC, 0xDE}, "1234567890ABCD*"},
    };
    for (const Case& c : aCases) {
        Image image = MakeImage();
        for (std::size_t i = 0; i < 8; ++i)
            image[770 + i] = c.bytes[i];
        HDtmfAniData data;
        data.Load(image.data());
        EXPECT_EQ(data.GetText(0).toStdString(), c.pszLoaded);
        // The length is compared separately because a wrong one could otherwise hide behind a
        // correctly cut text.
        EXPECT_EQ(data.GetData(HDtmfAniData::CODE_LENGTH), static_cast<int>(strlen(c.pszLoaded)));
    }

    struct SaveCase {
        const char* pszCode;
        std::array<BYTE, 8> want;
    };
    // The length counts only the digits that were kept: "1 2" is stored as length 2, 0x21 0x20.
    // Lower case is accepted, so "*#a" becomes 0x3E 0xFA. Nibbles after the last digit are cleared
    // to 0.
    const SaveCase aSaves[] = {
        {"", {0x00, 0, 0, 0, 0, 0, 0, 0}},
        {"7", {0x17, 0, 0, 0, 0, 0, 0, 0}},
        {"1234567890ABCD*", {0xF1, 0x23, 0x45, 0x67, 0x89, 0x0A, 0xBC, 0xDE}},
        {"1234567890ABCD*99", {0xF1, 0x23, 0x45, 0x67, 0x89, 0x0A, 0xBC, 0xDE}},  // never a 16th digit
        {"1 2", {0x21, 0x20, 0, 0, 0, 0, 0, 0}},   // what the radio cannot store is left out
        {" ", {0x00, 0, 0, 0, 0, 0, 0, 0}},        // the unloaded default stores no digit
        {"*#a", {0x3E, 0xFA, 0, 0, 0, 0, 0, 0}},
    };
    for (const SaveCase& s : aSaves) {
        // The code bytes start out filled with the pattern, so the zeros expected after a short
        // code prove that old digits are erased.
        Image image = MakeImage();
        Image want = image;
        for (std::size_t i = 0; i < 8; ++i)
            want[770 + i] = s.want[i];
        HDtmfAniData data;
        data.Load(image.data());
        data.SetText(0, s.pszCode);
        data.Save(image.data());
        // Values 0-3 were loaded and written back: byte 678 stays as it was.
        EXPECT_TRUE(image == want) << s.pszCode;
    }
}

// A record that was never loaded has its own defaults: 0, 0, 1 and 2 for the four choices. Index 5
// answers -1, and item 4 has no table of choices.
TEST(HDtmfAniData, DefaultsAndFieldsOfByte678)
{
    HDtmfAniData fresh;
    EXPECT_EQ(fresh.GetData(0), 0);
    EXPECT_EQ(fresh.GetData(1), 0);
    EXPECT_EQ(fresh.GetData(2), 1);
    EXPECT_EQ(fresh.GetData(3), 2);
    EXPECT_EQ(fresh.GetData(5), -1);
    EXPECT_EQ(fresh.GetItemTable(4), nullptr);

    Image image = MakeImage();
    // Bits 6 and 7 are set beforehand and belong to none of the four values. Save has to merge its
    // fields into the byte, as writing a new byte would lose them.
    image[678] = 0xC0;
    HDtmfAniData data;
    data.Load(image.data());
    data.SetData(HDtmfAniData::ANI_TYPE, 1);
    data.SetData(HDtmfAniData::ANI_TRANSMIT, 1);
    data.SetData(HDtmfAniData::ANI_DELAY, 2);
    data.SetData(HDtmfAniData::ANI_SPEED, 3);
    data.Save(image.data());
    // Type is bit 5, transmit bit 4, delay bits 2-3 and speed bits 0-1. Delay 2 therefore adds
    // 0x08 and speed 3 adds 0x03, giving 0xFB.
    EXPECT_EQ(image[678], 0xC0 | 0x20 | 0x10 | 0x08 | 0x03);  // bits 6-7 kept
}

// Two runs on one image: the first switches to MDC1200, the second starts from what the first
// saved and switches back. Locked fields keep their values, so the first run may change only the
// type bit.
TEST(HDtmfAniDialog, OkWritesTheChosenValuesAndMdc1200LocksTheRest)
{
    Image image = MakeImage();
    image[678] = 0x80 | 0x04 | 0x02;  // DTMF, pressed, 100msec, 50msec(10digit)
    PutCode(image, 3, {0x31, 0x23, 0, 0, 0, 0, 0, 0});  // "123"
    Image want = image;
    want[678] = 0x80 | 0x20 | 0x04 | 0x02;  // only the type changed
    {
        D dlg(image.data());
        bool bEnabledAtStart = false, bCodeLockedAfter = false, bTypeEnabled = false;
        const int nResult = RunModal(dlg, [&] {
            bEnabledAtStart = dlg.IsControlEnabled(D::IDC_ANI_SPEED) && dlg.IsControlEnabled(D::IDC_ANI_CODE);
            EXPECT_EQ(dlg.GetControlText(D::IDC_ANI_CODE), "123");
            EXPECT_EQ(dlg.GetControlText(D::IDC_ANI_DELAY), "100msec");
            // Arrow down on the type combo picks the next entry, MDC1200. The lock has to follow
            // at once, before OK.
            QTest::keyClick(dlg.GetControl(D::IDC_ANI_TYPE), Qt::Key_Down);
            // Starts as true and is combined with each id in turn, so a single control left
            // enabled makes it false.
            bCodeLockedAfter = true;
            for (int id : {3002, 3003, 3004, 3005, 3022, 3023, 3024, 3025})
                bCodeLockedAfter = bCodeLockedAfter && !dlg.IsControlEnabled(id);
            // The type and its label must stay enabled, or the user could not return to DTMF.
            bTypeEnabled = dlg.IsControlEnabled(D::IDC_ANI_TYPE) && dlg.IsControlEnabled(D::IDC_ANI_TYPE_LABEL);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(nResult, IDOK);
        EXPECT_TRUE(bEnabledAtStart);
        EXPECT_TRUE(bCodeLockedAfter);
        EXPECT_TRUE(bTypeEnabled);
    }
    EXPECT_TRUE(image == want);

    // Stored MDC1200 opens locked; back to DTMF unlocks; a typed code is taken on OK without Enter.
    image[678] |= 0x20;
    // The expected byte drops the type bit and raises the speed from 2 to 3: 0xA6 becomes 0x87,
    // with bit 7 and the delay kept.
    Image want2 = image;
    want2[678] = static_cast<BYTE>((image[678] & ~0x20) | 0x03);
    want2[770] = 0x5A;  // length 5: "ABCD9"
    want2[771] = 0xBC;
    want2[772] = 0xD9;
    for (int i = 773; i <= 777; ++i)
        want2[i] = 0;
    {
        D dlg(image.data());
        bool bLockedAtStart = false;
        RunModal(dlg, [&] {
            bLockedAtStart = !dlg.IsControlEnabled(D::IDC_ANI_CODE) && !dlg.IsControlEnabled(D::IDC_ANI_TRANSMIT);
            QTest::keyClick(dlg.GetControl(D::IDC_ANI_TYPE), Qt::Key_Up);
            EXPECT_TRUE(dlg.IsControlEnabled(D::IDC_ANI_CODE));
            // Speed was locked when the dialog opened, so this key works only because the change
            // of type has unlocked it.
            QTest::keyClick(dlg.GetControl(D::IDC_ANI_SPEED), Qt::Key_Down);
            QLineEdit* pEdit = dlg.GetLineEdit(D::IDC_ANI_CODE);
            pEdit->setFocus();
            // Selecting the old code makes the first key replace "123" instead of adding to it.
            pEdit->selectAll();
            // The dash and the E are refused and small letters become capitals, which leaves
            // "ABCD9", stored as 0x5A 0xBC 0xD9.
            QTest::keyClicks(pEdit, "ab-cdE9");  // only DTMF digits, at most 15, typed in
            Click(dlg, IDOK);
        });
        EXPECT_TRUE(bLockedAtStart);
    }
    EXPECT_TRUE(image == want2);
}

// Both a combo and the code field are changed before Cancel, so neither kind of control may write
// to the image while it is being edited.
TEST(HDtmfAniDialog, CancelWritesNothing)
{
    Image image = MakeImage();
    const Image before = image;
    D dlg(image.data());
    const int nResult = RunModal(dlg, [&] {
        QTest::keyClick(dlg.GetControl(D::IDC_ANI_DELAY), Qt::Key_Down);
        QTest::keyClicks(dlg.GetLineEdit(D::IDC_ANI_CODE), "99");
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_TRUE(image == before);
}

// The limit is tested in the edit field itself, with real key strokes; the data class cuts
// overlong text on its own as well.
TEST(HDtmfAniDialog, EditAcceptsAtMost15Digits)
{
    Image image = MakeImage();
    // Length 0 opens the field empty, so all 15 places are free for the 17 keys typed below.
    PutCode(image, 0, {0, 0, 0, 0, 0, 0, 0, 0});
    D dlg(image.data());
    RunModal(dlg, [&] {
        QLineEdit* pEdit = dlg.GetLineEdit(D::IDC_ANI_CODE);
        pEdit->setFocus();
        QTest::keyClicks(pEdit, "1234567890ABCD*#7");
        EXPECT_EQ(pEdit->text(), "1234567890ABCD*");
        Click(dlg, IDOK);
    });
    // High nibble F is the length 15, low nibble 1 the first digit.
    EXPECT_EQ(image[770], 0xF1);
    EXPECT_EQ(image[777], 0xDE);  // digits 13 and 14: "D", "*"
}

// The report reads its labels and values from a dialog that was created but not shown, so they
// must be filled in by then.
TEST(HDtmfAniDialog, ReportOfAHiddenDialog)
{
    Image image = MakeImage();
    image[678] = 0x20 | 0x10 | 0x0C | 0x01;  // MDC1200, released, 500msec, 33msec
    // With length 2 the bytes become 0x29 0x80: digit 9 from the low nibble, then 8 from the high
    // nibble of the next byte.
    PutCode(image, 2, {0x09, 0x80, 0, 0, 0, 0, 0, 0});
    const Image before = image;
    {
        D dlg(image.data());
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        const char* aLabels[] = {"ANI Type", "ANI Transmit", "ANI Delay", "ANI Speed"};
        const char* aValues[] = {"MDC1200", "PTT released", "500msec", "33msec(15digit)"};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(dlg.GetReportLabelCombo(k).toStdString(), aLabels[k]);
            EXPECT_EQ(dlg.GetReportValueCombo(k).toStdString(), aValues[k]);
        }
        EXPECT_EQ(dlg.GetReportLabelEdit(0), "ANI Code");
        EXPECT_EQ(dlg.GetReportValueEdit(0), "98");
        EXPECT_EQ(dlg.GetReportLineEdit(0), "     ANI Code               :98                  ");
        EXPECT_EQ(dlg.GetReportLineCombo(0), "     ANI Type               :MDC1200             ");

        // A hidden dialog can't get the keyboard focus, so the event is sent straight to the code
        // field to bring up its prompt.
        SendFocusIn(dlg.GetControl(D::IDC_ANI_CODE));
        EXPECT_EQ(dlg.GetStatusBar()->GetPromptText(), "ANI Code Max 15 Digits (0 - 9/A - D/*/#)");
        EXPECT_EQ(dlg.GetStatusBar()->GetKeyText(), "<ENTER>");
    }
    // Compared after the dialog is gone: creating it, reading the report and destroying it must
    // leave the image as it was.
    EXPECT_TRUE(image == before);
}
