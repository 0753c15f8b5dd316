// The Hardware dialog on an image: what OK stores (only the hardware bits, values its lists
// cannot show kept), Cancel, a change of model through the main window's new image, the
// operations the shell uses without a window, and the report of a dialog never shown.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HHardwareDialog.h"
#include "HItemCombo.h"
#include "HMainWindowLinks.h"
#include "HStringTable.h"

namespace {

using Image = std::array<BYTE, MEMORY_IMAGE_SIZE>;

// Writes known hardware values into a patterned image, opens the dialog on it and checks the image
// afterwards byte by byte. Hw holds the values, and PutHardware packs them with SetField, so the
// expected layout is worked out apart from the dialog's own code. A change of band, product or
// display makes the dialog ask the registered FakeFrame for a new image, which overwrites the
// test's array in place and records the request. LinksScope registers that frame and has to be in
// place before OK is clicked. Other tests read the model and the report from a dialog that is
// never shown.
enum {
    IDC_REF_XTAL = 2000,
    IDC_FIRST_IF = 2001,
    IDC_SQ_RELEASE = 2002,
    IDC_ACONT = 2003,
    IDC_RANGE_FROM = 2004,
    IDC_RANGE_TO = 2005,
    IDC_TX_POWER = 2010,
    IDC_BAND = 2011,
    IDC_PRODUCT = 2012,
    IDC_DISPLAY_HANDHELD = 2013,
    IDC_DISPLAY_MOBILE = 2014,
    IDC_LOCAL_OFFSET = 2015,
    IDC_STEP_SET = 2016,
    IDC_SQ_DELAY = 2017,
    IDC_NSQ_ATTACK = 2018,
    IDC_NSQ_HYSTERESIS = 2019,
    IDC_DCS_RX = 2020,
    IDC_DCS_TX = 2021,
    IDC_KEY_PAD = 2022,
};

// The hardware values as the radio keeps them, written below bit by bit on their own.
struct Hw {
    // One bit with two meanings: TX power on a mobile, key pad on a handheld.
    int nTxPowerOrKey = 1;
    int nBand = 0;
    int nProduct = 0;
    // Both display fields are kept in the image at once; the product type decides which of them
    // counts.
    int nDisplayHandheld = 2;  // not in its list
    int nDisplayMobile = 1;
    int nLocalOffset = 0;
    int nStepSet = 1;
    int nSqDelay = 30;         // not in its list
    int nAttack = 7;
    int nHysteresis = 9;
    int nDcsRx = 1;
    int nDcsTx = 0;
    // Kept here in Hz, but the image holds it as three quotients, by 5000, 6250 and 2500: 12800000
    // gives 2560, 2048 and 5120.
    int nRefOscHz = 12800000;
    int nFirstIfHz = 45100000;
    // The byte counts from 0, so a value n means (n + 1) * 5 msec.
    int nSqReleaseByte = 7;    // 8 steps of 5 msec
    int nAcont = 200;
    std::uint32_t nFrom = 136000000;
    std::uint32_t nTo = 174000000;
};

// Sets a field of nWidth bits from bit nBit of the big-endian bytes starting at nOffset.
void SetField(Image& im, int nOffset, int nBit, int nWidth, std::uint32_t nValue)
{
    const int nBytes = (nBit + nWidth + 7) / 8;
    std::uint32_t nWord = 0;
    for (int i = 0; i < nBytes; ++i)
        nWord = (nWord << 8) | im[static_cast<std::size_t>(nOffset + i)];
    // A full 32-bit field gets its mask as a constant, because shifting a 32-bit value by 32 is
    // undefined.
    const std::uint32_t nMask = ((nWidth >= 32) ? 0xFFFFFFFFu : ((1u << nWidth) - 1u)) << nBit;
    nWord = (nWord & ~nMask) | ((nValue << nBit) & nMask);
    for (int i = nBytes - 1; i >= 0; --i, nWord >>= 8)
        im[static_cast<std::size_t>(nOffset + i)] = static_cast<BYTE>(nWord & 0xFF);
}

// The fields do not overlap, so the order of the writes does not matter. Local offset shares byte
// 581 with the first IF but uses bit 7, just above the 15 bits of the quotient.
void PutHardware(Image& im, const Hw& hw)
{
    SetField(im, 33, 2, 1, hw.nTxPowerOrKey);
    SetField(im, 33, 5, 3, hw.nBand);
    SetField(im, 33, 3, 2, hw.nProduct);
    SetField(im, 33, 0, 2, hw.nDisplayHandheld);
    SetField(im, 34, 3, 1, hw.nDisplayMobile);
    SetField(im, 581, 7, 1, hw.nLocalOffset);
    SetField(im, 512, 6, 2, hw.nStepSet);
    SetField(im, 512, 0, 5, hw.nSqDelay);
    SetField(im, 599, 4, 4, hw.nAttack);
    SetField(im, 599, 0, 4, hw.nHysteresis);
    SetField(im, 597, 1, 1, hw.nDcsRx);
    SetField(im, 597, 0, 1, hw.nDcsTx);
    SetField(im, 550, 2, 14, hw.nRefOscHz / 5000);
    SetField(im, 558, 2, 14, hw.nRefOscHz / 6250);
    SetField(im, 566, 2, 14, hw.nRefOscHz / 2500);
    SetField(im, 581, 0, 15, hw.nFirstIfHz / 5000);
    SetField(im, 583, 0, 15, hw.nFirstIfHz / 6250);
    SetField(im, 585, 0, 15, hw.nFirstIfHz / 2500);
    SetField(im, 598, 0, 8, hw.nSqReleaseByte);
    SetField(im, 513, 0, 8, hw.nAcont);
    SetField(im, 12672, 0, 32, hw.nFrom);
    SetField(im, 12676, 0, 32, hw.nTo);
}

// Fills the image with a pattern that depends on the offset before the hardware values go in, so
// bytes the dialog should not touch have content that a stray write would disturb. Another seed
// gives another background.
Image MakeImage(const Hw& hw, int nSeed = 37)
{
    Image im;
    for (std::size_t i = 0; i < im.size(); ++i)
        im[i] = static_cast<BYTE>(i * nSeed + 11);
    PutHardware(im, hw);
    return im;
}

// The bytes where two images differ, the first few of them; empty when they are equal.
std::string Differences(const Image& got, const Image& want)
{
    std::string strOut;
    int nShown = 0;
    for (std::size_t i = 0; i < got.size() && nShown < 8; ++i) {
        if (got[i] != want[i]) {
            strOut += "byte " + std::to_string(i) + ": " + std::to_string(got[i]) + " not " + std::to_string(want[i]) + "; ";
            ++nShown;
        }
    }
    return strOut;
}

// Starts from the mobile defaults and changes the product, the key pad and both display fields;
// the other values stay equal, so the two kinds of radio can share expected report rows.
Hw Handheld()
{
    Hw hw;
    hw.nProduct = 2;
    hw.nTxPowerOrKey = 1;  // 4key
    hw.nDisplayHandheld = 1;
    hw.nDisplayMobile = 0;
    return hw;
}

// What a document does: the default image of the band and product type, after the save
// question.
class FakeFrame : public HMainWindowLinks {
public:
    explicit FakeFrame(BYTE* pImage) : m_pImage(pImage) {}

