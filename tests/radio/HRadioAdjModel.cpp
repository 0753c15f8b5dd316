/*
 * Builds the A/D answers of a simulated radio from settings a test makes beforehand. Answer() is
 * the way in: it first decides whether the radio is already failing, then lets BuildAd() put the
 * six readings together from fixed values, curves, the VCO line and queues, and records the read.
 * The number of recorded reads is also what triggers the failure. The public methods that touch
 * the object's data take the mutex; the private helpers rely on Answer() holding it.
 */
#include "HRadioAdjModel.h"

#include <algorithm>

namespace {

constexpr int kAdIndexes = 6;
constexpr int kRssi = 1;
constexpr int kVcv = 4;
constexpr int kLock = 5;
constexpr HRadioAdjModel::Byte kReadAd = 0x31;

// Guards the indexes into the per-channel vectors, which the constructor sizes to 256 once.
bool ValidChannel(int nChannel) { return nChannel >= 0 && nChannel < 256; }

}  // namespace

HRadioAdjModel::HRadioAdjModel() : m_aCurves(256), m_aQueues(kAdIndexes), m_aVcoLines(256) {}

// Replaces the whole curve. An empty one brings the fixed d1 back, and a channel outside 0-255 is
// ignored.
void HRadioAdjModel::SetRssiCurve(int nChannel, const std::vector<Byte>& aByLevel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (ValidChannel(nChannel))
        m_aCurves[static_cast<size_t>(nChannel)] = aByLevel;
}

std::vector<HRadioAdjModel::Byte> HRadioAdjModel::PlateauCurve(int nFirst, int nLast, int nTop, int nFall)
{
    std::vector<Byte> aCurve(kLevels, 0);
    for (int nLevel = 0; nLevel < kLevels; ++nLevel) {
        // Distance to the nearer edge of the plateau, 0 inside it. With PlateauCurve(100, 120,
        // 200, 5) level 90 is 10 away and reads 150, level 125 reads 175, and level 60 would be
        // 200 - 200 = 0.
        const int nAway = nLevel < nFirst ? nFirst - nLevel : (nLevel > nLast ? nLevel - nLast : 0);
        aCurve[static_cast<size_t>(nLevel)] = static_cast<Byte>(std::clamp(nTop - nAway * nFall, 0, 255));
    }
    return aCurve;
}

void HRadioAdjModel::QueueAdValues(int nIndex, const std::vector<Byte>& aValues)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (nIndex >= 0 && nIndex < kAdIndexes)
        m_aQueues[static_cast<size_t>(nIndex)].insert(m_aQueues[static_cast<size_t>(nIndex)].end(), aValues.begin(),
                                                      aValues.end());
}

// Indexes 4 and 5 are overwritten by BuildAd(), and index 1 too on a channel with a curve, so a
// fixed value shows there only where nothing else supplies one.
void HRadioAdjModel::SetFixedAd(int nIndex, Byte nValue)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (nIndex >= 0 && nIndex < kAdIndexes)
        m_aFixed[nIndex] = nValue;
}

void HRadioAdjModel::SetVcoLine(int nChannel, int nOffset, int nNumerator, int nDenominator)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A denominator of zero or less becomes 1, so that Vcv() can divide without a check.
    if (ValidChannel(nChannel))
        m_aVcoLines[static_cast<size_t>(nChannel)] = {nOffset, nNumerator, nDenominator > 0 ? nDenominator : 1};
}

void HRadioAdjModel::SetLockWindow(int nLow, int nHigh)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nLockLow = nLow;
    m_nLockHigh = nHigh;
}

void HRadioAdjModel::SetSettleReads(int nSettle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nSettle = std::max(nSettle, 0);
}

// Counts from the construction of the model, not from this call: reads already answered are
// included, and 0 fails at once.
void HRadioAdjModel::FailAfterReads(int nReads, Failure failure, int nCommand)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nFailAfter = nReads;
    m_failure = failure;
    m_nFailCommand = nCommand;
}

int HRadioAdjModel::AdReads() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_aReads.size());
}

std::vector<HRadioAdjModel::Read> HRadioAdjModel::Reads() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_aReads;
}

int HRadioAdjModel::VcoLevel(const HRadioSim::AdjState& state) const
{
    return state.bTransmitting ? state.aTuneLevel[2] : state.aTuneLevel[1];
}

