// The Power Saving dialog on an image: OK stores the power-saving fields and the tag and sets
// the over-write flag to the box, Cancel changes neither; the box enables the tag edit; the
// handheld combos are hidden on mobiles but kept; the AUS CB transmit list and prompt; the
// report items of a dialog never shown.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>

#include "HCommonDialogTestKit.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HItemCombo.h"
#include "HPowerSavingDialog.h"

namespace {

using namespace HCommonTestKit;

// The controls from the beep level to system save run without a gap from 2150 to 2162, so a name
// put in between shifts those after it. The tag is 2152 and its label 6602, which is 4450 higher;
// the mobile test relies on the same distance for five more controls.
enum {
    IDC_BEEP = 2150,
    IDC_AF_MIN,
    IDC_TAG,
    IDC_TRANSMIT,
    IDC_PENALTY,
    IDC_RELEASE,
    IDC_APO,
    IDC_RX_SAVE,
    IDC_MIC_GAIN,
    IDC_EXT_MIC_GAIN,
    IDC_LAMP,
    IDC_RX_LAMP,
    IDC_SYSTEM_SAVE,
    IDC_TAG_LABEL = 6602,
    IDC_OVER_WRITE = 7818,
};

// Holds the global over-write flag at a chosen value for one scope. The member initialiser reads
// g_bOverWrite before the constructor body assigns bStart, so m_bSaved is the value from before
// the scope. The tests declare it ahead of the dialog, so the dialog is destroyed before the flag
// goes back.
class OverWriteScope {
public:
    explicit OverWriteScope(BOOL bStart) { g_bOverWrite = bStart; }
    ~OverWriteScope() { g_bOverWrite = m_bSaved; }

private:
    BOOL m_bSaved = g_bOverWrite;
};

// nProduct 0 and 1 count as mobiles in these tests and 2 as a handheld.
struct Radio {
    int nProduct = 0;       // byte 33 bits 3-4
    int nDisplayMobile = 1; // byte 34 bit 3
    int nRegion = 0;
};

// Gives the fields values that can be told apart. In byte 642 the transmit timer starts at bit 5,
// the penalty timer at bit 2 and the release timer at bit 0, so 3, 1 and 1 make 0x60 + 0x04 + 0x01
// = 0x65. The gain of 81 is there to show that OK keeps a value the list cannot show.
Image MakeRadio(const Radio& r)
{
    Image im = MakeImage(146, r.nRegion, 255, 134);
    SetBits(im, 33, 3, 2, r.nProduct);
    SetBits(im, 34, 3, 1, r.nDisplayMobile);
    im[642] = 0x65;  // transmit 3, penalty 1, release 1
    im[643] = 0x45;  // APO 1, receive save 5
    im[677] = 81;    // not in the gain list
    im[740] = 160;
    im[45] = 0x79;   // contrast 7 above, beep level 9
    im[46] = 12;
    const char* pszTag = "SELFTEST";
    for (int i = 0; i < 8; ++i)
        im[static_cast<std::size_t>(1024 + i)] = static_cast<BYTE>(pszTag[i]);
    return im;
}

// Replaces the whole text of an edit, as selectAll comes before the keys. It fails on a disabled
// edit, so a test that types a tag while the box is unchecked is reported here. A failed ASSERT
// leaves only this helper; the caller goes on.
void UserTypes(HPowerSavingDialog& dlg, int nId, const char* pszText)
{
    HFormatEdit* p = dlg.GetEdit(nId);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->isEnabled()) << nId;
    p->setFocus();
    p->selectAll();
    QTest::keyClicks(p, pszText);
}

// The focus moves to OK first, so an edit that was just typed in loses the focus before the dialog
// handles the click.
void PressOk(HPowerSavingDialog& dlg)
{
    dlg.GetControl(IDOK)->setFocus();
    Click(dlg, IDOK);
}

// Copies eight bytes whatever they are, zeros included, so the text must hold at least eight
// characters; that is why shorter tags are written with their padding.
void PutTag(Image& im, const char* pszBytes)
{
    for (int i = 0; i < 8; ++i)
        im[static_cast<std::size_t>(1024 + i)] = static_cast<BYTE>(pszBytes[i]);
}

}  // namespace

