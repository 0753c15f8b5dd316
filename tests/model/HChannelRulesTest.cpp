/*
 * Checks the rules a channel record applies to its own items: frequencies against divider fields,
 * snapping to channel steps, derived and tuning values, the saved form, and the effect of grid
 * clicks. A test describes a radio, turns it into an image, loads the channel table from that
 * image and works on a record returned by reference. It then sets raw items, calls a rule and
 * compares the results with worked numbers. Order matters because loading refills the table: radio
 * properties go in before Channel() is called, record items and common values after it.
 */
#include <QString>

#include <gtest/gtest.h>

#include "HChannelTestImage.h"
#include "HChannelAccessor.h"
#include "HChannels.h"
#include "HGlobals.h"
#include "HImageMap.h"

using namespace HChannelTestImage;

namespace {

// A channel table loaded from a base image of the radio; the globals the rules read are kept
// as each test found them.
class ChannelRules : public ::testing::Test {
protected:
    // Rebuilds the image and reloads the shared table, so a table-driven test can call this for
    // each row and start from base contents. The reference points into m_channels, so a later call
    // reloads the table behind it; take the reference again after reloading, as the tests do.
    HChannelRecord& Channel(const HRadio& radio, int n = 4)
    {
        m_image = BaseImage(radio);
        m_channels.Load(m_image.data());
        return m_channels.GetChannel(n);
    }

