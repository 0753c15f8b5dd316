// The 2-tone records on byte images: the tone table's derived words and windows, the decode
// and encode entries' defaults and EEPROM copies, the option records' defaults, the systems'
// defaults and normalising, and the frame's default writing in its fixed order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "H2ToneDecodeData.h"
#include "H2ToneEncTablePage.h"
#include "H2ToneEncodeData.h"
#include "H2ToneFrameSteps.h"
#include "H2ToneOptionPages.h"
#include "H2ToneSystemDialog.h"
#include "H2ToneTableData.h"
#include "H2ToneTestKit.h"
#include "H2ToneDecodePage.h"

using namespace H2ToneTestKit;

namespace {

// Eight decode records of 23 bytes start here. The blocks adjoin: 16 systems of 10 bytes from 7325
// end at 7485, and 32 encode records of 18 bytes from there end at 8061, so a wrong stride or
// count runs into the next block.
constexpr int kDecode = 8061;
constexpr int kEncode = 7485;
// One copy of 6 bytes for each encode entry, so 32 entries fill bytes 242 to 433.
constexpr int kCopy = 242;
constexpr int kSystem = 7325;
constexpr int kWords = 8960;        // tone table 12
constexpr int kFrequencies = 8992;  // tone table 13
// Each tone has a window of two 16-bit words, lower bound first: tone 1's are at 9860 and 9862.
constexpr int kBounds = 9856;

// The three parameters are what Save derives from: the reference gives the tone words, the count
// unit and tolerance the windows. All sixteen frequencies start as 0xFFFF, "no tone", so a test
// sets just the tones it wants derived.
Image TableImage(unsigned nReference = 2197, unsigned nCountUnit = 2712, BYTE nTolerance = 30)
{
    Image im = Patterned();
    Put16(im, 9053, nReference);
    Put16(im, 9055, nCountUnit);
    im[9057] = nTolerance;
    for (int t = 0; t < 16; ++t)
        Put16(im, kFrequencies + 2 * t, 0xFFFF);
    return im;
}

}  // namespace

TEST(H2ToneTableData, SaveDerivesToneWordsAndWindowsFromTheFrequencies)
{
    Image im = TableImage();
    H2ToneTableData d;
    d.Load(im.data());
    d.SetFrequency(H2ToneTableData::RECORD_FREQUENCIES, 0, 1234.5);
    d.SetFrequency(H2ToneTableData::RECORD_FREQUENCIES, 1, 1060.0);
    d.SetFrequency(H2ToneTableData::RECORD_FREQUENCIES, 2, 100.0);    // below the range: 288.5 Hz is derived
    d.SetFrequency(H2ToneTableData::RECORD_FREQUENCIES, 3, 1092.4);   // 10923.999... in binary
    // The setters change only the object, so the image is still as loaded here and the copy shows
    // exactly what Save writes.
    const Image before = im;
    d.Save(im.data());

    EXPECT_EQ(Get16(im, kFrequencies + 0), 12345u);
    EXPECT_EQ(Get16(im, kFrequencies + 2), 10600u);
    // The frequency is stored as typed, 1000 for 100.0 Hz, even though its tone word below is
    // derived from 288.5 Hz.
    EXPECT_EQ(Get16(im, kFrequencies + 4), 1000u);
    EXPECT_EQ(Get16(im, kFrequencies + 6), 10924u);
    // The expected words fit tenths of a hertz times 1000 over the reference, rounded: 12345 *
    // 1000 / 2197 = 5619.03 gives 5619, 10600 gives 4824.8 and so 4825, and 288.5 Hz gives 2885 *
    // 1000 / 2197 = 1313.
    EXPECT_EQ(Get16(im, kWords + 0), 5619u);
    EXPECT_EQ(Get16(im, kWords + 2), 4825u);
    EXPECT_EQ(Get16(im, kWords + 4), 1313u);
    // The window fits a centre of 10^10 / 2712 / 1060.0 = 3478.6 with 30 thousandths either side:
    // 3478.6 * 0.97 = 3374 and 3478.6 * 1.03 = 3583.
    EXPECT_EQ(Get16(im, kBounds + 4), 3374u);
    EXPECT_EQ(Get16(im, kBounds + 6), 3583u);
    // Unused tones stay "no tone" in both tables, without windows.
    EXPECT_EQ(Get16(im, kFrequencies + 2 * 9), 0xFFFFu);
    EXPECT_EQ(Get16(im, kWords + 2 * 9), 0xFFFFu);
    EXPECT_EQ(Get16(im, kBounds + 4 * 9), 0xFFFFu);
    EXPECT_EQ(Get16(im, kBounds + 4 * 9 + 2), 0xFFFFu);
    // Only tables 12-13's tone words and table 12's windows change: not table 13's windows,
    // not the period bytes.
    for (std::size_t i = 0; i < im.size(); ++i) {
        const bool bOwn = (i >= 8960 && i < 9024) || (i >= 9856 && i < 9920);
        if (!bOwn) {
            EXPECT_EQ(im[i], before[i]) << "byte " << i;
        }
    }
}