int HRadioAdjModel::Vcv(const HRadioSim::AdjState& state) const
{
    const Line line = ValidChannel(state.nChannel) ? m_aVcoLines[static_cast<size_t>(state.nChannel)] : Line();
    // Multiplies before the integer division to keep precision: offset 20, 3/2 and level 51 give
    // 20 + 153 / 2 = 96.
    return std::clamp(line.nOffset + VcoLevel(state) * line.nNumerator / line.nDenominator, 0, 255);
}

void HRadioAdjModel::BuildAd(const HRadioSim::AdjState& state, Byte* aAd)
{
    std::copy(m_aFixed, m_aFixed + kAdIndexes, aAd);
    if (ValidChannel(state.nChannel)) {
        const std::vector<Byte>& aCurve = m_aCurves[static_cast<size_t>(state.nChannel)];
        const size_t nLevel = state.aTuneLevel[0];
        if (!aCurve.empty())
            aAd[kRssi] = nLevel < aCurve.size() ? aCurve[nLevel] : 0;
    }

    // Packs channel, transmit state and level into one number: channel 5, transmitting, level 64
    // gives 2560 + 256 + 64 = 2880. The result is not negative, so the initial -1 makes the first
    // read count as a change.
    const int nKey = (state.nChannel & 0xFF) << 9 | (state.bTransmitting ? 1 << 8 : 0) | VcoLevel(state);
    if (nKey != m_nLastKey) {
        m_nLastKey = nKey;
        m_nSinceChange = 0;
    }
    const int nVcv = Vcv(state);
    aAd[kVcv] = static_cast<Byte>(nVcv);
    const bool bInWindow = nVcv >= m_nLockLow && nVcv <= m_nLockHigh;
    // Tested before the count goes up: with a settle of 2 the first two reads after a change are
    // unlocked and the third can lock.
    aAd[kLock] = bInWindow && m_nSinceChange >= m_nSettle ? kLocked : kUnlocked;
    ++m_nSinceChange;

    // Queues come last so that a queued value overrides even the VCV and the lock computed above.
    // One read takes one value from each queue that has some.
    for (int i = 0; i < kAdIndexes; ++i) {
        std::vector<Byte>& aQueue = m_aQueues[static_cast<size_t>(i)];
        if (!aQueue.empty()) {
            aAd[i] = aQueue.front();
            aQueue.erase(aQueue.begin());
        }
    }
}

bool HRadioAdjModel::Answer(Byte nCommand, const HRadioSim::AdjState& state, std::vector<Byte>& aReply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // With a limit of 3, three reads are answered in full and the fourth fails. Garbled and cut
    // replies are not recorded, so the count stays at the limit and the failure lasts.
    const bool bFailing = m_nFailAfter >= 0 && static_cast<int>(m_aReads.size()) >= m_nFailAfter;
    if (bFailing && m_failure == Failure::Silent)
        return false;
    if (nCommand != kReadAd) {
        if (bFailing && m_failure == Failure::Refused && (m_nFailCommand < 0 || m_nFailCommand == nCommand))
            aReply = {HRadioSim::kNak};
        return true;
    }

    // Count byte and sum are right for this frame, so a receiver can tell it from a good one by
    // the first byte, 0x13 in place of 0x31.
    if (bFailing && m_failure == Failure::Garbled) {
        aReply = {0x13, 0x07, 0x5A, 0xA5, 0x5A, 0xA5, 0x5A, 0xA5};
        aReply.push_back(HRadioSim::Sum(aReply.data(), aReply.size()));
        return true;
    }
    Read read{state.nChannel, state.bTransmitting, {}, {}};
    std::copy(state.aTuneLevel, state.aTuneLevel + 4, read.aTuneLevel);
    BuildAd(state, read.aAd);
    aReply = {kReadAd, 0x07};
    aReply.insert(aReply.end(), read.aAd, read.aAd + kAdIndexes);
    aReply.push_back(HRadioSim::Sum(aReply.data(), aReply.size()));
    // BuildAd() has already run, so a cut reply still uses up queued values and a settle read.
    if (bFailing && m_failure == Failure::CutShort) {
        aReply.resize(4);
        return true;
    }
    m_aReads.push_back(read);
    return true;
}