    HSavedGlobals m_globals;
    // Held as a member so that the pointer handed to Load stays valid for the whole test. The save
    // test also copies it as the image to write into.
    Image m_image;
    HChannels m_channels;
};

// A radio with band 2 and a 400 to 470 MHz range; its remaining properties keep the HRadio
// defaults. The step set decides which spacings the step codes stand for.
HRadio Uhf(int nStepSet = 0)
{
    HRadio radio;
    radio.nBand = 2;
    radio.nRangeFrom = 400000000;
    radio.nRangeTo = 470000000;
    radio.nStepSet = nStepSet;
    return radio;
}

// ---- Frequencies from and to the synthesizer fields ----

TEST_F(ChannelRules, ReceiveFrequencyFromTheDividers)
{
    struct Case {
        int nLocalOffset;
        int nWord;
        int nBand;
        int nHz;
    };
    // The dividers give N = 316 x 64 + 60 = 20284, and 5 kHz steps make that 101,420,000 Hz.
    // Adding 45.1 MHz gives 146,520,000; with local offset 1 it is subtracted, giving 56,320,000.
    // A zero word bypasses the dividers: the result then follows the band, and band 4 yields 0.
    for (const Case c : {Case{0, 1, 0, 146520000}, Case{1, 1, 0, 56320000}, Case{0, 0, 0, 154100000},
                         Case{0, 0, 2, 440100000}, Case{0, 0, 3, 480100000}, Case{0, 0, 4, 0}}) {
        SCOPED_TRACE(c.nLocalOffset * 10 + c.nWord + 100 * c.nBand);
        HRadio radio;
        radio.nLocalOffset = c.nLocalOffset;
        radio.nBand = c.nBand;
        HChannelRecord& ch = Channel(radio);
        ch.SetData(CH_RX_STEP, 0);
        ch.SetData(CH_RX_COARSE, 316);
        ch.SetData(CH_RX_FINE, 60);
        // The value 1 serves just as a non-zero word here; the frequency still comes from the
        // coarse and fine fields.
        ch.SetData(CH_RX_WORD, c.nWord);
        EXPECT_EQ(ch.GetFrequency(FREQ_RX), c.nHz);
    }
}

TEST_F(ChannelRules, TransmitDividersAndSynthesizerWord)
{
    struct Case {
        HRadio radio;
        int nStepCode;
        int nHz;
        int nCoarse;
        int nFine;
        int nWord;
    };
    // N is the frequency divided by the step, split as coarse x 64 + fine: 146,525,000 / 5000 =
    // 29305 = 457 x 64 + 57. Step codes 0 to 3 appear here as 5, 6.25, 2.5 and 1.25 kHz. The UHF
    // rows subtract an offset from the word so that it fits 16 bits: 89305 - 40960 = 48345.
    const Case cases[] = {
        {HRadio{}, 0, 146525000, 457, 57, 29305},
        {Uhf(), 0, 446525000, 1395, 25, 89305 - 40960},
        {Uhf(), 1, 446525000, 1116, 20, 71444 - 40960},
        // 2.5 kHz steps: the word is N - 0x8000, kept to 16 bits.
        {Uhf(1), 2, 446525000, 2790, 50, (178610 - 0x8000) & 0xFFFF},
        {HRadio{}, 3, 146525000, 1831, 36, 117220 & 0xFFFF},
        {HRadio{}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nHz + c.nStepCode);
        HChannelRecord& ch = Channel(c.radio);
        ch.SetData(CH_TX_STEP, c.nStepCode);
        // A non-zero leftover, so the 0 Hz row proves that the word is really cleared.
        ch.SetData(CH_TX_WORD, 77);
        ch.SetFrequency(FREQ_TX, c.nHz);
        EXPECT_EQ(ch.GetData(CH_TX_COARSE), c.nCoarse);
        EXPECT_EQ(ch.GetData(CH_TX_FINE), c.nFine);
        EXPECT_EQ(ch.GetData(CH_TX_WORD), c.nWord);
        // The 0 Hz row is not read back because its word is zero, and on the receive side a zero
        // word reads as a band default instead of 0.
        if (c.nHz != 0) {
            EXPECT_EQ(ch.GetFrequency(FREQ_TX), c.nHz);
        }
    }
}

TEST_F(ChannelRules, ReceiveDividersCountFromTheLocalOscillator)
{
    for (const int nOffset : {0, 1}) {
        HRadio radio;
        radio.nLocalOffset = nOffset;
        HChannelRecord& ch = Channel(radio);
        ch.SetData(CH_RX_STEP, 1);
        ch.SetFrequency(FREQ_RX, 146531250);
        // Receive counts the oscillator frequency, 45.1 MHz below or above the channel. Below,
        // 101,431,250 / 6250 = 16229; above, 191,631,250 / 6250 = 30661. Both divide exactly, so
        // reading the frequency back returns the same value.
        const int nN = nOffset == 0 ? (146531250 - 45100000) / 6250 : (146531250 + 45100000) / 6250;
        EXPECT_EQ(ch.GetData(CH_RX_COARSE) * 64 + ch.GetData(CH_RX_FINE), nN);
        // Both counts fit 16 bits, and for this radio the word holds N without an offset.
        EXPECT_EQ(ch.GetData(CH_RX_WORD), nN);
        EXPECT_EQ(ch.GetFrequency(FREQ_RX), 146531250);
    }
}

TEST_F(ChannelRules, FrequenciesBeyond32BitsSaturate)
{
    HRadio radio;
    // Step set 2 changes the meaning of code 1 from 6.25 to 12.5 kHz, which makes the product
    // below large enough.
    radio.nStepSet = 2;
    HChannelRecord& ch = Channel(radio);
    ch.SetData(CH_TX_STEP, 1);   // 12.5 kHz
    // The largest count tried is 8191 x 64 + 63 = 524287. Times 12,500 that is 6,553,587,500,
    // which overflows a 32-bit int, so the getter has to return the int maximum instead of a
    // wrapped value.
    ch.SetData(CH_TX_COARSE, 8191);
    ch.SetData(CH_TX_FINE, 63);
    ch.SetData(CH_TX_WORD, 1);
    EXPECT_EQ(ch.GetFrequency(FREQ_TX), 2147483647);
}

TEST_F(ChannelRules, SnappingToTheChannelSteps)
{
    struct Case {
        HRadio radio;
        int nIn;
        int nOut;
        int nCode;
    };
    HRadio set1;
    set1.nStepSet = 1;
    HRadio set2;
    set2.nStepSet = 2;
    HRadio oddLow = Uhf();
    oddLow.nRangeFrom = 400000025;
    HRadio noRange;
    noRange.nRangeFrom = 0;
    noRange.nRangeTo = 0;
    // A value off the grid goes up to the next multiple, never to a nearer one below: 146,521,000
    // becomes 146,525,000. Of the two step families the one with the closer multiple above wins,
    // so 146,531,000 takes 146,531,250 and code 1. Step set 2 uses 10 and 12.5 kHz instead. Values
    // outside the range go to the nearer limit, and 406.0 to 406.1 MHz, both ends included, goes
    // to the lower limit. Without a range the result is 0 with code 255.
    const Case cases[] = {
        {HRadio{}, 146521000, 146525000, 0},   // both families 4 kHz away: the 5 kHz one wins
        {HRadio{}, 147125000, 147125000, 1},   // an exact 6.25 kHz multiple is tested first
        {HRadio{}, 146520000, 146520000, 0},
        {HRadio{}, 146522500, 146525000, 0},   // 2.5 kHz only with step set 1
        {set1, 146522500, 146522500, 2},
        {HRadio{}, 146531000, 146531250, 1},   // the nearer multiple above
        {HRadio{}, 146526000, 146530000, 0},
        {set2, 146512000, 146512500, 1},
        {set2, 146501000, 146510000, 0},
        {HRadio{}, 180000000, 174000000, 1},
        {HRadio{}, 100000000, 134000000, 1},
        {Uhf(), 500000000, 470000000, 1},
        {Uhf(), 406050000, 400000000, 1},
        {Uhf(), 406000000, 400000000, 1},
        {Uhf(), 406100000, 400000000, 1},
        {Uhf(), 406100001, 406105000, 0},
        // Snapped into the 406 MHz window, then sent to an odd lower limit, then made a
        // multiple of 50 plus 10.
        {oddLow, 405998000, 400000035, 0},
        {noRange, 146520000, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nIn);
        HChannelRecord& ch = Channel(c.radio);
        EXPECT_EQ(ch.SnapFrequency(FREQ_RX, c.nIn), c.nOut);
        // The snapped value is stored as well as returned, together with its step code, so the
        // step always matches the frequency in the record.
        EXPECT_EQ(ch.GetData(CH_RX_FREQUENCY), c.nOut);
        EXPECT_EQ(ch.GetData(CH_RX_STEP), c.nCode);
        // Transmit has its own frequency and step items; the same input must snap alike on both
        // sides.
        EXPECT_EQ(ch.SnapFrequency(FREQ_TX, c.nIn), c.nOut);
        EXPECT_EQ(ch.GetData(CH_TX_FREQUENCY), c.nOut);
        EXPECT_EQ(ch.GetData(CH_TX_STEP), c.nCode);
    }
}

TEST_F(ChannelRules, ClockShiftFlags)
{
    struct Case {
        int nHz;
        int nOpt;
        int nRx;
        int nTx;
    };
    // 80 x 1,843,200 = 147,456,000; 1810 x 4,194,304 / 52 = 145,994,043 and 1828 x it = 147,445,917.
    const Case cases[] = {
        {146995000, 1, 0, 0}, {146005000, 1, 0, 1}, {146500000, 0, 0, 0}, {147456000, 0, 1, 1},
        {147485000, 0, 1, 0}, {147486000, 0, 0, 0}, {147427000, 0, 1, 0}, {146000000, 1, 0, 1},
        {146040000, 0, 0, 0}, {0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nHz);
        HChannelRecord& ch = Channel(HRadio{});
        EXPECT_EQ(ch.SetClockShiftOpt(c.nHz), c.nOpt);
        EXPECT_EQ(ch.SetClockShiftRx(c.nHz), c.nRx);
        EXPECT_EQ(ch.SetClockShiftTx(c.nHz), c.nTx);
        EXPECT_EQ(ch.GetData(CH_SHIFT_OPT), c.nOpt);
        EXPECT_EQ(ch.GetData(CH_SHIFT_RX), c.nRx);
        EXPECT_EQ(ch.GetData(CH_SHIFT_TX), c.nTx);
    }
}

// ---- Derived values ----

TEST_F(ChannelRules, SignallingNumberByOptionUnit)
{
    struct Case {
        int nUnit;
        int nType;
        int nCode;
        int nTypeShown;
        int nNumber;
        int nTypeStored;
        int nCodeStored;
    };
    // Types 2 and 3 show code + 1, leaving 0 to mean no number: type 3 with code 9 shows 10, while
    // code 11 is out of range, shows 0 and is stored as type 0, code 0. Type 1 depends on the
    // option unit: unit 10 shows code 2 as 2 without the added one, and units 0 and 777 drop the
    // type altogether. A zero number keeps type 1 in storage for units 10, 11, 13 and 265, but not
    // for unit 15.
    const Case cases[] = {
        {0, 2, 4, 2, 5, 2, 4},       {0, 3, 9, 3, 10, 3, 9},    {0, 3, 11, 3, 0, 0, 0},
        {0, 1, 2, 0, 0, 0, 0},       {777, 1, 2, 0, 0, 0, 0},   {265, 1, 2, 1, 0, 1, 0},
        {13, 1, 2, 1, 0, 1, 0},      {10, 1, 2, 1, 2, 1, 2},    {10, 1, 5, 1, 0, 0, 0},
        {11, 1, 0, 1, 0, 0, 0},      {15, 1, 0, 1, 0, 0, 0},    {15, 2, 0, 2, 1, 2, 0},
        {0, 0, 7, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nUnit * 100 + c.nType * 10 + c.nCode);
        HChannelRecord& ch = Channel(HRadio{});
        // Set after Channel(), since loading would replace it. CalcDerived reads this code as it
        // stands.
        m_channels.SetCommonData(HChannels::COMMON_OPTION_UNIT, c.nUnit);
        ch.SetData(CH_SIG_TYPE, c.nType);
        ch.SetData(CH_SIG_CODE, c.nCode);
        ch.CalcDerived();
        EXPECT_EQ(ch.GetData(CH_SIG_TYPE), c.nTypeShown);
        EXPECT_EQ(ch.GetData(CH_SIG_NUMBER), c.nNumber);
        // Works on what CalcDerived left behind, so each row checks the full way from stored
        // fields to shown values and back.
        ch.SplitDerived();
        EXPECT_EQ(ch.GetData(CH_SIG_TYPE), c.nTypeStored);
        EXPECT_EQ(ch.GetData(CH_SIG_CODE), c.nCodeStored);
    }
}

TEST_F(ChannelRules, ToneKindsAndControlWordParts)
{
    HChannelRecord& ch = Channel(HRadio{});
    ch.SetData(CH_ENC_ON, 1);
    ch.SetData(CH_ENC_DCS, 1);
    // The DCS flag is left set while the tone is off: the on flag has to win and give TONE_NONE.
    ch.SetData(CH_DEC_ON, 0);
    ch.SetData(CH_DEC_DCS, 1);
    ch.SetData(CH_TABLE_NUMBER, 3);
    ch.SetData(CH_TABLE_DCS, 0);
    // Part C starts at bit 3, A at bit 7 and B at bit 10, between the fixed bits of 0xC004. The
    // word here is 0xDACC.
    ch.SetData(CH_RX_CONTROL, 0xC004 | (5 << 7) | (6 << 10) | (9 << 3));
    ch.CalcDerived();
    EXPECT_EQ(ch.GetData(CH_ENC_KIND), TONE_DCS);
    EXPECT_EQ(ch.GetData(CH_DEC_KIND), TONE_NONE);
    EXPECT_EQ(ch.GetData(CH_TABLE_KIND), TONE_CTCSS);
    EXPECT_EQ(ch.GetData(CH_RX_CONTROL_A), 5);
    EXPECT_EQ(ch.GetData(CH_RX_CONTROL_B), 6);
    EXPECT_EQ(ch.GetData(CH_RX_CONTROL_C), 9);

    ch.SetData(CH_DEC_KIND, TONE_CTCSS);
    ch.SetData(CH_ENC_KIND, TONE_NONE);
    ch.SetData(CH_TABLE_KIND, TONE_DCS);
    // Changing A alone must leave B, C and the fixed bits as they were: the word goes from 0xDACC
    // to 0xD94C.
    ch.SetData(CH_RX_CONTROL_A, 2);
    ch.SplitDerived();
    EXPECT_EQ(ch.GetData(CH_DEC_ON), 1);
    EXPECT_EQ(ch.GetData(CH_DEC_DCS), 0);
    EXPECT_EQ(ch.GetData(CH_ENC_ON), 0);
    EXPECT_EQ(ch.GetData(CH_ENC_DCS), 0);
    EXPECT_EQ(ch.GetData(CH_TABLE_DCS), 1);
    EXPECT_EQ(ch.GetData(CH_RX_CONTROL), 0xC004 | (2 << 7) | (6 << 10) | (9 << 3));
}

TEST_F(ChannelRules, ToneTimerValues)
{
    struct Case {
        int nDecodeKind;
        int nTenths;
        int nDivider;
        int nCount;
    };
    // n is 2,304,000 divided by the tone in tenths of a hertz, rounded up: 719 gives 3204.45,
    // hence 3205. It is split into a divider and a count, and both are stored less one, so 12 x
    // 192 becomes 11 and 191. If n has no fitting pair, its neighbours are tried. A decode kind
    // other than CTCSS gives 255 in both fields.
    const Case cases[] = {
        {TONE_CTCSS, 1000, 11, 191},   // n = 2304 = 12 x 192 (9 x 256 does not fit)
        {TONE_CTCSS, 670, 18, 180},    // n = 3439 = 19 x 181
        {TONE_CTCSS, 719, 17, 177},    // n = 3205 has no fit; 3204 = 18 x 178
        {TONE_CTCSS, 2541, 5, 150},    // n = 907 is prime; 906 = 6 x 151
        {TONE_CTCSS, 675, 13, 243},    // 3414, 3413 and 3415 have no fit; 3416 = 14 x 244
        {TONE_DCS, 023, 255, 255},
        {TONE_NONE, 0, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nTenths);
        HChannelRecord& ch = Channel(HRadio{});
        ch.SetData(CH_DEC_KIND, c.nDecodeKind);
        ch.SetData(CH_DEC_CODE, c.nTenths);
        ch.CalcToneFields();
        EXPECT_EQ(ch.GetData(CH_TONE_DIVIDER), c.nDivider);
        EXPECT_EQ(ch.GetData(CH_TONE_COUNT), c.nCount);
    }
}

TEST_F(ChannelRules, ReceiverTuneFollowsTheSlopes)
{
    // Reference 150 MHz at 100; 12 per 10 MHz above, 7 below.
    struct Case {
        int nHz;
        int nLock;
        int nTune;
    };
    // The offset is cut to a whole number before it is applied: at 136 MHz, 14 x 7 / 10 = 9.8
    // becomes 9, giving 91. Results are limited to 0 to 255, as the 999 MHz and 1 MHz rows show.
    // The last row has the lock set and keeps the 42 stored beforehand.
    for (const Case c : {Case{160000000, 0, 112}, Case{155000000, 0, 106}, Case{150000000, 0, 100},
                         Case{140000000, 0, 93}, Case{136000000, 0, 91}, Case{999000000, 0, 255},
                         Case{1000000, 0, 0}, Case{160000000, 1, 42}}) {
        SCOPED_TRACE(c.nHz);
        HChannelRecord& ch = Channel(HRadio{});
        ch.SetData(CH_RX_TUNE, 42);
        ch.SetData(CH_RX_TUNE_LOCK, c.nLock);
        ch.SetData(CH_RX_FREQUENCY, c.nHz);
        ch.CalcRxTune();
        EXPECT_EQ(ch.GetData(CH_RX_TUNE), c.nTune);
    }
}

TEST_F(ChannelRules, TuningValuesComeFromTheirColumns)
{
    HChannelRecord& ch = Channel(HRadio{});
    // Column c of point k holds c, plus 20 from point 8 on; receive sits on point 2, transmit on
    // point 12, so each item shows both its column and its side.
    HTuningTable& table = m_channels.GetTuningTable();
    for (int k = 0; k < 17; ++k) {
        // Starts at column 1 because column 0 holds the frequency of the point, which is read
        // below to place the channel.
        for (int c = 1; c <= 16; ++c)
            table.SetData(k, c, c + (k >= 8 ? 20 : 0));
    }
    ch.SetData(CH_RX_FREQUENCY, table.GetData(2, 0));
    ch.SetData(CH_TX_FREQUENCY, table.GetData(12, 0));
    struct Case {
        int nPowerLow;
        int nBandwidth;
        int nPower;
        int nDeviation;
    };
    // Transmit results carry the extra 20, so 22 means column 2. The power column is 2 plus the
    // low-power setting; deviation uses column 6 for bandwidth 0 and column 5 for 1 and 2.
    for (const Case c : {Case{0, 0, 22, 26}, Case{1, 1, 23, 25}, Case{2, 2, 24, 25}}) {
        ch.SetData(CH_POWER_LOW, c.nPowerLow);
        ch.SetData(CH_BANDWIDTH, c.nBandwidth);
        // The lock must be clear, or the transmit values would not be refreshed from the table.
        ch.SetData(CH_TX_LOCK, 0);
        ch.CalcTuningValues();
        EXPECT_EQ(ch.GetData(CH_RX_CONTROL_A), 8);
        EXPECT_EQ(ch.GetData(CH_RX_CONTROL_B), 7);
        EXPECT_EQ(ch.GetData(CH_RX_CONTROL_C), 11);
        EXPECT_EQ(ch.GetData(CH_RX_TUNING), 13);
        EXPECT_EQ(ch.GetData(CH_TX_CONTROL_A), 30);
        EXPECT_EQ(ch.GetData(CH_TX_CONTROL_B), 29);
        EXPECT_EQ(ch.GetData(CH_TX_CONTROL_C), 32);
        EXPECT_EQ(ch.GetData(CH_TX_TUNING), 36);
        EXPECT_EQ(ch.GetData(CH_TX_TUNING_48), 35);
        EXPECT_EQ(ch.GetData(CH_TX_TUNING_49), 21);
        EXPECT_EQ(ch.GetData(CH_TX_POWER_TUNING), c.nPower);
        EXPECT_EQ(ch.GetData(CH_TX_DEVIATION_TUNING), c.nDeviation);
        EXPECT_EQ(ch.GetData(CH_TX_TUNING_52), 34);
    }
    // Set by hand: kept.
    ch.SetData(CH_TX_LOCK, 1);
    ch.SetData(CH_TX_TUNING, -5);
    // With the lock set, recalculating must not replace the -5 by the table's 36.
    ch.CalcTuningValues();
    EXPECT_EQ(ch.GetData(CH_TX_TUNING), -5);
}

TEST_F(ChannelRules, SavedRecordCarriesTheFixedSynthesizerBits)
{
    HChannelRecord& ch = Channel(HRadio{});
    // The combined word starts at zero and the parts are set separately, so the saved value shows
    // that Save itself folds the parts in.
    ch.SetData(CH_RX_CONTROL, 0x0000);
    ch.SetData(CH_RX_CONTROL_A, 7);
    ch.SetData(CH_RX_CONTROL_B, 0);
    ch.SetData(CH_RX_CONTROL_C, 0);
    ch.SetData(CH_TX_LOCK, 1);   // keep the parts as set
    Image image = m_image;
    HChannelAccessor acc(HChannelRecord::DescTable(), HChannelRecord::TABLE_ROWS, image.data());
    // The base already points at channel 4, hence record index 0 below.
    acc.SetBase(HImageMap::ChannelRecordOffset(4));
    acc.SetRecordSize(42);
    acc.SelectRecord(0);
    ch.Save(acc);
    const int r = HImageMap::ChannelRecordOffset(4);
    // Part A contributes 0x380, so the written word is 0xC384: Save adds the fixed bits even
    // though the record's own word lacks them.
    EXPECT_EQ(HRecordTestImage::Get16(image, r + 12), 0xC004u | (7u << 7));
    // The top three bits of one byte and the low two bits of another must each read 1; the
    // transmit pair lies eight bytes after the receive pair.
    EXPECT_EQ(image[r + 9] >> 5, 1);
    EXPECT_EQ(image[r + 11] & 3, 1);
    EXPECT_EQ(image[r + 17] >> 5, 1);
    EXPECT_EQ(image[r + 19] & 3, 1);
    // The fixed bits belong to the written form only.
    EXPECT_EQ(ch.GetData(CH_RX_CONTROL), 7 << 7);
}

// ---- Grid clicks ----

TEST_F(ChannelRules, SignallingTypeClicks)
{
    struct Case {
        int nUnit;
        int nProduct;
        std::vector<int> sequence;
    };
    // Type 1 is offered with unit 10 but skipped with units 1, 8 and 777. Type 3 is skipped with
    // unit 8, and with unit 10 unless the product type is 1.
    const Case cases[] = {
        {8, 0, {0, 2, 0}},
        {1, 0, {0, 2, 3, 0}},
        {777, 0, {0, 2, 3, 0}},
        {10, 0, {0, 1, 2, 0}},
        {10, 1, {0, 1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nUnit * 10 + c.nProduct);
        HRadio radio;
        radio.nProductType = c.nProduct;
        HChannelRecord& ch = Channel(radio);
        m_channels.SetCommonData(HChannels::COMMON_OPTION_UNIT, c.nUnit);
        ch.SetData(CH_SIG_TYPE, 0);
        for (std::size_t i = 1; i < c.sequence.size(); ++i) {
            // Stored again before each click, because changing the type must reset a number that
            // belonged to the previous type.
            ch.SetData(CH_SIG_NUMBER, 5);
            EXPECT_TRUE(ch.ToggleData(CH_SIG_TYPE));
            EXPECT_EQ(ch.GetData(CH_SIG_TYPE), c.sequence[i]) << i;
            EXPECT_EQ(ch.GetData(CH_SIG_NUMBER), 0);
        }
    }
}

TEST_F(ChannelRules, OptionUnitReachesTheClicksThroughTheTable)
{
    // The table recomputes the option-unit code from its parts before each click.
    HChannelRecord& ch = Channel(HRadio{});
    m_channels.SetCommonData(HChannels::COMMON_OPTION_A, 4);
    m_channels.SetCommonData(HChannels::COMMON_OPTION_B, 3);   // code 10
    ch.SetData(CH_SIG_TYPE, 0);
    // Goes through the table with channel number 4, the same record as ch. Calling ToggleData on
    // the record would use the unit code as last stored.
    EXPECT_TRUE(m_channels.ToggleChannelData(4, CH_SIG_TYPE));
    EXPECT_EQ(m_channels.GetCommonData(HChannels::COMMON_OPTION_UNIT), 10);
    EXPECT_EQ(ch.GetData(CH_SIG_TYPE), 1);
}

TEST_F(ChannelRules, MultiValuedClicks)
{
    struct Case {
        int nItem;
        int nTxPower;
        std::vector<int> sequence;
    };
    // The first entry is the starting value and the rest follow one click each. Transmit power 1
    // adds a third step to the low-power cycle. The table number accepts the click but keeps its
    // value.
    const Case cases[] = {
        {CH_POWER_LOW, 0, {0, 1, 0}},
        {CH_POWER_LOW, 1, {0, 1, 2, 0}},
        {CH_BUSY_LOCKOUT, 0, {0, 1, 2, 0}},
        {CH_ENCRYPTION, 0, {0, 1, 2, 3, 0}},
        {CH_TOT, 0, {0, 1, 0}},
        {CH_IN_USE, 0, {1, 0, 1}},
        {CH_ARTS, 0, {0, 1, 0}},
        {CH_TABLE_NUMBER, 0, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nItem);
        HChannelRecord& ch = Channel(HRadio{});
        ch.SetTxPower(c.nTxPower);
        ch.SetData(c.nItem, c.sequence[0]);
        for (std::size_t i = 1; i < c.sequence.size(); ++i) {
            EXPECT_TRUE(ch.ToggleData(c.nItem));
            EXPECT_EQ(ch.GetData(c.nItem), c.sequence[i]) << i;
        }
    }
    HChannelRecord& ch = Channel(HRadio{});
    ch.SetData(CH_RX_STEP, 2);
    // A false result means the item does not respond to clicks, and its value must stay untouched.
    EXPECT_FALSE(ch.ToggleData(CH_RX_STEP));
    EXPECT_EQ(ch.GetData(CH_RX_STEP), 2);
    EXPECT_FALSE(ch.ToggleData(CH_TAG));
}

TEST_F(ChannelRules, ToneKindClicks)
{
    HChannelRecord& ch = Channel(HRadio{});
    ch.SetData(CH_ENC_KIND, 0);
    ch.SetData(CH_ENC_DCS_INV, 1);
    // Pairs of kind and default code: 670 is 67.0 Hz in tenths, and 023 is an octal literal, 19 in
    // decimal. Turning the tone off clears the code.
    const int kEncode[][2] = {{1, 670}, {2, 023}, {0, 0}};
    for (const auto& step : kEncode) {
        ch.ToggleData(CH_ENC_KIND);
        EXPECT_EQ(ch.GetData(CH_ENC_KIND), step[0]);
        EXPECT_EQ(ch.GetData(CH_ENC_CODE), step[1]);
        EXPECT_EQ(ch.GetData(CH_ENC_DCS_INV), 0);
    }
    // The decode tone takes the encode tone along.
    ch.SetData(CH_DEC_KIND, 0);
    ch.SetData(CH_DEC_DCS_BOTH, 1);
    for (const auto& step : kEncode) {
        // The encode side gets a mismatched kind, code and flag before each click, so agreement
        // afterwards can only come from the decode click.
        ch.SetData(CH_ENC_KIND, 1);
        ch.SetData(CH_ENC_CODE, 999);
        ch.SetData(CH_ENC_DCS_INV, 1);
        ch.ToggleData(CH_DEC_KIND);
        EXPECT_EQ(ch.GetData(CH_DEC_KIND), step[0]);
        EXPECT_EQ(ch.GetData(CH_DEC_CODE), step[1]);
        EXPECT_EQ(ch.GetData(CH_DEC_DCS_BOTH), 0);
        EXPECT_EQ(ch.GetData(CH_ENC_KIND), step[0]);
        EXPECT_EQ(ch.GetData(CH_ENC_CODE), step[1]);
        EXPECT_EQ(ch.GetData(CH_ENC_DCS_INV), 0);
    }
    ch.SetData(CH_TABLE_KIND, 0);
    const int kTable[][2] = {{1, 1}, {2, 1}, {0, 0}};
    for (const auto& step : kTable) {
        // Any stored table number is dropped on a change of kind: it restarts at 1 for both tone
        // kinds and becomes 0 when the tone is off.
        ch.SetData(CH_TABLE_NUMBER, 40);
        ch.ToggleData(CH_TABLE_KIND);
        EXPECT_EQ(ch.GetData(CH_TABLE_KIND), step[0]);
        EXPECT_EQ(ch.GetData(CH_TABLE_NUMBER), step[1]);
    }
}

TEST_F(ChannelRules, DcsOptionClicks)
{
    HChannelRecord& ch = Channel(HRadio{});
    ch.SetData(CH_DEC_KIND, TONE_DCS);
    ch.SetData(CH_DEC_DCS_INV, 0);
    ch.SetData(CH_DEC_DCS_BOTH, 0);
    // The fourth step goes round to inverted again, and the final check of this test relies on
    // that leftover 1.
    const int kCycle[][2] = {{1, 0}, {0, 1}, {0, 0}, {1, 0}};   // inverted, both, normal
    for (const auto& step : kCycle) {
        // Argument 0 addresses the decode tone and 1 the encode tone, which has just the inversion
        // flag to flip.
        ch.ToggleToneOption(0);
        EXPECT_EQ(ch.GetData(CH_DEC_DCS_INV), step[0]);
        EXPECT_EQ(ch.GetData(CH_DEC_DCS_BOTH), step[1]);
    }
    ch.SetData(CH_ENC_KIND, TONE_DCS);
    ch.SetData(CH_ENC_DCS_INV, 0);
    ch.ToggleToneOption(1);
    EXPECT_EQ(ch.GetData(CH_ENC_DCS_INV), 1);
    ch.SetData(CH_ENC_KIND, TONE_CTCSS);
    ch.ToggleToneOption(1);
    EXPECT_EQ(ch.GetData(CH_ENC_DCS_INV), 1);   // only a DCS tone has the option
    ch.SetData(CH_DEC_KIND, TONE_CTCSS);
    ch.ToggleToneOption(0);
    EXPECT_EQ(ch.GetData(CH_DEC_DCS_INV), 1);
}

TEST_F(ChannelRules, AutoVoteClicks)
{
    struct Case {
        int nScan;
        int nScanB;
        int nVoteB;
        int nVoteA;
        int nVoteBAfter;
        int nVoteAAfter;
    };
    // d = 2 x B + A + 1 before the scan flags adjust it.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 1}, {0, 0, 0, 1, 1, 0}, {0, 0, 1, 0, 1, 1}, {0, 0, 1, 1, 0, 0},
        {1, 0, 0, 0, 1, 1}, {1, 0, 0, 1, 0, 0}, {1, 0, 1, 0, 1, 1}, {1, 0, 1, 1, 0, 0},
        {0, 1, 0, 0, 1, 0}, {0, 1, 0, 1, 0, 0}, {0, 1, 1, 0, 0, 0},
        {1, 1, 0, 0, 1, 0}, {1, 1, 0, 1, 1, 0}, {1, 1, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nScan * 1000 + c.nScanB * 100 + c.nVoteB * 10 + c.nVoteA);
        HChannelRecord& ch = Channel(HRadio{});
        ch.SetData(CH_SCAN, c.nScan);
        ch.SetData(CH_SCAN_B, c.nScanB);
        ch.SetData(CH_VOTE_B, c.nVoteB);
        ch.SetData(CH_VOTE_A, c.nVoteA);
        // A click on the A item updates both vote flags, as they form one two-bit value.
        EXPECT_TRUE(ch.ToggleData(CH_VOTE_A));
        EXPECT_EQ(ch.GetData(CH_VOTE_B), c.nVoteBAfter);
        EXPECT_EQ(ch.GetData(CH_VOTE_A), c.nVoteAAfter);
    }
}

TEST_F(ChannelRules, ScanClicksInAVoteGroup)
{
    HChannelRecord& ch = Channel(HRadio{});
    g_nFirmwareVersion = 147;
    g_nMarketType = 8;
    g_nGridGroup = 2;
    g_aGroupVoteFlag[2] = 1;
    ch.SetData(CH_SCAN, 0);
    ch.SetData(CH_SCAN_B, 0);
    // In a vote group the two scan flags count as one two-bit number with CH_SCAN as the high bit:
    // 0, 1, 2, 3, 0.
    const int kCycle[][2] = {{0, 1}, {1, 0}, {1, 1}, {0, 0}};
    for (const auto& step : kCycle) {
        // Both votes are set again before each click, since a changed scan choice has to clear
        // them.
        ch.SetData(CH_VOTE_A, 1);
        ch.SetData(CH_VOTE_B, 1);
        ch.ToggleData(CH_SCAN);
        EXPECT_EQ(ch.GetData(CH_SCAN), step[0]);
        EXPECT_EQ(ch.GetData(CH_SCAN_B), step[1]);
        EXPECT_EQ(ch.GetData(CH_VOTE_A), 0);
        EXPECT_EQ(ch.GetData(CH_VOTE_B), 0);
    }
    // Any other group, or firmware without vote groups: a plain flip.
    g_aGroupVoteFlag[1] = 0;
    // Entries are firmware, market and group. Group 2 keeps its vote flag, so in the last two
    // setups the firmware or the market alone switches the cycle off. The plain flip leaves the
    // votes alone.
    for (const auto& setup : {std::array<int, 3>{147, 8, 1}, std::array<int, 3>{146, 8, 2},
                              std::array<int, 3>{147, 7, 2}}) {
        g_nFirmwareVersion = setup[0];
        g_nMarketType = setup[1];
        g_nGridGroup = setup[2];
        ch.SetData(CH_SCAN, 0);
        ch.SetData(CH_SCAN_B, 0);
        ch.SetData(CH_VOTE_A, 1);
        ch.ToggleData(CH_SCAN);
        EXPECT_EQ(ch.GetData(CH_SCAN), 1);
        EXPECT_EQ(ch.GetData(CH_SCAN_B), 0);
        EXPECT_EQ(ch.GetData(CH_VOTE_A), 1);
    }
}

TEST_F(ChannelRules, ClicksThatMakeAChannelNarrow)
{
    HChannelRecord& ch = Channel(HRadio{});
    // A wide channel with transmit off at 155 MHz does not need narrow until transmit is on.
    ch.SetData(CH_BANDWIDTH, 1);
    ch.SetData(CH_TX_OFF, 1);
    ch.SetData(CH_TX_FREQUENCY, 155000000);
    EXPECT_FALSE(ch.IsNarrowRequired());
    // Turning transmit on brings the channel under the narrow rule, so the same click must also
    // change the bandwidth from 1 to 0.
    ch.ToggleData(CH_TX_OFF);
    EXPECT_EQ(ch.GetData(CH_TX_OFF), 0);
    EXPECT_EQ(ch.GetData(CH_BANDWIDTH), 0);
    // Cycling the bandwidth cannot leave narrow in the band.
    ch.ToggleData(CH_BANDWIDTH);
    EXPECT_EQ(ch.GetData(CH_BANDWIDTH), 0);
    // Outside the bands it cycles.
    ch.SetData(CH_TX_FREQUENCY, 145000000);
    const int kCycle[] = {1, 2, 0};
    for (const int nWidth : kCycle) {
        ch.ToggleData(CH_BANDWIDTH);
        EXPECT_EQ(ch.GetData(CH_BANDWIDTH), nWidth);
    }
    // The customising path is exempt.
    g_nHiddenMode = 1;
    ch.SetData(CH_TX_FREQUENCY, 155000000);
    // The previous cycle ended at 0 and transmit is still on, so reaching 1 at 155 MHz shows that
    // the narrow rule was skipped.
    ch.ToggleData(CH_BANDWIDTH);
    EXPECT_EQ(ch.GetData(CH_BANDWIDTH), 1);
}

} // namespace