TEST(H2ToneTableData, ReferenceZeroKeepsTheRadiosWordsAndWindows)
{
    Image im = TableImage(0);
    H2ToneTableData d;
    d.Load(im.data());
    d.SetFrequency(H2ToneTableData::RECORD_FREQUENCIES, 0, 1500.0);
    // The tolerance moves from 30 to 12 and tone 0 gets a frequency, so both a tone word and a
    // window would have cause to change if Save derived them.
    d.SetData(HToneTableRecord::COMMON_TOLERANCE, 12);
    const Image before = im;
    d.Save(im.data());
    // The frequency and the band width are kept; words and windows are not touched.
    EXPECT_EQ(Get16(im, kFrequencies), 15000u);
    EXPECT_EQ(im[9057], 12);
    for (int i = kWords; i < kWords + 32; ++i)
        EXPECT_EQ(im[i], before[i]) << i;
    for (int i = kBounds; i < kBounds + 64; ++i)
        EXPECT_EQ(im[i], before[i]) << i;
}

TEST(H2ToneTableData, ListsAndPresets)
{
    H2ToneTableData d;
    const HComboItemTable* pWidth = d.GetItemTable(H2ToneTableData::LIST_BAND_WIDTH);
    ASSERT_NE(pWidth, nullptr);
    EXPECT_EQ(pWidth->nType, 7);
    EXPECT_EQ(pWidth->nCount, 26);
    EXPECT_EQ(d.GetItemTable(H2ToneTableData::LIST_TONE_GROUP)->nCount, 17);
    EXPECT_STREQ(d.GetItemList(H2ToneTableData::LIST_TONE_GROUP)[16].szText, "REACH GRP-E");
    EXPECT_EQ(d.GetItemTable(2), nullptr);
    EXPECT_DOUBLE_EQ(H2ToneTableData::GetPreset(9, 10), 742.5);
    EXPECT_DOUBLE_EQ(H2ToneTableData::GetPreset(1, 10), 0.0);
    // The group list has 17 entries, 0 to 16, so group 17 is one past the end and gives 0.0
    // instead of a tone.
    EXPECT_DOUBLE_EQ(H2ToneTableData::GetPreset(17, 0), 0.0);
}

TEST(H2ToneDecodeData, DefaultsWrittenByTheNeverShownPage)
{
    Image im = Patterned();
    const Image before = im;
    H2ToneDecodePage(im.data()).WriteDefaultData();
    for (int n = 0; n < 8; ++n) {
        // Records follow each other every 23 bytes, so entry 7 starts at 8061 + 161 = 8222.
        const int r = kDecode + 23 * n;
        EXPECT_EQ(im[r + 0], 0xFF) << n;
        EXPECT_EQ(im[r + 1], 0x42) << n;
        EXPECT_EQ(im[r + 2], 0xC0) << n;
        // Bytes 3 and 4 also hold bits the defaults do not own. The masks split them: 0xE0 and
        // 0x76 must take the default, while the remaining bits must come through from the
        // patterned image.
        EXPECT_EQ(im[r + 3] & 0xE0, 0x80) << n;
        EXPECT_EQ(im[r + 3] & 0x1F, before[r + 3] & 0x1F) << n;
        EXPECT_EQ(im[r + 4] & 0x76, 0x00) << n;
        EXPECT_EQ(im[r + 4] & 0x89, before[r + 4] & 0x89) << n;
        EXPECT_EQ(im[r + 5], before[r + 5]) << n;
        EXPECT_EQ(im[r + 6], 0xF0) << n;
        for (int b = 7; b <= 10; ++b)
            EXPECT_EQ(im[r + b], 0xFF) << n << " byte " << b;
        const std::string tag(reinterpret_cast<const char*>(&im[r + 11]), 6);
        EXPECT_EQ(tag, QString::asprintf("DEC-%02d", n + 1).toStdString());
        for (int b = 19; b <= 22; ++b)
            EXPECT_EQ(im[r + b], before[r + b]) << n << " byte " << b;
    }
    // The block ends at 8061 + 8 * 23 = 8245; a default written to a ninth entry would show up
    // here.
    for (std::size_t i = 0; i < im.size(); ++i) {
        if (i < kDecode || i >= kDecode + 8 * 23) {
            EXPECT_EQ(im[i], before[i]) << i;
        }
    }
}

