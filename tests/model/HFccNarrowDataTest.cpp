/*
 * Pins down the narrowband rules as tables of inputs and expected answers: the phase for a year,
 * the frequency ranges covered and the hidden mode that turns the rule off. The last test moves a
 * record through Load, SetData and Save on a raw image. The rule tests share the global
 * g_nHiddenMode, so each change to it is undone by scope.
 */
#include <vector>

#include <gtest/gtest.h>

#include "HFccNarrowData.h"
#include "HGlobals.h"
#include "HRecordTestImage.h"

using namespace HRecordTestImage;

namespace {

// Restores the hidden mode a test changes.
class HiddenModeScope {
public:
    // The initialiser saves the old mode before the body overwrites it; the destructor puts it
    // back at the end of each loop pass.
    explicit HiddenModeScope(int nMode) : m_nKept(g_nHiddenMode) { g_nHiddenMode = nMode; }
    ~HiddenModeScope() { g_nHiddenMode = m_nKept; }

private:
    int m_nKept;
};

} // namespace

TEST(FccNarrow, PhaseByYear)
{
    struct Case {
        int nYear, nPhase;
    };
    // The pairs 2010/2011 and 2012/2013 sit on either side of each phase change.
    const Case cases[] = {{1999, 0}, {2010, 0}, {2011, 1}, {2012, 1}, {2013, 2}, {2040, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(GetNarrowbandPhaseForYear(c.nYear), c.nPhase) << c.nYear;
}

TEST(FccNarrow, NarrowbandFrequenciesIncludeTheirLimits)
{
    struct Case {
        int nHz;
        bool bNarrow;
    };
    // Both limits of a range belong to it, so 174000000 passes and 174000001 does not.
    const Case cases[] = {
        {150000000, true}, {174000000, true}, {149999999, false}, {174000001, false},
        {421000000, true}, {470000000, true}, {420999999, false}, {470000001, false},
        {155000000, true}, {300000000, false}, {0, false}, {-155000000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNarrowbandFrequency(c.nHz) != FALSE, c.bNarrow) << c.nHz;
}

TEST(FccNarrow, RuleIsOffOnlyInHiddenMode)
{
    const struct {
        int nMode;
        bool bOn;
    } cases[] = {{0, true}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        HiddenModeScope scope(c.nMode);
        EXPECT_EQ(IsNarrowbandRuleOn() != FALSE, c.bOn) << c.nMode;
        HFccNarrowData d;
        d.SetData(HFccNarrowData::NARROW_WORD, HFccNarrowData::NARROW_MARK);  // the word does not matter
        EXPECT_EQ(d.IsRuleOn() != FALSE, c.bOn) << c.nMode;
    }
}

TEST(FccNarrow, RecordHoldsTheWordAt504)
{
    Image image = Filled(0xFF);
    Put16(image, 504, 0x2013);
    HFccNarrowData d;
    EXPECT_EQ(d.GetData(HFccNarrowData::NARROW_WORD), 0);
    d.Load(image.data());
    EXPECT_EQ(d.GetData(HFccNarrowData::NARROW_WORD), 0x2013);
    EXPECT_EQ(d.GetData(1), -1);

    d.SetData(HFccNarrowData::NARROW_WORD, 0xBEEF);
    // Built from the loaded image, so a Save that changes anything besides the word at 504 fails.
    Image expected = image;
    Put16(expected, 504, 0xBEEF);
    d.Save(image.data());
    EXPECT_EQ(Differences(image, expected), std::vector<int>{});

    const Image noisy = Noisy(41);
    Image copy = noisy;
    HFccNarrowData n;
    n.Load(copy.data());
    n.Save(copy.data());
    EXPECT_EQ(Differences(copy, noisy), std::vector<int>{});
}
