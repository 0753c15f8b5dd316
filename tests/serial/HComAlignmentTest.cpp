// The adjustment-mode commands against the simulated radio: every frame on the wire, the
// tries of an unacknowledged command, the A/D reply and the PLL check, and a radio that does
// not answer or answers wrongly.
#include <functional>

#include "HAlignTestSupport.h"

namespace {

using namespace HAlignFrames;
using Fault = HRadioSim::Fault;
using FaultKind = HRadioSim::FaultKind;

// Adds nothing of its own; m_com, m_radio, m_pModel and Wire() come from HAlignTest.
class HComAlignmentTest : public HAlignTest {};

TEST_F(HComAlignmentTest, EveryCommandPutsItsFrameOnTheWireAndTheRadioFollows)
{
    struct Case {
        const char* pszName;
        std::function<BOOL(HComAlignment&)> fnSend;
        Bytes aFrame;
    };
    // The length byte counts what follows it, the sum included, and the sum is the low byte of all
    // before it: 0x30 + 0x03 + 0x00 + 0x05 = 0x38. Switch arguments are normalised: 5 goes out as
    // 0x01 and 7 as 0x03. The order matters, because the radio's state is checked only after the
    // last case.
    const Case cases[] = {
        {"ChangeChannel", [](HComAlignment& c) { return c.ChangeChannel(0, 5); }, {0x30, 0x03, 0x00, 0x05, 0x38}},
        {"ChangeTuneLevel", [](HComAlignment& c) { return c.ChangeTuneLevel(9, 8, 7, 6); },
         {0x32, 0x05, 9, 8, 7, 6, 0x55}},
        {"ChangeTuneValue", [](HComAlignment& c) { return c.ChangeTuneValue(0x11, 0x22, 0x33); },
         {0x33, 0x04, 0x11, 0x22, 0x33, 0x9D}},
        {"StartModulation", [](HComAlignment& c) { return c.StartModulation(0x1234); }, {0x36, 0x03, 0x12, 0x34, 0x7F}},
        {"SwitchModulation on", [](HComAlignment& c) { return c.SwitchModulation(5); }, {0x37, 0x02, 0x01, 0x3A}},
        {"ChangeAfSwitch on", [](HComAlignment& c) { return c.ChangeAfSwitch(7); }, {0x39, 0x02, 0x03, 0x3E}},
        {"ChangeFreqDa", [](HComAlignment& c) { return c.ChangeFreqDa(1, 2, 3); }, {0x3B, 0x04, 1, 2, 3, 0x45}},
        {"RequestTx", [](HComAlignment& c) { return c.RequestTx(); }, {0x34, 0x01, 0x35}},
        {"SwitchModulation off", [](HComAlignment& c) { return c.SwitchModulation(FALSE); }, {0x37, 0x02, 0x00, 0x39}},
        {"ChangeAfSwitch off", [](HComAlignment& c) { return c.ChangeAfSwitch(FALSE); }, {0x39, 0x02, 0x00, 0x3B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_radio.ClearRecord();
        EXPECT_TRUE(c.fnSend(m_com));
        // Exactly one frame: the first try was acknowledged, so nothing was repeated.
        EXPECT_EQ(Wire(), std::vector<Bytes>{c.aFrame});
    }
    // The two off cases ran last, so modulation and nAfSwitch read as off here, while the radio
    // still transmits until RequestRx below.
    HRadioSim::AdjState state = m_radio.GetAdjState();
    EXPECT_EQ(state.nChannel, 5);
    EXPECT_EQ(Bytes(state.aTuneLevel, state.aTuneLevel + 4), (Bytes{9, 8, 7, 6}));
    EXPECT_EQ(Bytes(state.aTuneValue, state.aTuneValue + 3), (Bytes{0x11, 0x22, 0x33}));
    EXPECT_EQ(Bytes(state.aFreqDa, state.aFreqDa + 3), (Bytes{1, 2, 3}));
    EXPECT_EQ(state.nModulation, 0x1234);
    EXPECT_FALSE(state.bModulationOn);
    EXPECT_EQ(state.nAfSwitch, 0);
    EXPECT_TRUE(state.bTransmitting);

    m_radio.ClearRecord();
    EXPECT_TRUE(m_com.RequestRx());
    EXPECT_EQ(Wire(), std::vector<Bytes>{Bytes({0x35, 0x01, 0x36})});
    EXPECT_FALSE(m_radio.GetAdjState().bTransmitting);
}

TEST_F(HComAlignmentTest, AdReadGivesTheRequestedValueAndThePllCheckItsLockWindow)
{
    // Entries 0 to 3 are read one by one; entry 4 is the value CheckPllLock returns, and entry 5
    // the indicator it judges by.
    const BYTE aFixed[6] = {10, 11, 12, 13, 0x9A, 0};
    for (int i = 0; i < 6; ++i)
        m_pModel->SetFixedAd(i, aFixed[i]);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        int nValue = -1;
        EXPECT_TRUE(m_com.ReadAdValue(i, &nValue));
        EXPECT_EQ(nValue, aFixed[i]);
    }
    // The request does not name an entry: all four frames are the same, and the index only selects
    // a value from the reply.
    EXPECT_EQ(Wire(), std::vector<Bytes>(4, Bytes{0x31, 0x01, 0x32}));

    // The lock indicator of the model: in the window 0xFF, outside 0x00. Below the model,
    // the radio's own fixed replies give the exact edge of the indicator.
    ASSERT_TRUE(m_com.ChangeChannel(0, 0));
    m_pModel->SetVcoLine(0, 0x9A, 0, 1);
    // 0x9A is 154: inside 0 to 255, so the value comes back, but outside 0 to 100, so the second
    // check gives -1.
    m_pModel->SetLockWindow(0, 255);
    EXPECT_EQ(m_com.CheckPllLock(), 0x9A);
    m_pModel->SetLockWindow(0, 100);
    EXPECT_EQ(m_com.CheckPllLock(), -1);

    m_radio.SetAdjModel(nullptr);
    struct Edge {
        BYTE nUnlock;
        int nExpected;
    };
    // The indicator counts as locked from 200 upwards: 199 gives -1, 200 gives the value of entry
    // 4.
    for (const Edge& e : {Edge{199, -1}, Edge{200, 0x9A}, Edge{255, 0x9A}}) {
        SCOPED_TRACE(e.nUnlock);
        const BYTE aAd[6] = {0, 0, 0, 0, 0x9A, e.nUnlock};
        m_radio.SetAdValues(aAd);
        EXPECT_EQ(m_com.CheckPllLock(), e.nExpected);
    }
}

TEST_F(HComAlignmentTest, AnAdReadWithoutAProperReplyIsAFailureNotAReadingOfZero)
{
    m_pModel->SetFixedAd(1, 77);
    struct Case {
        const char* pszName;
        HRadioAdjModel::Failure failure;
    };
    const Case cases[] = {
        {"silent", HRadioAdjModel::Failure::Silent},
        {"garbled", HRadioAdjModel::Failure::Garbled},
        {"cut short", HRadioAdjModel::Failure::CutShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_pModel->FailAfterReads(0, c.failure);
        // The pointer form returns FALSE and leaves nValue as it was. The form without a pointer
        // returns 0, just as for a true reading of 0, so a caller that must tell them apart needs
        // the pointer.
        int nValue = -1;
        EXPECT_FALSE(m_com.ReadAdValue(1, &nValue));
        EXPECT_EQ(nValue, -1);
        EXPECT_EQ(m_com.ReadAdValue(1), 0);
        EXPECT_EQ(m_com.CheckPllLock(), -1);
        // The failure lasts until it is lifted here. Reading 77 straight afterwards shows that
        // remains of a bad reply do not spoil the next read.
        m_pModel->FailAfterReads(-1, HRadioAdjModel::Failure::None);
        EXPECT_EQ(m_com.ReadAdValue(1), 77);
    }

    // A reply for another command, twice: the first byte is never found.
    m_radio.AddFault({FaultKind::WrongCommand, 0x31, -1, -1, 0, {}});
    EXPECT_EQ(m_com.ReadAdValue(1), 0);
}

TEST_F(HComAlignmentTest, AnUnacknowledgedCommandGoesOutSixTimes)
{
    const HTimingScale shorter(0.05);
    struct Case {
        const char* pszName;
        FaultKind kind;
        std::function<BOOL(HComAlignment&)> fnSend;
    };
    const Case cases[] = {
        {"refused channel", FaultKind::Refuse, [](HComAlignment& c) { return c.ChangeChannel(0, 1); }},
        {"refused tune value", FaultKind::Refuse, [](HComAlignment& c) { return c.ChangeTuneValue(1, 2, 3); }},
        {"refused tune level", FaultKind::Refuse, [](HComAlignment& c) { return c.ChangeTuneLevel(1, 2, 3, 4); }},
        {"unanswered receive", FaultKind::NoReply, [](HComAlignment& c) { return c.RequestRx(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_radio.ClearRecord();
        m_radio.ClearFaults();
        // With -1 for the command, the same fault strikes whatever the case sends, and at every
        // try. It is added after ClearFaults, which would otherwise remove it.
        m_radio.AddFault({c.kind, -1, -1, -1, 0, {}});
        EXPECT_FALSE(c.fnSend(m_com));
        const std::vector<Bytes> wire = Wire();
        // An ASSERT, because front() below needs a vector that is not empty. Six equal frames are
        // the first try and five unchanged repeats.
        ASSERT_EQ(wire.size(), 6u);
        EXPECT_EQ(std::count(wire.begin(), wire.end(), wire.front()), 6);
    }
}

TEST_F(HComAlignmentTest, AnAckBehindOneStrayByteCounts)
{
    // 0x15 then 0x06: the second of the two reads brings the ACK.
    m_radio.AddFault({FaultKind::Prefix, 0x33, -1, 1, 0, {HRadioSim::kNak}});
    EXPECT_TRUE(m_com.ChangeTuneValue(1, 2, 3));
    EXPECT_EQ(Wire().size(), 1u);
}

TEST_F(HComAlignmentTest, AnAckInTheSecondReceiveEndsATuneLevelButNotATransmitRequest)
{
    // Two stray bytes use up the first receive; the ACK comes in the second one.
    const Bytes aStray = {HRadioSim::kNak, HRadioSim::kNak};
    m_radio.AddFault({FaultKind::Prefix, 0x32, -1, -1, 0, aStray});
    m_radio.AddFault({FaultKind::Prefix, 0x34, -1, -1, 0, aStray});

    EXPECT_TRUE(m_com.ChangeTuneLevel(1, 2, 3, 4));
    EXPECT_EQ(Wire().size(), 1u);

    m_radio.ClearRecord();
    // The late ACK ended the tune level after one frame. RequestTx returns TRUE as well, but a
    // late ACK does not cut its repeats short, so all six frames go out.
    EXPECT_TRUE(m_com.RequestTx());
    EXPECT_EQ(Wire(), std::vector<Bytes>(6, Bytes{0x34, 0x01, 0x35}));
}

TEST_F(HComAlignmentTest, FramesTooShortOrAPortThatIsGoneAreFailures)
{
    BYTE aTwo[2] = {0x35, 0x01};
    // The shortest frame has three bytes, command, length and sum, such as 0x34 0x01 0x35. Two
    // bytes leave no place for the sum, so nothing is sent and the caller's last byte must stay
    // unchanged.
    EXPECT_FALSE(m_com.SendData(aTwo, 2));
    EXPECT_EQ(aTwo[1], 0x01);
    EXPECT_TRUE(Wire().empty());

    m_radio.Vanish();
    EXPECT_FALSE(m_com.ChangeChannel(0, 1));
    EXPECT_FALSE(m_com.RequestRx());
    // The same -1 as for an unlocked PLL, so this result alone does not tell a lost line from a
    // missing lock.
    EXPECT_EQ(m_com.CheckPllLock(), -1);
    int nValue = -1;
    EXPECT_FALSE(m_com.ReadAdValue(1, &nValue));
}

}  // namespace
