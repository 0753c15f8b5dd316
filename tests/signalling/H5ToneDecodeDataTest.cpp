// The 5-tone decode entries on an image: the defaults of all nine records, the code digits,
// the ACC controls with their in-use and state bits, the Scan value a loaded image cannot
// show, and the steps of every stepping value.
#include <gtest/gtest.h>

#include "H5ToneDecodeData.h"
#include "H5ToneTestKit.h"

namespace {

using namespace H5ToneTestKit;
using HCommonTestKit::MakeImage;
using R = H5ToneDecodeRecord;

// The first eight records follow one another in steps of 23 bytes, so record 7 starts at 8061 +
// 161 = 8222. The ninth stands apart at 8429, not at the 8245 the step would give.
int RecordBase(int n) { return n < 8 ? 8061 + 23 * n : 8429; }

}  // namespace

// Saves an object that has loaded nothing, so every byte it writes is a default; the copy taken
// first shows which bits Save has to leave alone.
TEST(H5ToneDecodeData, DefaultsOfTheNineRecords)
{
    Image image = MakeImage(120);
    const Image before = image;
    H5ToneDecodeData data;
    data.Save(image.data());
    for (int n = 0; n < 9; ++n) {
        const int b = RecordBase(n);
        EXPECT_EQ(Hex(image, b, 4), "C7 40 C0 90") << n;
        // 0x76 covers the LED bits the record owns (1-2 and 4-6) and 0x89 on the next line the
        // other three, so together the two checks account for the whole byte.
        EXPECT_EQ(image[static_cast<std::size_t>(b + 4)] & 0x76, 0) << n;
        EXPECT_EQ(image[static_cast<std::size_t>(b + 4)] & 0x89, before[static_cast<std::size_t>(b + 4)] & 0x89) << n;
        EXPECT_EQ(image[static_cast<std::size_t>(b + 5)], before[static_cast<std::size_t>(b + 5)]) << n;
        // F0 is all four ACC ports out of use (in-use bits are inverted) with their states 0; a
        // code digit of F is an empty place, so four FF bytes are no code.
        EXPECT_EQ(Hex(image, b + 6, 5), "F0 FF FF FF FF") << n;
        // The tag is eight ASCII bytes padded with zeros: entry 0 gives "DEC-01", entry 8
        // "DEC-09".
        EXPECT_EQ(Hex(image, b + 11, 8), QString::asprintf("44 45 43 2D 30 %02X 00 00", 0x31 + n).toStdString()) << n;
        EXPECT_EQ(Hex(image, b + 19, 4), Hex(before, b + 19, 4)) << n;
        EXPECT_FALSE(data.IsEntryUsed(n)) << n;
    }
    EXPECT_EQ(data.GetEntryCount(), 9);
    // Indices on either side of the nine entries must be refused: unused, -1 as a value, FALSE for
    // a text.
    EXPECT_FALSE(data.IsEntryUsed(9));
    EXPECT_FALSE(data.IsEntryUsed(-1));
    EXPECT_EQ(data.GetData(-1, R::STUN), -1);
    EXPECT_FALSE(data.SetText(9, R::TEXT_CODE, QStringLiteral("1")));
}

