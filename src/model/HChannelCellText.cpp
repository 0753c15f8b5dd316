/*
 * Turns the stored items of a channel into the texts and flags of the grid's columns. Getters that
 * start from an item value read it through Item, which checks the channel index, and then look it
 * up in a text table or format it. No channel value is kept here, so a change in the store shows
 * on the next call. The scan and vote columns also depend on global firmware, radio type and group
 * flags, through IsVoteAllowed.
 */
#include "HChannelCellText.h"

#include <iterator>

#include "HChannels.h"
#include "HGlobals.h"
#include "HToneTables.h"

QString HTextTable::Text(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return QString();
    return QString::fromLatin1(m_ppTexts[nIndex]);
}

int HTextTable::Find(const QString& strText) const
{
    // The match is exact, including case and blanks, and the first one wins: "-" in VOTE_MODE
    // gives 0, never 1.
    for (int i = 0; i < m_nCount; ++i)
        if (strText == QLatin1String(m_ppTexts[i]))
            return i;
    return -1;
}

namespace HGridTables {
namespace {
const char* const kBandwidth[] = {"N", "W5", "W4"};
const char* const kPowerHigh[] = {"H", "L"};
const char* const kPowerLow[] = {"LH", "LM", "EL"};
const char* const kTonePrefix[] = {"-----", "C-", "D-"};
const char* const kSignallingType[] = {"------", "Option", "Signal", "Page"};
const char* const kLockOut[] = {"--", "BC", "BT"};
const char* const kEncryption[] = {"OFF", "Key ON", "Power On", "All On"};
const char* const kSquelch[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
const char* const kCheck[] = {"-", "v"};
// Indexed by 2 * vote B + vote A. Vote A alone gives 1, which reads the same as no vote.
const char* const kVoteMode[] = {"-", "-", "D", "U"};
const char* const kScanMode[] = {"-", "D", "U", "B"};

// The length is deduced from the array, so a table's count cannot differ from its list. HTextTable
// keeps just the pointer, which stays valid because the arrays live as long as the program.
template <std::size_t N>
constexpr HTextTable Table(const char* const (&texts)[N])
{
    return HTextTable(texts, static_cast<int>(N));
}
}  // namespace

const HTextTable BANDWIDTH = Table(kBandwidth);
const HTextTable POWER_HIGH = Table(kPowerHigh);
const HTextTable POWER_LOW = Table(kPowerLow);
const HTextTable TONE_PREFIX = Table(kTonePrefix);
const HTextTable SIGNALLING_TYPE = Table(kSignallingType);
const HTextTable LOCK_OUT = Table(kLockOut);
const HTextTable ENCRYPTION = Table(kEncryption);
const HTextTable SQUELCH = Table(kSquelch);
const HTextTable CHECK = Table(kCheck);
const HTextTable VOTE_MODE = Table(kVoteMode);
const HTextTable SCAN_MODE = Table(kScanMode);

}  // namespace HGridTables

BOOL IsVoteAllowed(int nGroup)
{
    // Must come before the flag array is indexed.
    if (nGroup < 0 || nGroup >= GROUP_VOTE_FLAGS)
        return FALSE;
    // Strictly greater: version 146 is refused and 147 passes, if the other two conditions hold.
    return (g_nFirmwareVersion > 146 && g_nMarketType == 8 && g_aGroupVoteFlag[nGroup] == 1) ? TRUE : FALSE;
}

// The store is held by reference and must outlive this object.
HChannelCellText::HChannelCellText(const HChannels& channels, int nGroup, const QString& strDecimal)
    : m_channels(channels), m_nGroup(nGroup), m_strDecimal(strDecimal)
{
}

int HChannelCellText::Item(int nChannel, int nItem) const
{
    // A channel outside the range reads as 0, so its columns show the entry for value 0, such as
    // "N" for the bandwidth, not an empty text.
    if (nChannel < 0 || nChannel >= HChannels::CHANNEL_MAX)
        return 0;
    return m_channels.GetChannelData(nChannel, nItem);
}

QString HChannelCellText::FrequencyText(int nHz, const QString& strDecimal)
{
    // Padded to nine characters so that the points line up: 29700000 Hz gives " 29.70000".
    // QString::asprintf writes a point in every locale, so the replacement below always finds it.
    QString text = QString::asprintf("%9.5f", nHz / 1000000.0);
    text.replace(QLatin1Char('.'), strDecimal);
    return text;
}

QString HChannelCellText::ScanModeText(int nScanValue) { return HGridTables::SCAN_MODE.Text(nScanValue); }

QString HChannelCellText::ToneText(int nKind, int nCode, const QString& strDcsSuffix) const
{
    // CTCSS codes are tenths of a hertz: 885 gives "C- 88.5". DCS codes are plain numbers shown in
    // octal: 19 gives "D-023" plus the suffix. Any other kind gives an empty text.
    switch (nKind) {
    case TONE_NONE: return HGridTables::TONE_PREFIX.Text(TONE_NONE);
    case TONE_CTCSS: return HGridTables::TONE_PREFIX.Text(TONE_CTCSS) + QString::asprintf("%5.1f", nCode / 10.0);
    case TONE_DCS:
        return HGridTables::TONE_PREFIX.Text(TONE_DCS) + QString::asprintf("%03o", static_cast<unsigned>(nCode)) +
               strDcsSuffix;
    default: return QString();
    }
}

QString HChannelCellText::GetChnText(int nChannel) const
{
    // Channel numbers count from 0 in the store and from 1 on the screen.
    return QString::asprintf("%3d", m_channels.GetChannelNumber(nChannel) + 1);
}

BOOL HChannelCellText::IsPri(int nChannel) const
{
    if (m_nGroup < 0 || m_nGroup >= GROUP_VOTE_FLAGS)
        return FALSE;
    // A negative priority channel matches nothing, not even a negative nChannel.
    const int nPriority = m_channels.GetPriorityChannel(m_nGroup);
    return (nPriority >= 0 && nPriority == nChannel) ? TRUE : FALSE;
}

QString HChannelCellText::GetWNText(int nChannel) const
{
    return HGridTables::BANDWIDTH.Text(Item(nChannel, CH_BANDWIDTH));
}

QString HChannelCellText::GetTagText(int nChannel) const
{
    return m_channels.GetChannelText(nChannel, CH_TAG);
}

QString HChannelCellText::GetReceiveText(int nChannel) const
{
    return FrequencyText(Item(nChannel, CH_RX_FREQUENCY), m_strDecimal);
}

QString HChannelCellText::GetTransmitText(int nChannel) const
{
    // The placeholder is nine characters wide, like a frequency.
    if (IsSet(nChannel, CH_TX_OFF))
        return QStringLiteral("---.-----");
    return FrequencyText(Item(nChannel, CH_TX_FREQUENCY), m_strDecimal);
}

QString HChannelCellText::GetDecText(int nChannel) const
{
    // Normal is the starting value and inverted is tested before both, so " I" wins when both
    // flags are set. ToneText uses the suffix for DCS only.
    QString suffix = QStringLiteral(" N");
    if (IsSet(nChannel, CH_DEC_DCS_INV))
        suffix = QStringLiteral(" I");
    else if (IsSet(nChannel, CH_DEC_DCS_BOTH))
        suffix = QStringLiteral(" B");
    return ToneText(Item(nChannel, CH_DEC_KIND), Item(nChannel, CH_DEC_CODE), suffix);
}

QString HChannelCellText::GetEncText(int nChannel) const
{
    const QString suffix = IsSet(nChannel, CH_ENC_DCS_INV) ? QStringLiteral(" I") : QStringLiteral(" N");
    return ToneText(Item(nChannel, CH_ENC_KIND), Item(nChannel, CH_ENC_CODE), suffix);
}

QString HChannelCellText::GetTableText(int nChannel) const
{
    const int nKind = Item(nChannel, CH_TABLE_KIND);
    const int nIndex = Item(nChannel, CH_TABLE_NUMBER);
    // Table numbers count from 1 and 0 means none, so the lookups below subtract 1: number 1 reads
    // entry 0. A negative answer from them gives an empty text.
    if (nKind == TONE_NONE || nIndex == 0)
        return HGridTables::TONE_PREFIX.Text(TONE_NONE);
    if (nKind == TONE_CTCSS) {
        const int nTone = HToneTables::GetCtcssTone(nIndex - 1);
        return nTone < 0 ? QString() : HGridTables::TONE_PREFIX.Text(TONE_CTCSS) + QString::asprintf("%5.1f", nTone / 10.0);
    }
    if (nKind == TONE_DCS) {
        const int nCode = HToneTables::GetDcsCode(nIndex - 1);
        return nCode < 0 ? QString()
                         : HGridTables::TONE_PREFIX.Text(TONE_DCS) + QString::asprintf("%03o", static_cast<unsigned>(nCode));
    }
    return QString();
}

QString HChannelCellText::GetPowerHText(int nChannel) const
{
    return HGridTables::POWER_HIGH.Text(Item(nChannel, CH_POWER_HIGH));
}

QString HChannelCellText::GetPowerLText(int nChannel) const
{
    return HGridTables::POWER_LOW.Text(Item(nChannel, CH_POWER_LOW));
}

int HChannelCellText::GetScanValue(int nChannel) const
{
    // IsSet gives exactly 0 or 1, so the sum stays within 0-3, the size of SCAN_MODE. In a vote
    // group, scan set and scan B clear gives 2, shown as "U"; elsewhere the result is just 0 or 1.
    const int nScan = IsSet(nChannel, CH_SCAN);
    if (IsVoteAllowed(m_nGroup))
        return 2 * nScan + IsSet(nChannel, CH_SCAN_B);
    return nScan;
}

QString HChannelCellText::GetVoteText(int nChannel) const
{
    // Vote B set and vote A clear gives 2, shown as "D". The index falls back to 0 when the group
    // has no vote or when neither scan item is set.
    int nIndex = 2 * Item(nChannel, CH_VOTE_B) + Item(nChannel, CH_VOTE_A);
    if (!IsVoteAllowed(m_nGroup) || (!IsSet(nChannel, CH_SCAN) && !IsSet(nChannel, CH_SCAN_B)))
        nIndex = 0;
    return HGridTables::VOTE_MODE.Text(nIndex);
}

BOOL HChannelCellText::IsTot(int nChannel) const { return IsSet(nChannel, CH_TOT); }

QString HChannelCellText::GetSqlText(int nChannel) const
{
    // Written as a number without the SQUELCH table; the two agree for 0 to 12.
    return QString::number(Item(nChannel, CH_SQUELCH));
}

BOOL HChannelCellText::IsAni(int nChannel) const { return IsSet(nChannel, CH_ANI); }

QString HChannelCellText::GetEncrText(int nChannel) const
{
    return HGridTables::ENCRYPTION.Text(Item(nChannel, CH_ENCRYPTION));
}

QString HChannelCellText::GetLockOutText(int nChannel) const
{
    return HGridTables::LOCK_OUT.Text(Item(nChannel, CH_BUSY_LOCKOUT));
}

QString HChannelCellText::GetSigTypeText(int nChannel) const
{
    return HGridTables::SIGNALLING_TYPE.Text(Item(nChannel, CH_SIG_TYPE));
}

QString HChannelCellText::GetSigNoText(int nChannel) const
{
    // A number other than 0 always wins. With 0, type 1 ("Option") shows "On" if the common option
    // value is at least 6; with 5 it shows "-", as the other types do.
    const int nNumber = Item(nChannel, CH_SIG_NUMBER);
    if (nNumber != 0)
        return QString::number(nNumber);
    if (Item(nChannel, CH_SIG_TYPE) == 1 && m_channels.GetCommonData(HChannels::COMMON_OPTION_B) >= 6)
        return QStringLiteral("On");
    return QStringLiteral("-");
}

// In these flag columns any value other than 0 counts as set.
BOOL HChannelCellText::IsShiftTx(int nChannel) const { return IsSet(nChannel, CH_SHIFT_TX); }
BOOL HChannelCellText::IsShiftRx(int nChannel) const { return IsSet(nChannel, CH_SHIFT_RX); }
BOOL HChannelCellText::IsShiftOpt(int nChannel) const { return IsSet(nChannel, CH_SHIFT_OPT); }
BOOL HChannelCellText::IsArts(int nChannel) const { return IsSet(nChannel, CH_ARTS); }
BOOL HChannelCellText::IsFlatAf(int nChannel) const { return IsSet(nChannel, CH_FLAT_AF); }
BOOL HChannelCellText::IsExtMic(int nChannel) const { return IsSet(nChannel, CH_EXT_MIC); }
BOOL HChannelCellText::IsAniMonitor(int nChannel) const { return IsSet(nChannel, CH_ANI_MONITOR); }