TEST(H2ToneDecodeData, StepsAndEntriesInUse)
{
    H2ToneDecodeData d;
    using R = H2ToneDecodeRecord;
    struct Case { int nIndex, nFrom, nTo; bool bStepped; };
    // Most cases start at or past a value's last step and expect 0. LED colour is the exception:
    // it goes from 3 to 1, so 0 can be left but not reached again. A tone is chosen from a list,
    // so stepping it returns FALSE and leaves 4 in place.
    const Case cases[] = {
        {R::BEEP_TONE, 7, 0, true}, {R::BEEP_MODE, 1, 0, true}, {R::MUTE_MODE, 3, 0, true},
        {R::MUTE_MODE, 2, 0, true}, {R::CALL_DISPLAY, 3, 0, true}, {R::LED_BLINK, 4, 0, true},
        {R::LED_COLOR, 0, 1, true}, {R::LED_COLOR, 3, 1, true},   {R::FIRST_TONE, 4, 4, false},
    };
    for (const Case& c : cases) {
        d.SetData(2, c.nIndex, c.nFrom);
        EXPECT_EQ(d.StepValue(2, c.nIndex) != FALSE, c.bStepped) << c.nIndex;
        EXPECT_EQ(d.GetData(2, c.nIndex), c.nTo) << c.nIndex;
    }
    // A new object has no tones in entry 0; a 2nd tone alone is enough to put it in use. Indexes
    // outside 0 to 7 are answered with false or -1.
    EXPECT_FALSE(d.IsEntryUsed(0));
    d.SetData(0, R::SECOND_TONE, 3);
    EXPECT_TRUE(d.IsEntryUsed(0));
    EXPECT_FALSE(d.IsEntryUsed(-1));
    EXPECT_FALSE(d.IsEntryUsed(8));
    EXPECT_EQ(d.GetData(8, R::FIRST_TONE), -1);
    EXPECT_FALSE(d.StepValue(-1, R::BEEP_TONE));
}

TEST(H2ToneEncodeData, DefaultsThenNormalising)
{
    // The model decides how many encode entries there are: 32 here, 30 with ModelScope(10).
    ModelScope model;
    Image im = Patterned();
    const Image before = im;
    H2ToneEncTablePage(im.data()).WriteDefaultData();
    for (int n = 0; n < 32; ++n) {
        const int r = kEncode + 18 * n;
        const int c = kCopy + 6 * n;
        EXPECT_EQ(im[r + 0], 0x6E) << n;
        EXPECT_EQ(im[r + 1], 0xFF) << n;
        // The two tones share this byte, the 1st in the high half: 0x01 is tone 0 then tone 1, and
        // 0xFF is Off for both.
        EXPECT_EQ(im[r + 2], n == 0 ? 0x01 : 0xFF) << n;
        EXPECT_EQ(im[r + 3], 0xFF) << n;
        EXPECT_EQ(im[r + 5], 0xFF) << n;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&im[r + 6]), 6), QString::asprintf("ENC-%02d", n + 1).toStdString());
        for (int b = 14; b < 18; ++b)
            EXPECT_EQ(im[r + b], before[r + b]) << n;
        // The copy starts with the number of tones in the high half, then the tones themselves:
        // entry 0 has two, 0 and 1, giving 0x20 0x1F. An empty entry has count 0 followed by F,
        // giving 0x0F.
        EXPECT_EQ(im[c + 0], n == 0 ? 0x20 : 0x0F) << n;
        EXPECT_EQ(im[c + 1], n == 0 ? 0x1F : 0xFF) << n;
        EXPECT_EQ(im[c + 2], 0xFF) << n;
        EXPECT_EQ(im[c + 3], 0xFF) << n;
        // The last digit takes only the high half of byte 4; the low half is not the copy's and
        // must be kept.
        EXPECT_EQ(im[c + 4], (before[c + 4] & 0x0F) | 0xF0) << n;
        EXPECT_EQ(im[c + 5], before[c + 5]) << n;
    }
    // Every entry is selected now; normalising unselects those without a 1st tone.
    H2ToneEncTablePage(im.data()).NormalizeData();
    // Bit 7 set means unselected, which turns 0x6E into 0xEE. Entry 0 stays selected because its
    // 1st tone is 0, a real tone; only 15 is Off.
    EXPECT_EQ(im[kEncode], 0x6E);
    EXPECT_EQ(im[kEncode + 18], 0xEE);
    EXPECT_EQ(im[kEncode + 18 * 31], 0xEE);
}