TEST(H5ToneDecodeData, CodesAccControlsAndTheScanValueRoundTrip)
{
    Image image = MakeImage(120);
    H5ToneDecodeData data;
    data.Save(image.data());
    data.SetText(0, R::TEXT_CODE, QStringLiteral("12345"));
    data.SetText(8, R::TEXT_CODE, QStringLiteral("E0"));
    data.SetData(0, R::ACC_CONTROL1, 2);   // ON
    data.SetData(0, R::ACC_CONTROL4, 1);   // OFF
    data.SetData(1, R::ACC_CONTROL1, 2);
    data.SetData(0, R::LED_COLOR, 1);      // stored through the code table as 3
    data.SetData(0, R::LED_BLINK, 4);      // present flag and 3
    data.Save(image.data());
    // Two digits go into a byte, high nibble first, and F fills the rest, which makes five digits
    // 12 34 5F FF.
    EXPECT_EQ(Hex(image, RecordBase(0) + 7, 4), "12 34 5F FF");
    EXPECT_EQ(Hex(image, RecordBase(8) + 7, 4), "E0 FF FF FF");
    // From the default F0, taking two ports into use clears bits 7 and 4 (60), and the ON state
    // sets bit 0 (61).
    EXPECT_EQ(image[RecordBase(0) + 6], 0x61);   // ports 4 and 1 in use (bits clear), 1 on
    // Bits 4-6 hold the blink: the flag is worth 4 and the mode 3, together 7.
    EXPECT_EQ((image[RecordBase(0) + 4] >> 4) & 7, 7);
    EXPECT_EQ((image[RecordBase(0) + 4] >> 1) & 3, 3);

    // Port 1 out of use again keeps its state bit.
    data.SetData(1, R::ACC_CONTROL1, 0);
    data.Save(image.data());
    EXPECT_EQ(image[RecordBase(1) + 6], 0xF1);

    // Scan steps only through 0 to 2, so a stored 3 has no text to show; it must load as 0,
    // checked below.
    image[RecordBase(2)] = static_cast<BYTE>((image[RecordBase(2)] & 0xCF) | 0x30);   // Scan 3
    H5ToneDecodeData loaded;
    loaded.Load(image.data());
    EXPECT_EQ(loaded.GetText(0, R::TEXT_CODE), "12345");
    EXPECT_TRUE(loaded.IsEntryUsed(0));
    EXPECT_TRUE(loaded.IsEntryUsed(8));
    EXPECT_EQ(loaded.GetData(0, R::ACC_CONTROL1), 2);
    EXPECT_EQ(loaded.GetData(0, R::ACC_CONTROL4), 1);
    EXPECT_EQ(loaded.GetData(0, R::ACC_CONTROL1 - 1), 0);
    EXPECT_EQ(loaded.GetData(1, R::ACC_CONTROL1), 0);
    EXPECT_EQ(loaded.GetData(0, R::LED_COLOR), 1);
    EXPECT_EQ(loaded.GetData(0, R::LED_BLINK), 4);
    EXPECT_EQ(loaded.GetData(2, R::SCAN), 0);
    EXPECT_EQ(loaded.GetText(3, R::TEXT_TAG), "DEC-04");
}

TEST(H5ToneDecodeData, StepsWrapAtTheirLimits)
{
    struct Case {
        int nIndex;
        std::vector<int> sequence;   // from 0; the value after the last is 0 again
    };
    const Case aCases[] = {
        {R::STUN, {0, 1, 2, 3}},   {R::SCAN, {0, 1, 2}},      {R::EMG, {0, 1}},
        {R::BEEP_TONE, {0, 1, 2, 3, 4, 5, 6, 7}},              {R::BEEP_MODE, {0, 1}},
        {R::MUTE_MODE, {0, 1, 2}}, {R::CALL_DISP, {0, 1, 2, 3}}, {R::ID, {0, 1, 2}},
        {R::AUTO_TX, {0, 1}},      {R::ST_REQ, {0, 1}},       {R::EMG_OFF, {0, 1}},
        {R::PTT_INH, {0, 1}},      {R::TX_LED, {0, 1}},       {R::LED_BLINK, {0, 1, 2, 3, 4}},
        {R::LED_COLOR, {0, 1, 2, 3}}, {R::ACC_CONTROL4, {0, 1, 2}}, {R::ACC_CONTROL1, {0, 1, 2}},
    };
    H5ToneDecodeData data;
    for (const Case& c : aCases) {
        data.SetData(4, c.nIndex, 0);
        // The last round goes one step past the sequence: for STUN, rounds 1 to 3 give 1, 2, 3 and
        // round 4 must be back at 0.
        for (std::size_t i = 1; i <= c.sequence.size(); ++i) {
            ASSERT_TRUE(data.StepValue(4, c.nIndex)) << c.nIndex;
            EXPECT_EQ(data.GetData(4, c.nIndex), i == c.sequence.size() ? 0 : c.sequence[i]) << c.nIndex << " " << i;
        }
    }
    // "Step" (2) and values beyond a limit step to 0.
    data.SetData(4, R::BEEP_MODE, 2);
    EXPECT_TRUE(data.StepValue(4, R::BEEP_MODE));
    EXPECT_EQ(data.GetData(4, R::BEEP_MODE), 0);
    data.SetData(4, R::EMG, 1);
    EXPECT_TRUE(data.StepValue(4, R::EMG));
    EXPECT_EQ(data.GetData(4, R::EMG), 0);
    // These indices have no step of their own; a refused step must also leave the value as it was.
    for (int nIndex : {int(R::TRANSPOND_KIND), int(R::TRANSPOND_ENCODE), int(R::ALERT_TONE), int(R::ACC_USED4),
                       int(R::ACC_STATE4), int(R::CODE_TEXT), int(R::TAG_TEXT), 33, -1}) {
        const int nBefore = data.GetData(4, nIndex);
        EXPECT_FALSE(data.StepValue(4, nIndex)) << nIndex;
        EXPECT_EQ(data.GetData(4, nIndex), nBefore) << nIndex;
    }
}