    // Set by a test to play a user who answers the save question by keeping the old image.
    BOOL bKeepOldImage = FALSE;
    std::vector<std::pair<int, int>> newImages;
    std::vector<int> tagRequests;

    // The default images differ from the test image in every hardware value.
    static Hw DefaultHardware(int nBand, int nProduct)
    {
        Hw hw;
        hw.nTxPowerOrKey = 0;
        hw.nBand = nBand;
        hw.nProduct = nProduct;
        hw.nDisplayHandheld = 0;
        hw.nDisplayMobile = 0;
        hw.nLocalOffset = 1;
        hw.nStepSet = 0;
        hw.nSqDelay = 3;
        hw.nAttack = 2;
        hw.nHysteresis = 4;
        hw.nDcsRx = 0;
        hw.nRefOscHz = 14400000;
        hw.nFirstIfHz = 21700000;
        hw.nSqReleaseByte = 3;
        hw.nAcont = 10;
        hw.nFrom = 400000000;
        hw.nTo = 470000000;
        return hw;
    }
    static Image DefaultImage(int nBand, int nProduct) { return MakeImage(DefaultHardware(nBand, nProduct), 13); }

    BYTE* GetMainMemory() override { return m_pImage; }
    QWidget* GetMainView() override { return nullptr; }
    BOOL IsAusCbModel() override { return FALSE; }
    int GetSignallingType() override { return 1; }
    void UpdateSignallingType() override {}
    void SetTagColumnRequest(int nRequest) override { tagRequests.push_back(nRequest); }
    BOOL NewImage(int nBand, int nProductType) override
    {
        // Recorded before the refusal, so a test can see that the dialog asked even when it got
        // nothing.
        newImages.emplace_back(nBand, nProductType);
        if (bKeepOldImage)
            return FALSE;
        const Image im = DefaultImage(nBand, nProductType);
        // Copies into the existing array instead of swapping pointers, so the dialog's pointer
        // stays valid and sees the new content.
        std::copy(im.begin(), im.end(), m_pImage);
        return TRUE;
    }

private:
    // Points into the test's image and is not owned; the image has to outlive the frame.
    BYTE* m_pImage;
};

// Declared after the frame in the tests, so it is destroyed first and clears the registration
// before the frame goes. Without that, the next test would find a dangling pointer.
class LinksScope {
public:
    explicit LinksScope(HMainWindowLinks* p) { HMainLinks::Register(p); }
    ~LinksScope() { HMainLinks::Register(nullptr); }
};

// The user picks an entry from the list (the controls are disabled in normal use, so
// the test acts as the list would).
void UserPicks(HHardwareDialog& dlg, int nId, int nValue)
{
    HItemCombo* p = dlg.GetCombo(nId);
    ASSERT_NE(p, nullptr) << nId;
    // Looks up the stored value, not the list position, so a case fails clearly when the value has
    // no entry.
    const int nIndex = p->FindItemData(nValue);
    ASSERT_GE(nIndex, 0) << nId << " " << nValue;
    p->setCurrentIndex(nIndex);
    // Qt sends activated for user actions and not for setCurrentIndex, so the signal is raised by
    // hand. It also covers picking the entry already shown, where the index does not change at
    // all.
    emit p->activated(nIndex);
}

// The user types into an edit and leaves it without Enter.
void UserTypes(HHardwareDialog& dlg, int nId, const char* pszText)
{
    HFormatEdit* p = dlg.GetEdit(nId);
    ASSERT_NE(p, nullptr) << nId;
    // The edits are enabled for the test, and no focus-out is sent afterwards. OK therefore has to
    // take in text that is still pending.
    p->setEnabled(true);
    p->selectAll();
    QTest::keyClicks(p, pszText);
}

// click() raises the button's signal without moving the focus, so an edit typed into just before
// is not left first.
void ClickOk(HHardwareDialog& dlg) { qobject_cast<QPushButton*>(dlg.GetControl(IDOK))->click(); }
void ClickCancel(HHardwareDialog& dlg) { qobject_cast<QPushButton*>(dlg.GetControl(IDCANCEL))->click(); }

}  // namespace

