#pragma once
// A small radio behind the adjustment commands, for the alignment tests. Its receiver reads
// an RSSI (A/D d1) that follows the tune level the PC set on the channel it is on, its noise
// detector (d2) whatever the test queues, and its PLL a VCO control voltage (d4) that follows
// the VCO level the PC set, with the lock indicator (d5) up only while that voltage lies
// inside the loop's window. It can go silent or garble its A/D replies after a number of
// reads, as a radio does that is switched off or disturbed in the middle of a measurement.
//
// The simulated radio calls it from its own thread with its lock held; the settings may be
// changed from the test at any time.
#include <cstdint>
#include <mutex>
#include <vector>

#include "HRadioSim.h"

class HRadioAdjModel {
public:
    using Byte = std::uint8_t;
    static constexpr int kLevels = 256;
    static constexpr Byte kLocked = 0xFF;  // d5 of a locked loop
    static constexpr Byte kUnlocked = 0x00;

    enum class Failure {
        None,
        Silent,    // nothing is answered any more, no command at all
        Garbled,   // A/D replies start with a wrong byte and carry noise
        CutShort,  // A/D replies stop after their first bytes
        Refused,   // the command named (any but the A/D request when none) gets a NAK
    };

    // One answered A/D read and the state it was taken in.
    struct Read {
        int nChannel;
        bool bTransmitting;
        Byte aTuneLevel[4];
        Byte aAd[6];
    };

    HRadioAdjModel();

    // The RSSI of a channel by tune level (index = level; levels past the end read 0).
    // A channel without a curve reads the fixed d1.
    void SetRssiCurve(int nChannel, const std::vector<Byte>& aByLevel);
    // A curve with the top value from nFirst to nLast that falls by nFall per level on
    // both sides (not below 0).
    static std::vector<Byte> PlateauCurve(int nFirst, int nLast, int nTop, int nFall);
    // Readings of one A/D index handed out one per request, before the curve or fixed value.
    void QueueAdValues(int nIndex, const std::vector<Byte>& aValues);
    void SetFixedAd(int nIndex, Byte nValue);

    // VCV = nOffset + level * nNumerator / nDenominator on that channel (1/1 and offset 0
    // unless set), limited to 0-255; the level is the RX VCO level (p2) while receiving and
    // the TX VCO level (p3) while transmitting. The loop locks while nLow <= VCV <= nHigh,
    // and only after nSettle reads since the VCO level, the channel or the transmit state
    // last changed.
    void SetVcoLine(int nChannel, int nOffset, int nNumerator = 1, int nDenominator = 1);
    void SetLockWindow(int nLow, int nHigh);
    void SetSettleReads(int nSettle);

    // After nReads answered A/D reads the radio fails as told (-1: it does not fail).
    void FailAfterReads(int nReads, Failure failure, int nCommand = -1);

    int AdReads() const;
    std::vector<Read> Reads() const;

    // For the simulated radio, after it applied a command to its state: the answer it is to
    // give (for an A/D request built here; for the others aReply holds the ACK). False: no
    // answer at all.
    bool Answer(Byte nCommand, const HRadioSim::AdjState& state, std::vector<Byte>& aReply);

private:
    int VcoLevel(const HRadioSim::AdjState& state) const;
    int Vcv(const HRadioSim::AdjState& state) const;
    void BuildAd(const HRadioSim::AdjState& state, Byte* aAd);

    mutable std::mutex m_mutex;
    std::vector<std::vector<Byte>> m_aCurves;      // by channel; empty = none
    std::vector<std::vector<Byte>> m_aQueues;      // by A/D index
    Byte m_aFixed[6] = {0x00, 0x80, 0x80, 0x00, 0x80, kLocked};
    struct Line {
        int nOffset = 0;
        int nNumerator = 1;
        int nDenominator = 1;
    };
    std::vector<Line> m_aVcoLines;                 // by channel
    int m_nLockLow = 0;
    int m_nLockHigh = 255;
    int m_nSettle = 0;
    int m_nFailAfter = -1;
    Failure m_failure = Failure::None;
    int m_nFailCommand = -1;

    int m_nSinceChange = 0;
    int m_nLastKey = -1;  // channel, transmit state and VCO level of the last read
    std::vector<Read> m_aReads;
};