// The expected image starts as a copy of the input and gets only the listed change, so a byte
// stored by mistake anywhere else fails the case too.
TEST(HPowerSavingDialog, OkStoresTheFieldsTheTagAndTheOverWriteFlag)
{
    struct Case {
        const char* pszName;
        BOOL bFlagBefore;
        std::function<void(HPowerSavingDialog&)> user;
        std::function<void(Image&)> change;
        BOOL bFlagAfter;
    };
    // The beep level is stored one lower than it is typed, in the low half of byte 45: 16 gives 15
    // and 0x7F, while 0 is raised to 1 and gives 0x70. The contrast of 7 in the high half stays.
    // An AF minimum of 99 is cut to 31.
    const Case aCases[] = {
        {"nothing touched", FALSE, [](HPowerSavingDialog&) {}, [](Image&) {}, FALSE},
        {"nothing touched, flag set", TRUE, [](HPowerSavingDialog&) {}, [](Image&) {}, TRUE},
        {"box checked, tag typed in small letters", FALSE,
         [](HPowerSavingDialog& d) {
             // The flag starts clear, so the box has to be checked before the tag edit takes any
             // keys.
             Click(d, IDC_OVER_WRITE);
             UserTypes(d, IDC_TAG, "hi-5");
         },
         [](Image& im) { PutTag(im, "HI-5\0\0\0\0"); }, TRUE},
        {"tag typed, box unchecked again", TRUE,
         [](HPowerSavingDialog& d) {
             // Here the flag starts set and the edit is open. Unchecking the box afterwards
             // disables the edit, but the typed tag is still stored.
             UserTypes(d, IDC_TAG, "NEW TAG");
             Click(d, IDC_OVER_WRITE);
         },
         [](Image& im) { PutTag(im, "NEW TAG\0"); }, FALSE},
        {"beep level 16", FALSE, [](HPowerSavingDialog& d) { UserTypes(d, IDC_BEEP, "16"); },
         [](Image& im) { im[45] = 0x7F; }, FALSE},
        {"beep level 0 is 1", FALSE, [](HPowerSavingDialog& d) { UserTypes(d, IDC_BEEP, "0"); },
         [](Image& im) { im[45] = 0x70; }, FALSE},
        {"AF minimum clamped", FALSE, [](HPowerSavingDialog& d) { UserTypes(d, IDC_AF_MIN, "99"); },
         [](Image& im) { im[46] = 31; }, FALSE},
        {"timers", FALSE,
         [](HPowerSavingDialog& d) {
             // Transmit 7 turns 0x65 into 0xE5 and release 3 turns that into 0xE7; the penalty
             // timer between them stays 1.
             ASSERT_TRUE(UserPicks(d, IDC_TRANSMIT, 7));
             ASSERT_TRUE(UserPicks(d, IDC_RELEASE, 3));
         },
         [](Image& im) { im[642] = 0xE7; }, FALSE},
        {"gains", FALSE,
         [](HPowerSavingDialog& d) {
             // 253 and 25 are the values of the entries, not their positions, and arrive unchanged
             // in bytes 677 and 740.
             ASSERT_TRUE(UserPicks(d, IDC_MIC_GAIN, 253));
             ASSERT_TRUE(UserPicks(d, IDC_EXT_MIC_GAIN, 25));
         },
         [](Image& im) {
             im[677] = 253;
             im[740] = 25;
         },
         FALSE},
    };
    for (const Case& c : aCases) {
        OverWriteScope flag(c.bFlagBefore);
        Image image = MakeRadio(Radio());
        Image want = image;
        c.change(want);
        HPowerSavingDialog dlg(image.data());
        const int nResult = RunModal(dlg, [&] {
            // A failed ASSERT in the case's own function returns only from that function, so OK is
            // still pressed and the modal dialog ends.
            c.user(dlg);
            PressOk(dlg);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
        EXPECT_EQ(g_bOverWrite, c.bFlagAfter) << c.pszName;
    }
}

TEST(HPowerSavingDialog, TheBoxShowsTheFlagAndDecidesTheTagEdit)
{
    for (const BOOL bFlag : {FALSE, TRUE}) {
        // Both display types are tried because the tag edit must depend on the flag alone.
        for (const int nDisplay : {0, 1}) {
            OverWriteScope flag(bFlag);
            Radio radio;
            radio.nDisplayMobile = nDisplay;
            Image image = MakeRadio(radio);
            HPowerSavingDialog dlg(image.data());
            dlg.Create();
            EXPECT_EQ(dlg.IsChecked(IDC_OVER_WRITE), bFlag);
            EXPECT_EQ(dlg.IsControlEnabled(IDC_TAG), bFlag) << nDisplay;
            EXPECT_EQ(dlg.IsControlEnabled(IDC_TAG_LABEL), bFlag) << nDisplay;
            EXPECT_EQ(dlg.GetControlText(IDC_TAG), "SELFTEST");
            Click(dlg, IDC_OVER_WRITE);
            EXPECT_EQ(dlg.IsControlEnabled(IDC_TAG), !bFlag) << nDisplay;
            // Clicking alone changes no flag: only OK does.
            EXPECT_EQ(g_bOverWrite, bFlag);
        }
    }
}

TEST(HPowerSavingDialog, CancelKeepsTheImageAndTheFlag)
{
    OverWriteScope flag(TRUE);
    Image image = MakeRadio(Radio());
    const Image before = image;
    HPowerSavingDialog dlg(image.data());
    const int nResult = RunModal(dlg, [&] {
        // Typing has to come before the click, which unchecks the box and disables the edit.
        UserTypes(dlg, IDC_TAG, "X");
        Click(dlg, IDC_OVER_WRITE);
        ASSERT_TRUE(UserPicks(dlg, IDC_PENALTY, 3));
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(Differences(image, before), "");
    EXPECT_EQ(g_bOverWrite, TRUE);
}

// OK is pressed with the five combos hidden, and the unchanged image shows that their loaded
// values are written back as they were.
TEST(HPowerSavingDialog, MobilesHideTheHandheldCombosButKeepTheirValues)
{
    for (const int nProduct : {0, 1, 2}) {
        OverWriteScope flag(FALSE);
        Radio radio;
        radio.nProduct = nProduct;
        Image image = MakeRadio(radio);
        const Image before = image;
        HPowerSavingDialog dlg(image.data());
        bool bShown[5] = {};
        const int aIds[5] = {IDC_APO, IDC_RX_SAVE, IDC_LAMP, IDC_RX_LAMP, IDC_SYSTEM_SAVE};
        RunModal(dlg, [&] {
            // Adding 4450 gives the id of the partner control, for example 2156 and 6606 for APO;
            // both must be visible to count as shown.
            for (int i = 0; i < 5; ++i)
                bShown[i] = dlg.IsControlShown(aIds[i]) && dlg.IsControlShown(aIds[i] + 4450);
            PressOk(dlg);
        });
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(bShown[i], nProduct > 1) << nProduct << " " << aIds[i];
        EXPECT_TRUE(dlg.IsControlShown(IDC_TRANSMIT));
        EXPECT_EQ(Differences(image, before), "") << nProduct;
        // Never in the reports, whatever the product type.
        for (const int i : {4, 5, 10, 11, 12}) {
            EXPECT_TRUE(dlg.GetReportValue(i).isEmpty()) << nProduct << " " << i;
            EXPECT_TRUE(dlg.GetReportLine(i).isEmpty()) << nProduct << " " << i;
        }
    }
}

TEST(HPowerSavingDialog, AusCbModelOffersThreeMinutesAtTheMost)
{
    struct Case {
        int nRegion;
        int nEntries;
        UINT nPrompt;
    };
    const Case aCases[] = {{0, 8, 2153}, {10, 4, 2163}};
    for (const Case& c : aCases) {
        GlobalsScope globals;
        OverWriteScope flag(FALSE);
        // Set before the dialog is built, together with the region in the image, so that both
        // agree on the model.
        g_nFirmwareType = c.nRegion;  // the image loaded last
        Radio radio;
        radio.nRegion = c.nRegion;
        Image image = MakeRadio(radio);
        // Puts 5 into bits 5-7, which makes 0x65 into 0xA5. The short list has only four entries,
        // so this value is outside it.
        SetBits(image, 642, 5, 3, 5);
        const Image before = image;
        HPowerSavingDialog dlg(image.data());
        std::string strShown;
        UINT nPrompt = 0;
        RunModal(dlg, [&] {
            strShown = dlg.GetControlText(IDC_TRANSMIT).toStdString();
            SendFocusIn(dlg.GetControl(IDC_TRANSMIT));
            nPrompt = dlg.GetCurrentPromptId();
            PressOk(dlg);
        });
        EXPECT_EQ(dlg.GetCombo(IDC_TRANSMIT)->count(), c.nEntries) << c.nRegion;
        EXPECT_EQ(strShown, c.nEntries == 4 ? "0.5 min" : "5   min") << c.nRegion;
        EXPECT_EQ(nPrompt, c.nPrompt) << c.nRegion;
        // A value the list cannot show is stored as the "0.5 min" it shows.
        Image want = before;
        if (c.nEntries == 4)
            SetBits(want, 642, 5, 3, 0);
        EXPECT_EQ(Differences(image, want), "") << c.nRegion;
    }
}

TEST(HPowerSavingDialog, ReportOfAHiddenDialog)
{
    struct Item {
        const char* pszLabel;
        const char* pszValue;
    };
    const Item aItems[HPowerSavingDialog::REPORT_COUNT] = {
        {"Power ON Tag", "A B"},  // "!" is shown as a blank
        {"Transmit Timer", "3   min"},
        {"Penalty Timer", "6  sec"},
        {"Release Timer", "2 sec"},
        {"APO Time Mode", ""},
        {"Receive Save Mode", ""},
        {"Beep Level", "10"},
        {"MIC Gain", "+10dB"},
        {"Ext Mic gain", "+6dB"},
        {"AF Vr Min Level", "12"},
        {"Lamp Mode", ""},
        {"RX Lamp", ""},
        {"System Save", ""},
    };
    OverWriteScope flag(FALSE);
    Radio radio;
    // A handheld shows the five combos, so their empty report values cannot come from being
    // hidden.
    radio.nProduct = 2;
    Image image = MakeRadio(radio);
    // Replaces the unlisted 81 by a gain that has a text, "+10dB".
    image[677] = 253;
    PutTag(image, "A!B     ");
    const Image before = image;
    {
        HPowerSavingDialog dlg(image.data());
        // Create fills the controls without showing the window, which is all the report needs.
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        ASSERT_EQ(dlg.GetReportCount(), 13);
        for (int i = 0; i < HPowerSavingDialog::REPORT_COUNT; ++i) {
            EXPECT_EQ(dlg.GetReportLabel(i).toStdString(), aItems[i].pszLabel) << i;
            EXPECT_EQ(dlg.GetReportValue(i).toStdString(), aItems[i].pszValue) << i;
            const QString strLine = dlg.GetReportLine(i);
            if (*aItems[i].pszValue == '\0')
                EXPECT_TRUE(strLine.isEmpty()) << i;
            else
                EXPECT_EQ(strLine, dlg.FormatPrintLine(aItems[i].pszLabel, aItems[i].pszValue)) << i;
        }
        // Five blanks, the label padded to 23 characters, a colon and the value padded to 20.
        EXPECT_EQ(dlg.GetReportLine(0), "     Power ON Tag           :A B                 ");
    }
    // Compared after the dialog is destroyed, so neither the report nor the destructor may write
    // to the image.
    EXPECT_EQ(Differences(image, before), "");
}

TEST(HPowerSavingData, DefaultsAndTheBlankedCharactersOfTheTag)
{
    HPowerSavingData data;
    const int aDefaults[HPowerSavingData::FIELD_COUNT] = {3, 0, 0, 0, 3, 80, 80, 0, 0, 1, 9, 3};
    for (int i = 0; i < HPowerSavingData::FIELD_COUNT; ++i)
        EXPECT_EQ(data.GetData(i), aDefaults[i]) << i;
    EXPECT_EQ(data.GetText(0), "SELFTEST");
    EXPECT_TRUE(data.GetText(1).isEmpty());

    Image image{};
    // Four characters turn into blanks and the text is cut after eight. Small letters survive
    // here, so the capitals in the dialog test do not come from the data class.
    data.SetText(0, QStringLiteral("a#b;c~d{TOO LONG"));
    data.Save(image.data());
    const char aWant[8] = {'a', ' ', 'b', ' ', 'c', ' ', 'd', ' '};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(image[static_cast<std::size_t>(1024 + i)], static_cast<BYTE>(aWant[i])) << i;
    // The image started as zeros, so this shows that nothing is written past the eighth byte of
    // the tag.
    EXPECT_EQ(image[1032], 0);
    // Bytes outside the printable range are blanked on loading as well. The blank at the end is
    // kept, so the text still has eight characters.
    image[1025] = 0x85;
    image[1026] = 0x07;
    data.Load(image.data());
    EXPECT_EQ(data.GetText(0), "a   c d ");
}