// Values without a list entry are shown as the first one but must survive OK when the user did not
// pick anything. Band 6 reads VHF, for instance; storing the shown entry would turn it into 0, and
// treating it as a change would ask for a new image.
TEST(HHardwareDialog, OkWithoutChangesStoresTheImageBackByteForByte)
{
    struct Case {
        const char* pszName;
        Hw hw;
        const char* pszBandShown;
        const char* pszProductShown;
    };
    Hw uhfI;
    // The names carry the raw band number into the image, since the text shown is VHF for 1, 6 and
    // 7 alike.
    uhfI.nBand = 6;        // never listed
    Hw undefinedBand;
    undefinedBand.nBand = 1;
    Hw noBand;
    noBand.nBand = 7;
    noBand.nStepSet = 3;   // an erased step set
    Hw notUsed = Handheld();
    notUsed.nProduct = 3;
    notUsed.nDisplayHandheld = 3;
    Hw uhfD;
    uhfD.nBand = 3;
    uhfD.nProduct = 1;
    uhfD.nSqDelay = 26;
    const Case aCases[] = {
        {"mobile VHF", Hw(), "VHF", "Mobile"},
        {"handheld", Handheld(), "VHF", "Mobile"},
        {"UHF I", uhfI, "VHF", "Mobile"},
        {"band 1", undefinedBand, "VHF", "Mobile"},
        {"band 7", noBand, "VHF", "Mobile"},
        {"product 3", notUsed, "VHF", "Mobile"},
        {"UHF D DTMF", uhfD, "UHF D", "Mobile(DTMF Rcv)"},
    };
    for (const Case& c : aCases) {
        Image image = MakeImage(c.hw);
        const Image before = image;
        FakeFrame frame(image.data());
        LinksScope links(&frame);
        HHardwareDialog dlg(image.data());
        QString strBand, strProduct;
        const int nResult = RunModal(dlg, [&] {
            strBand = dlg.GetControlText(IDC_BAND);
            strProduct = dlg.GetControlText(IDC_PRODUCT);
            ClickOk(dlg);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        EXPECT_EQ(strBand.toStdString(), c.pszBandShown) << c.pszName;
        EXPECT_EQ(strProduct.toStdString(), c.pszProductShown) << c.pszName;
        EXPECT_TRUE(image == before) << c.pszName;
        EXPECT_TRUE(frame.newImages.empty()) << c.pszName;
        EXPECT_FALSE(dlg.IsChanged()) << c.pszName;
    }
}

// Each case changes one setting and expects just its bits to move. The release time is stored as
// msec / 5 - 1: 100 gives 19, and 500 is held at 320, which gives 63. Unlike an unlisted combo
// value, an out-of-range release byte is rewritten as 63 even when nobody touched the edit.
TEST(HHardwareDialog, OkStoresWhatTheUserChangedAndNothingElse)
{
    struct Case {
        const char* pszName;
        Hw hw;
        std::function<void(HHardwareDialog&)> user;
        std::function<void(Image&)> change;  // applied to the image as it was
    };
    Hw highRelease;
    highRelease.nSqReleaseByte = 0x50;  // 81 steps: shown as 320 msec
    const Case aCases[] = {
        {"local offset", Hw(), [](HHardwareDialog& d) { UserPicks(d, IDC_LOCAL_OFFSET, 1); },
         [](Image& im) { im[581] |= 0x80; }},
        {"squelch delay", Hw(), [](HHardwareDialog& d) { UserPicks(d, IDC_SQ_DELAY, 7); },
         [](Image& im) { SetField(im, 512, 0, 5, 7); }},
        {"DCS TX", Hw(), [](HHardwareDialog& d) { UserPicks(d, IDC_DCS_TX, 1); }, [](Image& im) { im[597] |= 0x01; }},
        {"key pad of a handheld", Handheld(), [](HHardwareDialog& d) { UserPicks(d, IDC_KEY_PAD, 0); },
         [](Image& im) { im[33] &= static_cast<BYTE>(~0x04); }},
        {"release typed, no Enter", Hw(), [](HHardwareDialog& d) { UserTypes(d, IDC_SQ_RELEASE, "100"); },
         [](Image& im) { im[598] = 19; }},
        {"release typed above the range", Hw(), [](HHardwareDialog& d) { UserTypes(d, IDC_SQ_RELEASE, "500"); },
         [](Image& im) { im[598] = 63; }},
        {"release shown clamped", highRelease, [](HHardwareDialog&) {}, [](Image& im) { im[598] = 63; }},
        {"reference oscillator typed", Hw(), [](HHardwareDialog& d) { UserTypes(d, IDC_REF_XTAL, "14.4"); },
         [](Image& im) {
             // One typed frequency updates three quotients: 14400000 / 5000 = 2880, / 6250 = 2304
             // and / 2500 = 5760. Leaving one of them out would let them describe different
             // oscillators.
             SetField(im, 550, 2, 14, 2880);
             SetField(im, 558, 2, 14, 2304);
             SetField(im, 566, 2, 14, 5760);
         }},
        {"first IF typed", Hw(), [](HHardwareDialog& d) { UserTypes(d, IDC_FIRST_IF, "21,7"); },
         [](Image& im) {
             // The comma is accepted as the decimal sign. 21700000 gives 4340, 3472 and 8680, and
             // bit 7 of 581, the local offset, must not change with them.
             SetField(im, 581, 0, 15, 4340);
             SetField(im, 583, 0, 15, 3472);
             SetField(im, 585, 0, 15, 8680);
         }},
        {"range typed is shown only", Hw(), [](HHardwareDialog& d) { UserTypes(d, IDC_RANGE_FROM, "150"); },
         [](Image&) {}},
    };
    for (const Case& c : aCases) {
        Image image = MakeImage(c.hw);
        Image want = image;
        c.change(want);
        FakeFrame frame(image.data());
        LinksScope links(&frame);
        HHardwareDialog dlg(image.data());
        const int nResult = RunModal(dlg, [&] {
            c.user(dlg);
            ClickOk(dlg);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        EXPECT_EQ(Differences(image, want), "") << c.pszName;
        EXPECT_TRUE(frame.newImages.empty()) << c.pszName;
    }
}

// The band pick would lead to a new image on OK. Cancel must neither ask the frame for one nor
// store the other two changes.
TEST(HHardwareDialog, CancelStoresNothingWhateverWasChanged)
{
    Image image = MakeImage(Hw());
    const Image before = image;
    FakeFrame frame(image.data());
    LinksScope links(&frame);
    HHardwareDialog dlg(image.data());
    const int nResult = RunModal(dlg, [&] {
        UserPicks(dlg, IDC_BAND, 2);
        UserPicks(dlg, IDC_LOCAL_OFFSET, 1);
        UserTypes(dlg, IDC_SQ_RELEASE, "100");
        ClickCancel(dlg);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_TRUE(image == before);
    EXPECT_TRUE(frame.newImages.empty());
    EXPECT_FALSE(dlg.IsChanged());
}

// On OK the dialog requests the image for the chosen band and product, then writes the display
// type into it. The remaining hardware values stay those of the new image, so the settings of the
// old radio are not carried over.
TEST(HHardwareDialog, AnotherModelGetsTheNewImageOfThatModel)
{
    struct Case {
        const char* pszName;
        Hw hw;
        int nId;
        int nValue;
        int nBand, nProduct;   // the new image asked for
        int nDisplay;          // written into it
    };
    Hw uhfI;
    // Band 6 is shown as VHF, so picking VHF leaves the list where it was, yet it has to count as
    // a change to band 0.
    uhfI.nBand = 6;
    Hw handheld = Handheld();
    const Case aCases[] = {
        {"band", Hw(), IDC_BAND, 2, 2, 0, 1},
        {"product type", Hw(), IDC_PRODUCT, 1, 0, 1, 1},
        {"mobile display", Hw(), IDC_DISPLAY_MOBILE, 0, 0, 0, 0},
        {"UHF I, VHF picked", uhfI, IDC_BAND, 0, 0, 0, 1},
        {"handheld made a mobile", handheld, IDC_PRODUCT, 0, 0, 0, 0},
    };
    for (const Case& c : aCases) {
        Image image = MakeImage(c.hw);
        FakeFrame frame(image.data());
        LinksScope links(&frame);
        HHardwareDialog dlg(image.data());
        const int nResult = RunModal(dlg, [&] {
            UserPicks(dlg, c.nId, c.nValue);
            ClickOk(dlg);
        });
        EXPECT_EQ(nResult, IDOK) << c.pszName;
        // An assertion, because the next line reads the first element.
        ASSERT_EQ(frame.newImages.size(), 1u) << c.pszName;
        EXPECT_EQ(frame.newImages[0], std::make_pair(c.nBand, c.nProduct)) << c.pszName;
        EXPECT_EQ(frame.tagRequests, std::vector<int>{1}) << c.pszName;
        EXPECT_TRUE(dlg.IsChanged()) << c.pszName;
        // The new image keeps its own hardware values; only the display type is the chosen one.
        Hw want = FakeFrame::DefaultHardware(c.nBand, c.nProduct);
        // In the band case this is 1 while the default image holds 0, so a missing write would
        // show as a difference in byte 34.
        want.nDisplayMobile = c.nDisplay;
        const Image wantImage = MakeImage(want, 13);
        EXPECT_EQ(Differences(image, wantImage), "") << c.pszName;
    }
}

// Covers a refused image and no registered frame. Either way OK has to leave the dialog open with
// nothing stored, not even the local offset picked along with the band, and no tag request may be
// sent.
TEST(HHardwareDialog, KeepingTheOldImageAtTheSaveQuestionStoresNothing)
{
    for (const bool bFrame : {true, false}) {
        Image image = MakeImage(Hw());
        const Image before = image;
        FakeFrame frame(image.data());
        frame.bKeepOldImage = TRUE;
        LinksScope links(bFrame ? &frame : nullptr);
        HHardwareDialog dlg(image.data());
        bool bOpenAfterOk = false;
        const int nResult = RunModal(dlg, [&] {
            UserPicks(dlg, IDC_BAND, 3);
            UserPicks(dlg, IDC_LOCAL_OFFSET, 1);
            ClickOk(dlg);
            // Noted straight after OK, as the Cancel that follows closes the dialog in any case.
            bOpenAfterOk = dlg.isVisible();
            ClickCancel(dlg);
        });
        EXPECT_TRUE(bOpenAfterOk) << bFrame;
        EXPECT_EQ(nResult, IDCANCEL) << bFrame;
        EXPECT_TRUE(image == before) << bFrame;
        EXPECT_FALSE(dlg.IsChanged()) << bFrame;
        EXPECT_TRUE(frame.tagRequests.empty()) << bFrame;
        EXPECT_EQ(frame.newImages.size(), bFrame ? 1u : 0u) << bFrame;
    }
}

// Works on the image without Create. The raw band and product come back even when a list could not
// show them, such as band 6. Products 2 and 3 use the handheld display bits of byte 33, and 0 and
// 1 the mobile bit of byte 34.
TEST(HHardwareDialog, ShellReadsTheModelAndWritesTheDisplayTypeWithoutAWindow)
{
    struct Case {
        int nBand, nProduct, nDisplayHandheld, nDisplayMobile;
        int nReadDisplay;
        int nWrite;
    };
    const Case aCases[] = {
        {0, 0, 2, 1, 1, 0},
        {3, 1, 0, 0, 0, 1},
        {2, 2, 3, 1, 3, 1},
        {6, 3, 1, 0, 1, 2},
    };
    for (const Case& c : aCases) {
        Hw hw = (c.nProduct > 1) ? Handheld() : Hw();
        hw.nBand = c.nBand;
        hw.nProduct = c.nProduct;
        hw.nDisplayHandheld = c.nDisplayHandheld;
        hw.nDisplayMobile = c.nDisplayMobile;
        Image image = MakeImage(hw);
        const Image before = image;
        HHardwareDialog dlg(image.data());
        EXPECT_EQ(dlg.ReadBand(), c.nBand);
        EXPECT_EQ(dlg.ReadProductType(), c.nProduct);
        EXPECT_EQ(dlg.ReadDisplayType(), c.nReadDisplay) << c.nProduct;
        EXPECT_TRUE(image == before);

        dlg.WriteDisplayType(c.nWrite);
        // The other display field is left as it was, so writing to the wrong one fails the
        // comparison.
        Image want = before;
        if (c.nProduct > 1)
            SetField(want, 33, 0, 2, c.nWrite);
        else
            SetField(want, 34, 3, 1, c.nWrite);
        EXPECT_TRUE(image == want) << c.nProduct << " " << c.nWrite;
        EXPECT_EQ(dlg.ReadDisplayType(), c.nWrite);
        EXPECT_FALSE(dlg.IsCreated());
    }
}

// Runs the same rows for a mobile and a handheld. TX power and the mobile display give a line for
// the first, the key pad and the handheld display for the second; the ACONT row gives none for
// either.
TEST(HHardwareDialog, ReportOfAHiddenDialogFollowsTheProductType)
{
    struct Item {
        const char* pszLabel;
        const char* pszMobile;    // empty: hidden, no line
        const char* pszHandheld;
    };
    const Item aItems[HHardwareDialog::REPORT_COUNT] = {
        {"Mobile TX Power", "Middle", ""},
        {"Freq. Band", "VHF", "VHF"},
        {"Product Type", "Mobile", "Mobile"},  // a handheld is not in the list
        {"Display Type", "", "13Seg LCD Type"},
        {"Display Type", "LCD Type", ""},
        {"Ref XTAL", "12.80 MHz", "12.80 MHz"},
        {"1st IF", "45.10 MHz", "45.10 MHz"},
        {"Local Offset", "Lower", "Lower"},
        {"Chan Step", "5,6.25,2.5kHz", "5,6.25,2.5kHz"},
        {"SQ Delay", "5  msec", "5  msec"},  // 30 is not in the list
        {"SQ Release Time", "40  msec", "40  msec"},
        {"Noise SQ Attack Time", "40  msec", "40  msec"},
        {"Noise SQ Hysteresis", "9  ", "9  "},
        {"DCS RX Data", "Inverted", "Inverted"},
        {"DCS TX Data", "Normal", "Normal"},
        {"ACONT Timing", "", ""},
        {"Handheld key", "", "4key"},
        {"Frequency Range From", "136.00000 MHz", "136.00000 MHz"},
        {"Frequency Range To", "174.00000 MHz", "174.00000 MHz"},
    };
    for (const bool bHandheld : {false, true}) {
        Image image = MakeImage(bHandheld ? Handheld() : Hw());
        const Image before = image;
        FakeFrame frame(image.data());
        LinksScope links(&frame);
        {
            HHardwareDialog dlg(image.data());
            dlg.Create();
            ASSERT_FALSE(dlg.isVisible());
            ASSERT_EQ(dlg.GetReportCount(), 19);
            for (int i = 0; i < HHardwareDialog::REPORT_COUNT; ++i) {
                const std::string strValue = bHandheld ? aItems[i].pszHandheld : aItems[i].pszMobile;
                EXPECT_EQ(dlg.GetReportLabel(i).toStdString(), aItems[i].pszLabel) << i;
                EXPECT_EQ(dlg.GetReportValue(i).toStdString(), strValue) << bHandheld << " " << i;
                const QString strLine = dlg.GetReportLine(i);
                if (strValue.empty())
                    EXPECT_TRUE(strLine.isEmpty()) << bHandheld << " " << i;
                else
                    EXPECT_EQ(strLine, dlg.FormatPrintLine(aItems[i].pszLabel, QString::fromStdString(strValue))) << i;
            }
            EXPECT_EQ(dlg.GetReportLine(17), "     Frequency Range From   :136.00000 MHz       ");
            // 19 is one past the last row and gives an empty line.
            EXPECT_TRUE(dlg.GetReportLine(19).isEmpty());
        }
        EXPECT_TRUE(image == before) << bHandheld;
        EXPECT_TRUE(frame.newImages.empty());
    }
}

// The loop skips the ids between the last edit and the first combo. Each text has two parts split
// by a line break: a prompt that must not be empty, and the key hint, ENTER for edits and SELECT
// for combos.
TEST(HHardwareDialog, EveryValueControlHasAPromptOfItsKind)
{
    for (int nId = IDC_REF_XTAL; nId <= IDC_KEY_PAD; ++nId) {
        if (nId > IDC_RANGE_TO && nId < IDC_TX_POWER)
            continue;
        const QString strPrompt = LoadStringById(static_cast<UINT>(nId));
        const char* pszKeys = nId < IDC_TX_POWER ? "<ENTER>" : "<SELECT>";
        EXPECT_EQ(strPrompt.section(QLatin1Char('\n'), 1).toStdString(), pszKeys) << nId;
        EXPECT_FALSE(strPrompt.section(QLatin1Char('\n'), 0, 0).isEmpty()) << nId;
    }
}