TEST(H2ToneEncodeData, EepromCopyCountsTheDigits)
{
    ModelScope model;
    Image im = Patterned();
    H2ToneEncodeData d;
    d.Load(im.data());
    d.SetData(3, H2ToneEncodeRecord::FIRST_TONE, 3);
    d.SetData(3, H2ToneEncodeRecord::SECOND_TONE, 15);
    d.SetData(4, H2ToneEncodeRecord::FIRST_TONE, 15);
    d.SetData(4, H2ToneEncodeRecord::SECOND_TONE, 4);
    // An entry's copy has eight digits: the two tones and values 17 to 22. These six are set to 15
    // so that nothing from the pattern appears among the expected digits.
    for (int n : {3, 4})
        for (int i = 17; i <= 22; ++i)
            d.SetData(n, i, 15);
    d.Save(im.data());
    const int c3 = kCopy + 6 * 3;
    const int c4 = kCopy + 6 * 4;
    // Entry 3 has one tone, so count 1 and tone 3 make 0x13. Entry 4 also counts 1, but its empty
    // 1st place is kept as F and the 4 follows it: 0x1F 0x4F.
    EXPECT_EQ((std::vector<int>{im[c3], im[c3 + 1], im[c3 + 2], im[c3 + 3], im[c3 + 4] >> 4}),
              (std::vector<int>{0x13, 0xFF, 0xFF, 0xFF, 0xF}));
    EXPECT_EQ((std::vector<int>{im[c4], im[c4 + 1], im[c4 + 2], im[c4 + 3]}), (std::vector<int>{0x1F, 0x4F, 0xFF, 0xFF}));
    // One tone in either place is an entry in use.
    EXPECT_TRUE(d.IsEntryUsed(3));
    EXPECT_TRUE(d.IsEntryUsed(4));
    EXPECT_FALSE(d.IsEntryUsed(32));
}

TEST(H2ToneEncodeData, AusCbModelKeepsItsChannelBytes)
{
    ModelScope model(10);
    Image im = Patterned();
    const Image before = im;
    H2ToneEncodeData d;
    EXPECT_EQ(d.GetEntryCount(), 30);
    EXPECT_FALSE(d.IsEntryUsed(30));
    H2ToneEncTablePage(im.data()).WriteDefaultData();
    H2ToneEncTablePage(im.data()).NormalizeData();
    // With 30 entries the copies end at 242 + 6 * 30 = 422 and the records at 7485 + 18 * 30 =
    // 8025. The room of entries 31 and 32 must survive both the defaults and the normalising.
    for (int i = 422; i <= 433; ++i)
        EXPECT_EQ(im[i], before[i]) << i;
    for (int i = 8025; i <= 8060; ++i)
        EXPECT_EQ(im[i], before[i]) << i;
    // Entry 30, the last of this model, has been written; without this check a page that wrote
    // nothing would pass the loops above.
    EXPECT_NE(im[kEncode + 18 * 29], before[kEncode + 18 * 29]);
    // The call lists of the encode options offer the 30 entries there are.
    H2ToneEncOptData opt;
    // The list length follows the model in force: 30 calls for this object, and 32 for the one
    // made after the switch below.
    EXPECT_EQ(opt.GetItemTable(H2ToneEncOptData::CALL_FIRST)->nCount, 30);
    ModelScope other(0);
    H2ToneEncOptData normal;
    EXPECT_EQ(normal.GetItemTable(H2ToneEncOptData::CALL_FIRST + 4)->nCount, 32);
}

TEST(H2ToneOptionData, DefaultsWrittenByTheNeverShownPages)
{
    Image im = Patterned();
    // Both option pages write bits in this byte. Starting from all ones makes each cleared bit
    // visible: the decode page takes 0xFF to 0xFB, then the encode page takes that to 0xFA.
    im[7301] = 0xFF;
    const Image before = im;
    H2ToneDecOptPage(im.data()).WriteDefaultData();
    EXPECT_EQ(im[7301], 0xFB);
    EXPECT_EQ(im[7316], 0x01);
    EXPECT_EQ(im[7322], 0x00);
    EXPECT_EQ(im[7315], 0x06);
    H2ToneEncOptPage(im.data()).WriteDefaultData();
    EXPECT_EQ(im[7301], 0xFA);
    for (int i = 7302; i <= 7306; ++i)
        EXPECT_EQ(im[i], 0x00) << i;
    EXPECT_EQ(im[7309], 0x14);
    EXPECT_EQ(im[9036], 0x3C);
    EXPECT_EQ(im[9052], 0xA0);
    EXPECT_EQ(im[7312], 0x0A);
    EXPECT_EQ(im[7313], 0x05);
    const int aOwn[] = {7301, 7302, 7303, 7304, 7305, 7306, 7309, 7312, 7313, 7315, 7316, 7322, 9036, 9052};
    for (std::size_t i = 0; i < im.size(); ++i) {
        if (std::find(std::begin(aOwn), std::end(aOwn), static_cast<int>(i)) == std::end(aOwn)) {
            EXPECT_EQ(im[i], before[i]) << i;
        }
    }
}

TEST(H2ToneSystemData, DefaultsAndNormalising)
{
    Image im = Patterned();
    const Image before = im;
    H2ToneSystemDialog(im.data()).WriteDefaultData();
    for (int n = 0; n < 16; ++n) {
        const int e = kSystem + 10 * n;
        EXPECT_EQ(im[e + 0], 0x9F) << n;
        EXPECT_EQ(im[e + 1], 0x0F) << n;
        EXPECT_EQ(im[e + 4] & 0x0F, 12) << n;
        EXPECT_EQ(im[e + 6] & 0x0F, 12) << n;
        EXPECT_EQ(im[e + 8], 0xFF) << n;
        EXPECT_EQ(im[e + 9], before[e + 9]) << n;
    }
    for (int i = 226; i <= 241; ++i)
        EXPECT_EQ(im[i], before[i]) << i;

    // Normalising makes every copy of the call table equal to it and changes nothing else.
    Image plain = Patterned(53);
    // The low half of byte 6 gets a known value, n + 3 modulo 16, so system 13 starts with 0. The
    // expected image then takes that half from byte 4 and keeps the high half.
    for (int n = 0; n < 16; ++n)
        plain[kSystem + 10 * n + 6] = static_cast<BYTE>((plain[kSystem + 10 * n + 6] & 0xF0) | ((n + 3) & 0x0F));
    Image want = plain;
    for (int n = 0; n < 16; ++n) {
        BYTE& b = want[kSystem + 10 * n + 6];
        b = static_cast<BYTE>((b & 0xF0) | (want[kSystem + 10 * n + 4] & 0x0F));
    }
    H2ToneSystemDialog(plain.data()).NormalizeData();
    EXPECT_EQ(Differences(plain, want), "");
}

TEST(H2ToneFrameSteps, DefaultsOfAllFiveObjectsAndTheToneTableKept)
{
    ModelScope model;
    Image im = Patterned();
    const Image before = im;
    Write2ToneDefaults(im.data());
    // The expected image is built from the same start by running the five objects one by one, so
    // the frame's function must do exactly their combined work.
    Image want = before;
    H2ToneDecodePage(want.data()).WriteDefaultData();
    H2ToneDecOptPage(want.data()).WriteDefaultData();
    H2ToneEncOptPage(want.data()).WriteDefaultData();
    H2ToneEncTablePage(want.data()).WriteDefaultData();
    H2ToneSystemDialog(want.data()).WriteDefaultData();
    EXPECT_EQ(Differences(im, want), "");
    // The two ranges leave out 9036 to 9052, because the encode options write their defaults to
    // bytes 9036 and 9052.
    for (int i = 8576; i < 9036; ++i)
        EXPECT_EQ(im[i], before[i]) << i;
    for (int i = 9053; i < 9984; ++i)
        EXPECT_EQ(im[i], before[i]) << i;

    // Before a Download: unselected entries without a 1st tone, call table copies in step.
    Image dl = Patterned(61);
    Image expect = dl;
    H2ToneEncTablePage(expect.data()).NormalizeData();
    H2ToneSystemDialog(expect.data()).NormalizeData();
    Normalize2ToneData(dl.data());
    EXPECT_EQ(Differences(dl, expect), "");
}
