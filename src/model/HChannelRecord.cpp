/*
 * Translates one channel between its packed image fields and the values an editor works with, both
 * held side by side in the same value array. Load reads the stored rows and lets CalcDerived work
 * out frequencies, tone kinds, signalling numbers and control word parts; grid clicks and typed
 * texts then change mostly those derived values. Save goes the other way: it recalculates the
 * tuning and tone timer values and has SplitDerived fold the derived values back into stored form
 * before writing. The owning channel table supplies the common, hardware and tuning data; without
 * an owner the common and hardware values read as 0 and the tuning values are left alone.
 */
#include "HChannelRecord.h"

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "HBandTables.h"
#include "HChannelAccessor.h"
#include "HChannels.h"
#include "HFieldAccessor.h"
#include "HFccNarrowData.h"
#include "HFieldCodec.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HHardwareData.h"
#include "HMarketingData.h"
#include "HTuningTable.h"

namespace {

constexpr int SM = FIELD_XFORM_VARIANT5;  // sign-magnitude

// Rows 0-54: the 42-byte record; 55 the tag; 56-58 the bit arrays (stored inverted); 59-60 the
// byte record of even channels (the byte after the slot); 61-62 the word record; 63-64 the byte
// record of odd channels (the byte before the slot).
const HFieldDesc kChannelTable[HChannelRecord::TABLE_ROWS] = {
    {FIELD_BITS, 0, 7, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 0 DTMF ANI monitor
    {FIELD_BITS, 0, 6, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 1 transmit off
    {FIELD_BITS, 1, 4, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 2 auto vote A
    {FIELD_BITS, 0, 4, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 3 high power level
    {FIELD_BITS, 0, 2, 2, 1, "", 0, 0, 1, 0, 0, 0},      // 4 bandwidth
    {FIELD_BITS, 0, 0, 2, 1, "", 0, 0, 1, 0, 0, 0},      // 5 low power level
    {FIELD_BITS, 1, 7, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 6 clock shift Opt
    {FIELD_BITS, 1, 6, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 7 clock shift TX
    {FIELD_BITS, 1, 5, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 8 clock shift RX
    {FIELD_BITS, 1, 3, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 9 ARTS
    {FIELD_BITS, 1, 2, 1, 1, "", 0, 0, 1, 0, 0, 0},      // 10 time-out timer
    {FIELD_BITS, 1, 0, 2, 0, "", 0, 0, 1, 0, 0, 0},      // 11 busy lock-out
    {FIELD_BITS, 2, 6, 2, 0, "", 0, 0, 1, 0, 0, 0},      // 12 receive step code
    {FIELD_BITS, 2, 4, 2, 0, "", 0, 0, 1, 0, 0, 0},      // 13 transmit step code
    {FIELD_BITS, 2, 0, 4, 0, "", 0, 0, 1, 0, 0, 0},      // 14 channel field
    {FIELD_BITS, 3, 3, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 15 flat AF
    {FIELD_BITS, 3, 2, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 16 external microphone
    {FIELD_BITS, 3, 1, 1, 1, "", 0, 0, 1, 0, 0, 0},      // 17 encode tone on
    {FIELD_BITS, 3, 0, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 18 decode tone on
    {FIELD_BITS, 4, 7, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 19 DTMF ANI
    {FIELD_BITS, 4, 5, 2, 0, "", 0, 0, 1, 0, 0, 0},      // 20 signalling type
    {FIELD_BITS, 4, 0, 4, 0, "", 0, 0, 1, 0, 0, 0},      // 21 signalling code
    {FIELD_BITS, 5, 7, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 22 encode tone is DCS
    {FIELD_BITS, 5, 5, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 23 encode DCS inverted
    {FIELD_BITS, 5, 0, 12, 0, "", 0, 0, 1, 0, 0, 0},     // 24 encode tone code
    {FIELD_BITS, 7, 7, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 25 decode tone is DCS
    {FIELD_BITS, 7, 6, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 26 decode DCS both polarities
    {FIELD_BITS, 7, 5, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 27 decode DCS inverted
    {FIELD_BITS, 7, 0, 12, 0, "", 0, 0, 1, 0, 0, 0},     // 28 decode tone code
    {FIELD_BITS, 9, 5, 3, 0, "", 0, 0, 1, 0, 0, 0},      // 29 receive synthesizer field
    {FIELD_BITS, 9, 0, 13, 0, "", 0, 0, 1, 0, 0, 0},     // 30 receive divider, coarse
    {FIELD_BITS, 11, 2, 6, 0, "", 0, 0, 1, 0, 0, 0},     // 31 receive divider, fine
    {FIELD_BITS, 11, 0, 2, 0, "", 0, 0, 1, 0, 0, 0},     // 32 receive synthesizer field
    {FIELD_BITS, 12, 0, 16, 0, "", 0, 0, 1, 0, 0, 0},    // 33 receive control word
    {FIELD_BITS, 14, 0, 8, 0, "", 0, 0, 1, 0, SM, 0},    // 34 receive tuning value
    {FIELD_BITS, 15, 0, 16, 0, "", 0, 0, 1, 0, 0, 0},    // 35 receive synthesizer word
    {FIELD_BITS, 17, 5, 3, 0, "", 0, 0, 1, 0, 0, 0},     // 36 transmit synthesizer field
    {FIELD_BITS, 17, 0, 13, 0, "", 0, 0, 1, 0, 0, 0},    // 37 transmit divider, coarse
    {FIELD_BITS, 19, 2, 6, 0, "", 0, 0, 1, 0, 0, 0},     // 38 transmit divider, fine
    {FIELD_BITS, 19, 0, 2, 0, "", 0, 0, 1, 0, 0, 0},     // 39 transmit synthesizer field
    {FIELD_BITS, 20, 0, 16, 0, "", 0, 0, 1, 0, 0, 0},    // 40 transmit control word
    {FIELD_BITS, 22, 0, 8, 0, "", 0, 0, 1, 0, SM, 0},    // 41 transmit tuning value
    {FIELD_BITS, 23, 0, 16, 0, "", 0, 0, 1, 0, 0, 0},    // 42 transmit synthesizer word
    {FIELD_BITS, 25, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},     // 43 receiver-tune value
    {FIELD_BITS, 26, 7, 1, 0, "", 0, 0, 1, 0, 0, 0},     // 44 tuning values fixed by hand
    {FIELD_BITS, 26, 6, 1, 0, "", 0, 0, 1, 0, 0, 0},     // 45 receiver tune fixed by hand
    {FIELD_BITS, 26, 4, 2, 0, "", 0, 0, 1, 0, 0, 0},     // 46 encryption
    {FIELD_BITS, 26, 0, 4, 0, "", 0, 0, 1, 0, 0, 0},     // 47 squelch level
    {FIELD_BITS, 27, 0, 8, 0, "", 0, 0, 1, 0, SM, 0},    // 48 transmit tuning value
    {FIELD_BITS, 28, 0, 8, 0, "", 0, 0, 1, 0, SM, 0},    // 49 transmit tuning value
    {FIELD_BITS, 29, 0, 8, 0, "", 0, 0, 1, 0, SM, 0},    // 50 transmit power tuning value
    {FIELD_BITS, 30, 0, 8, 0, "", 0, 0, 1, 0, SM, 0},    // 51 transmit deviation tuning value
    {FIELD_BITS, 32, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},     // 52 transmit tuning value
    {FIELD_BITS, 33, 0, 8, 0, "", 0, 0, 1, 0, SM, 0},    // 53 tuning value
    {FIELD_BITS, 0, 5, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 54 auto vote B
    {FIELD_TEXT, 34, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},     // 55 tag
    {FIELD_BITS, 0, 0, 1, 1, "", 1, 0, 1, 0, 0, 0},      // 56 scan bit B
    {FIELD_BITS, 0, 0, 1, 1, "", 1, 0, 1, 0, 0, 0},      // 57 in use
    {FIELD_BITS, 0, 0, 1, 1, "", 1, 0, 1, 0, 0, 0},      // 58 scan
    {FIELD_BITS, 1, 7, 1, 0, "", 0, 0, 1, 0, 0, 0},      // 59 table tone is DCS, even channels
    {FIELD_BITS, 1, 0, 7, 0, "", 0, 0, 1, 0, 0, 0},      // 60 table tone number, even channels
    {FIELD_BITS, 0, 0, 8, 65535, "", 0, 0, 1, 0, 0, 0},  // 61 tone timer divider
    {FIELD_BITS, 1, 0, 8, 65535, "", 0, 0, 1, 0, 0, 0},  // 62 tone timer count
    {FIELD_BITS, -1, 7, 1, 0, "", 0, 0, 1, 0, 0, 0},     // 63 table tone is DCS, odd channels
    {FIELD_BITS, -1, 0, 7, 0, "", 0, 0, 1, 0, 0, 0},     // 64 table tone number, odd channels
};
constexpr int kRowOddTableDcs = 63;
constexpr int kRowOddTableNumber = 64;

// Written form of the control words: the radio expects the fixed bits around the three parts.
constexpr int kControlKeep = 0x1FF8;
// The keep mask covers bits 3 to 12, where the three parts lie; this value sets bits 2, 14 and 15,
// and bits 0, 1 and 13 are written as 0. A word of 0x1FFF is therefore saved as 0xDFFC.
constexpr int kControlFixed = 0xC004;

// Step in Hz used when the step table yields 0 or less, so that a division by the step stays
// possible.
constexpr int kFallbackStep = 5000;
constexpr int kStep2k5 = 2500;
// Both offsets are taken off the divider count before its low 16 bits become the synthesizer word;
// SetFrequency picks one by step and band.
constexpr int kWord2k5Offset = 0x8000;
constexpr int kWordUhfOffset = 40960;
// Step code stored together with a frequency of 0, which has no step to fit.
constexpr int kSnapStepCodeNone = 255;

constexpr int kBandNoticeLow = 406000000;   // typed frequencies in this window go to the lower limit
constexpr int kBandNoticeHigh = 406100000;

// CTCSS tones are counted in tenths of a hertz: 670 is 67.0 Hz and 2541 is 254.1 Hz.
constexpr int kCtcssMinTenths = 670;
constexpr int kCtcssMaxTenths = 2541;
constexpr int kCtcssDefault = 670;           // 67.0 Hz
// An octal literal on purpose: DCS code 023 is held as the number its octal digits stand for, 19,
// which is also what ParseOctal returns for "023".
constexpr int kDcsDefault = 023;

// Zero-based channel indexes, compared directly with m_nIndex: the 9th, 10th and 43rd channel.
constexpr int kAusCbLockedChannels[] = {8, 9, 42};

// Any non-zero value counts as set, so the result is 0 or 1 even when the old value was neither.
int Flip(int v) { return v != 0 ? 0 : 1; }

int Saturate(std::int64_t v) { return HFieldCodec::SaturateToInt(v); }

// Selects the bands on which a 5000 or 6250 Hz step takes the UHF word offset.
bool IsUhfBand(int nBand)
{
    return nBand == HBandTables::BAND_UHF_A || nBand == HBandTables::BAND_UHF_D
        || nBand == HBandTables::BAND_UHF_I;
}

} // namespace

const HFieldDesc* HChannelRecord::DescTable()
{
    return kChannelTable;
}

const HFieldPlan& HChannelRecord::Plan()
{
    // Built once, on the first call, and shared by all records. The descriptor table has static
    // storage, so the plan can refer to it for the whole run.
    static const HFieldPlan plan(kChannelTable, TABLE_ROWS);
    return plan;
}

HChannelRecord::HChannelRecord() = default;
HChannelRecord::~HChannelRecord() = default;

// ---------------------------------------------------------------------------------------------
// Text parsing shared with the channel table

double HChannelRecord::ParseDecimal(const QString& strText, bool* pbNumber, bool bCommaAsPoint)
{
    QByteArray text = strText.toLatin1();
    // The comma has to be replaced before strtod runs, since strtod stops at the first character
    // it cannot use: in the C locale "145,5" gives 145.5 with the replacement and 145 without it.
    if (bCommaAsPoint)
        text.replace(',', '.');
    const char* pszStart = text.constData();
    char* pszEnd = nullptr;
    double x = std::strtod(pszStart, &pszEnd);
    // strtod also accepts the word "nan", which is treated here like text without a number: the
    // result is 0 and the flag is false. Trailing text does no harm, "67.0 Hz" still gives 67.
    const bool bNumber = pszEnd != pszStart && !std::isnan(x);
    if (!bNumber)
        x = 0.0;
    if (pbNumber != nullptr)
        *pbNumber = bNumber;
    return x;
}

int HChannelRecord::ParseOctal(const QString& strText, int nMaxChars)
{
    // The cut comes before blanks are skipped, so leading blanks use up part of the limit: " 023"
    // limited to 3 characters leaves " 02" and gives 2. A negative limit means the whole text.
    const QString strPart = nMaxChars >= 0 ? strText.left(nMaxChars) : strText;
    int i = 0;
    while (i < strPart.size() && (strPart[i] == u' ' || strPart[i] == u'\t'))
        ++i;
    int nValue = 0;
    for (; i < strPart.size(); ++i) {
        const char16_t c = strPart[i].unicode();
        if (c < u'0' || c > u'7')
            break;
        nValue = nValue * 8 + (c - u'0');
        // Stopping here keeps the result below 2^27, so a long run of digits cannot overflow the
        // int. Text without a leading octal digit gives 0.
        if (nValue > 0xFFFFFF)
            break;
    }
    return nValue;
}

int HChannelRecord::MatchTonePrefix(const QString& strText)
{
    static const char16_t* const kPrefixes[] = {u"-----", u"C-", u"D-"};
    // The index returned equals the tone kind: 0 none, 1 CTCSS, 2 DCS. "C-67.0" has the run "C-"
    // for the second prefix and gives 1; six dashes are a longer run than the first prefix and
    // give -1.
    for (int i = 0; i < 3; ++i) {
        const QString strPrefix = QString::fromUtf16(kPrefixes[i]);
        // The leading run of the prefix's own characters must be the prefix itself.
        int nRun = 0;
        while (nRun < strText.size() && strPrefix.contains(strText[nRun]))
            ++nRun;
        if (strText.left(nRun) == strPrefix)
            return i;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Loading and saving

void HChannelRecord::SetDefault(const HChannelAccessor& accessor, int nIndex, HChannels* pOwner)
{
    // The owner is kept as a plain pointer and asked later for common, hardware and tuning data,
    // so it has to outlive its use here. The index decides the byte record layout and the channel
    // locks.
    m_pOwner = pOwner;
    m_nIndex = nIndex;
    // The tag is text kept in m_strTag, so its value slot just stays 0.
    for (int i = 0; i < DEFAULT_ROWS; ++i)
        m_aValues[static_cast<std::size_t>(i)] = i == CH_TAG ? 0 : accessor.GetDefault(i);
    // Items beyond the default rows start at 0. The derived values are not worked out here; that
    // takes a Load or CalcDerived.
    for (int i = DEFAULT_ROWS; i < CH_ITEM_COUNT; ++i)
        m_aValues[static_cast<std::size_t>(i)] = 0;
    // Tags count from 1, so index 4 becomes "Chan-005". Up to index 998 both forms fill exactly
    // the 8 characters of the tag field.
    m_strTag = nIndex == 0 ? QStringLiteral("-Orvane-") : QString::asprintf("Chan-%03d", nIndex + 1);
}

void HChannelRecord::DecodeText(const HFieldAccessor& accessor, const BYTE* p, int nWidth, QString& strText)
{
    // The length is settled first, up to the width or the first byte that decodes to a null
    // character, so the string is resized at most once and not at all when the length is
    // unchanged. Reloading many channels can thus reuse the strings they already hold.
    int nLength = 0;
    while (nLength < nWidth && !accessor.DecodeChar(p[nLength]).isNull())
        ++nLength;
    if (strText.size() != nLength)
        strText.resize(nLength);
    QChar* pOut = strText.data();
    for (int j = 0; j < nLength; ++j)
        pOut[j] = accessor.DecodeChar(p[j]);
}

void HChannelRecord::Load(const HChannelAccessor& accessor, const BYTE* pTag)
{
    // The accessor must already be positioned on this channel's record. One call fills the
    // consecutive value slots from 0 on, which works because item ids and table rows share the
    // same numbering.
    accessor.GetValues(0, RECORD_ITEM_COUNT, &V(0));
    if (pTag != nullptr)
        DecodeText(accessor, pTag, kChannelTable[CH_TAG].nWidth, m_strTag);
    else
        m_strTag = accessor.GetText(CH_TAG);
    // Comes last because it works on the raw fields just read.
    CalcDerived();
}

void HChannelRecord::Save(HChannelAccessor& accessor)
{
    // The order matters: the tuning values are looked up from the frequencies and include the
    // control word parts, which SplitDerived then packs into the two control words. Calling
    // SplitDerived first would write the previous parts. SaveByteRecord and SaveWordRecord write
    // fields recalculated here, so they belong after this.
    CalcRxTune();
    CalcTuningValues();
    CalcToneFields();
    SplitDerived();
    // The values go out through a copy, so the fixed bits and constants below reach the image
    // without changing what the record holds in memory.
    std::array<int, RECORD_ITEM_COUNT> aValues;
    for (int i = 0; i < RECORD_ITEM_COUNT; ++i) {
        int v = V(i);
        switch (i) {
        case CH_RX_CONTROL:
        case CH_TX_CONTROL:
            v = (v & kControlKeep) | kControlFixed;
            break;
        case CH_RX_SYNTH_A:
        case CH_RX_SYNTH_B:
        case CH_TX_SYNTH_A:
        case CH_TX_SYNTH_B:
            // These synthesizer fields are written as 1 whatever was loaded, so they are the
            // exception to saving back what was read.
            v = 1;
            break;
        default:
            break;
        }
        aValues[static_cast<std::size_t>(i)] = v;
    }
    // The numeric rows go out in one call; the tag is text and needs its own.
    accessor.SetValues(0, RECORD_ITEM_COUNT, aValues.data());
    accessor.SetText(CH_TAG, m_strTag);
}

void HChannelRecord::LoadBit(const HChannelAccessor& accessor, int nItem)
{
    // Each of these three flags has a bit array of its own, so the caller positions the accessor
    // for one item at a time. Any other item is ignored.
    if (nItem == CH_SCAN_B || nItem == CH_IN_USE || nItem == CH_SCAN)
        accessor.GetValues(nItem, 1, &V(nItem));
}

void HChannelRecord::SaveBit(HChannelAccessor& accessor, int nItem) const
{
    if (nItem == CH_SCAN_B || nItem == CH_IN_USE || nItem == CH_SCAN)
        accessor.SetValues(nItem, 1, &m_aValues[static_cast<std::size_t>(nItem)]);
}

void HChannelRecord::LoadByteRecord(const HChannelAccessor& accessor)
{
    // Neighbouring channels have their bytes exchanged within a 16-bit word: the even channel
    // reads one byte after its slot, the odd one a byte before. Channel 4 uses byte 5 and channel
    // 5 uses byte 4. Both layouts end up in the same two items, so the rest of the class never
    // sees the difference.
    const bool bOdd = m_nIndex % 2 != 0;
    V(CH_TABLE_DCS) = accessor.GetValue(bOdd ? kRowOddTableDcs : CH_TABLE_DCS);
    V(CH_TABLE_NUMBER) = accessor.GetValue(bOdd ? kRowOddTableNumber : CH_TABLE_NUMBER);
}

void HChannelRecord::SaveByteRecord(HChannelAccessor& accessor) const
{
    // Must choose the rows exactly as LoadByteRecord does, or two neighbouring channels would
    // trade their table tones.
    const bool bOdd = m_nIndex % 2 != 0;
    accessor.SetValue(bOdd ? kRowOddTableDcs : CH_TABLE_DCS, V(CH_TABLE_DCS));
    accessor.SetValue(bOdd ? kRowOddTableNumber : CH_TABLE_NUMBER, V(CH_TABLE_NUMBER));
}

void HChannelRecord::LoadWordRecord(const HChannelAccessor& accessor)
{
    // Divider and count are moved in a single call into adjacent slots, so their ids have to stay
    // neighbours.
    static_assert(CH_TONE_COUNT == CH_TONE_DIVIDER + 1);
    accessor.GetValues(CH_TONE_DIVIDER, 2, &V(CH_TONE_DIVIDER));
}

void HChannelRecord::SaveWordRecord(HChannelAccessor& accessor) const
{
    accessor.SetValues(CH_TONE_DIVIDER, 2, &m_aValues[CH_TONE_DIVIDER]);
}

// ---------------------------------------------------------------------------------------------
// Plain values

int HChannelRecord::GetData(int nItem) const
{
    // An item outside the range reads as -1 rather than touching memory past the array.
    return nItem >= 0 && nItem < CH_ITEM_COUNT ? V(nItem) : -1;
}

void HChannelRecord::SetData(int nItem, int nValue)
{
    // Stores the value as given, without a range check, and recalculates nothing: a new frequency,
    // for example, reaches the divider fields only when Save runs.
    if (nItem >= 0 && nItem < CH_ITEM_COUNT)
        V(nItem) = nValue;
}

QString HChannelRecord::GetText(int nItem) const
{
    return nItem == CH_TAG ? m_strTag : QString();
}

void HChannelRecord::SetText(int nItem, const QString& strText)
{
    if (nItem == CH_TAG)
        m_strTag = strText;
}

void HChannelRecord::CopyFrom(const HChannelRecord& other)
{
    // Owner and index are deliberately left alone: the copy stays at its own position, and the
    // index still picks its byte record layout and channel locks.
    m_aValues = other.m_aValues;
    m_strTag = other.m_strTag;
}

void HChannelRecord::ClearAdjustLocks()
{
    // Once both locks are 0, the next Save replaces the hand-set tuning and receiver-tune values
    // with calculated ones.
    V(CH_TX_LOCK) = 0;
    V(CH_RX_TUNE_LOCK) = 0;
}

bool HChannelRecord::IsWide() const
{
    // Bandwidth 0 is narrow. The two-bit field can also hold 3, which does not count as wide.
    return V(CH_BANDWIDTH) == 1 || V(CH_BANDWIDTH) == 2;
}

bool HChannelRecord::IsNarrowRequired() const
{
    // A channel with transmit turned off is exempt, whatever its transmit frequency.
    return V(CH_TX_OFF) == 0 && IsNarrowbandFrequency(V(CH_TX_FREQUENCY));
}

int HChannelRecord::Common(int nId) const
{
    // With no owner the answer is 0, so the option unit code, for one, is then 0 and signalling
    // type 1 is dropped on load.
    return m_pOwner != nullptr ? m_pOwner->GetCommonData(nId) : 0;
}

int HChannelRecord::Hardware(int nId) const
{
    return m_pOwner != nullptr ? m_pOwner->GetHardwareData(nId) : 0;
}

// Every division by a step goes through here: a step of 0 would stop the program.
int HChannelRecord::StepOf(int nCode, int nStepSet)
{
    const int nStep = HBandTables::GetChannelStep(nCode, nStepSet);
    return nStep > 0 ? nStep : kFallbackStep;
}

int HChannelRecord::StepOf(int nCodeItem) const
{
    return StepOf(V(nCodeItem), Hardware(HHardwareData::STEP_SET));
}

bool HChannelRecord::NarrowbandForced() const
{
    return IsNarrowbandRuleOn() && GetNarrowbandPhase() == NARROWBAND_PHASE_FORCE;
}

void HChannelRecord::ApplyNarrowband(bool bNeedWide)
{
    // With bNeedWide set, just bandwidths 1 and 2 are pulled back to narrow; without it whatever
    // value the channel has becomes 0. While the rule is forced on such a frequency, a click on
    // the bandwidth therefore ends at narrow each time.
    if (NarrowbandForced() && (!bNeedWide || IsWide()) && IsNarrowRequired())
        V(CH_BANDWIDTH) = 0;
}

// ---------------------------------------------------------------------------------------------
// Derived values

void HChannelRecord::CalcDerived()
{
    V(CH_RX_FREQUENCY) = GetFrequency(FREQ_RX);
    V(CH_TX_FREQUENCY) = GetFrequency(FREQ_TX);

    const int c = Common(HChannels::COMMON_OPTION_UNIT);
    const int t = V(CH_SIG_TYPE);
    const int n = V(CH_SIG_CODE);
    V(CH_SIG_NUMBER) = n;
    // Types 2 and 3 store the code from 0 but show it from 1, so stored code 4 appears as number
    // 5. Number 0 stands for none.
    if (t == 2 || t == 3) {
        V(CH_SIG_NUMBER) = n + 1;
        if (t == 3 && n > 10)
            V(CH_SIG_NUMBER) = 0;
    } else if (t == 1) {
        if (c == 13 || c == 14) {
            V(CH_SIG_NUMBER) = 0;
        } else if (c < 10 || c == 777) {
            // For these option units the type itself is cleared while loading, so the next Save
            // writes the channel without signalling.
            V(CH_SIG_TYPE) = 0;
            V(CH_SIG_NUMBER) = 0;
        } else if (c == 265) {
            V(CH_SIG_TYPE) = 1;
            V(CH_SIG_NUMBER) = 0;
        } else if (n > 3) {
            V(CH_SIG_NUMBER) = 0;
        }
    } else if (t == 0) {
        V(CH_SIG_NUMBER) = 0;
    }

    // The on bit and the DCS bit become one kind: 0 off, 1 CTCSS, 2 DCS. A DCS bit left behind on
    // a switched-off tone is ignored here and cleared by SplitDerived.
    V(CH_ENC_KIND) = V(CH_ENC_ON) != 0 ? V(CH_ENC_DCS) + 1 : 0;
    V(CH_DEC_KIND) = V(CH_DEC_ON) != 0 ? V(CH_DEC_DCS) + 1 : 0;

    // Part A is bits 7 to 9, B bits 10 to 12 and C bits 3 to 6. A word of 0x1234 splits into A =
    // 4, B = 4 and C = 6; the bits outside these parts stay in the word itself.
    const int nRx = V(CH_RX_CONTROL);
    V(CH_RX_CONTROL_A) = (nRx >> 7) & 7;
    V(CH_RX_CONTROL_B) = (nRx >> 10) & 7;
    V(CH_RX_CONTROL_C) = (nRx >> 3) & 15;
    const int nTx = V(CH_TX_CONTROL);
    V(CH_TX_CONTROL_A) = (nTx >> 7) & 7;
    V(CH_TX_CONTROL_B) = (nTx >> 10) & 7;
    V(CH_TX_CONTROL_C) = (nTx >> 3) & 15;

    // Table number 0 means no tone, whatever the DCS bit says. Both fields come from
    // LoadByteRecord, so the kind is current only if they were loaded before this runs.
    V(CH_TABLE_KIND) = V(CH_TABLE_NUMBER) != 0 ? V(CH_TABLE_DCS) + 1 : 0;
}

void HChannelRecord::SplitDerived()
{
    // Both frequencies are turned back into dividers using the step codes the record holds at this
    // moment.
    StoreFrequency(FREQ_RX);
    StoreFrequency(FREQ_TX);

    if (V(CH_ENC_KIND) != 0) {
        V(CH_ENC_DCS) = V(CH_ENC_KIND) - 1;
        V(CH_ENC_ON) = 1;
    } else {
        V(CH_ENC_ON) = 0;
        V(CH_ENC_DCS) = 0;
    }
    if (V(CH_DEC_KIND) != 0) {
        V(CH_DEC_DCS) = V(CH_DEC_KIND) - 1;
        V(CH_DEC_ON) = 1;
    } else {
        V(CH_DEC_ON) = 0;
        V(CH_DEC_DCS) = 0;
    }
    V(CH_TABLE_DCS) = V(CH_TABLE_KIND) != 0 ? V(CH_TABLE_KIND) - 1 : 0;

    const int c = Common(HChannels::COMMON_OPTION_UNIT);
    V(CH_SIG_CODE) = V(CH_SIG_NUMBER);
    // Number 0 removes the signalling type, except that type 1 may stay with an option unit code
    // of 13 or more, where the tests below decide.
    if (V(CH_SIG_NUMBER) == 0) {
        if (c < 13 || V(CH_SIG_TYPE) > 1)
            V(CH_SIG_TYPE) = 0;
    }
    // Undoes the shift made on loading: number 5 is stored as code 4. For type 3, a code above 9
    // is stored as 0.
    if (V(CH_SIG_TYPE) > 1) {
        if (V(CH_SIG_CODE) != 0)
            V(CH_SIG_CODE) -= 1;
        if (V(CH_SIG_TYPE) == 3 && V(CH_SIG_CODE) > 9)
            V(CH_SIG_CODE) = 0;
    } else if (V(CH_SIG_TYPE) == 1) {
        // Type 1 survives only with the option unit codes handled here: 10 to 12 keep a code up to
        // 3, while 13, 14, 256 and 265 always store code 0. Any other unit drops both type and
        // code.
        if (c >= 0 && c <= 9) {
            V(CH_SIG_TYPE) = 0;
            V(CH_SIG_CODE) = 0;
        } else if (c >= 10 && c <= 12) {
            if (V(CH_SIG_CODE) > 3)
                V(CH_SIG_CODE) = 0;
        } else if (c == 13 || c == 14) {
            V(CH_SIG_CODE) = 0;
        } else if (c == 256 || c == 265) {
            V(CH_SIG_TYPE) = 1;
            V(CH_SIG_CODE) = 0;
        } else {
            V(CH_SIG_TYPE) = 0;
            V(CH_SIG_CODE) = 0;
        }
    }

    // The old parts are cleared and the new ones shifted in unmasked, so A and B must lie in 0 to
    // 7 and C in 0 to 15. A = 4, B = 4 and C = 6 give back bits 0x1230.
    V(CH_RX_CONTROL) = (V(CH_RX_CONTROL) & ~kControlKeep) | (V(CH_RX_CONTROL_A) << 7)
        | (V(CH_RX_CONTROL_B) << 10) | (V(CH_RX_CONTROL_C) << 3);
    V(CH_TX_CONTROL) = (V(CH_TX_CONTROL) & ~kControlKeep) | (V(CH_TX_CONTROL_A) << 7)
        | (V(CH_TX_CONTROL_B) << 10) | (V(CH_TX_CONTROL_C) << 3);
}

// ---------------------------------------------------------------------------------------------
// Frequencies

int HChannelRecord::GetFrequency(int nWhich) const
{
    const int nBand = Hardware(HHardwareData::BAND);
    if (nWhich == FREQ_RX) {
        // A synthesizer word of 0 marks a channel without a frequency of its own, so the dividers
        // are not even looked at.
        if (V(CH_RX_WORD) == 0)
            return HBandTables::GetBandDefaultFrequency(nBand);
        // 64 bits are needed: the largest count, 8191 * 64 + 63 = 524287, times a 6250 Hz step is
        // about 3.28 GHz in Hz, beyond the int range.
        const std::int64_t nN = std::int64_t{V(CH_RX_COARSE)} * 64 + V(CH_RX_FINE);
        const std::int64_t nIf = Hardware(HHardwareData::FIRST_IF_HZ);
        // The receive divider describes the local oscillator, not the channel. With LOCAL_OFFSET 1
        // it runs one IF above the channel, so the IF is subtracted; otherwise it is added. Taking
        // 45 MHz as an example IF, a count of 39000 at 5000 Hz is 195 MHz and the channel is 150
        // MHz.
        const int nSign = Hardware(HHardwareData::LOCAL_OFFSET) == 1 ? -1 : 1;
        return Saturate(StepOf(CH_RX_STEP) * nN + nSign * nIf);
    }
    if (V(CH_TX_WORD) == 0)
        return HBandTables::GetBandDefaultFrequency(nBand);
    const std::int64_t nN = std::int64_t{V(CH_TX_COARSE)} * 64 + V(CH_TX_FINE);
    return Saturate(StepOf(CH_TX_STEP) * nN);
}

void HChannelRecord::StoreFrequency(int nWhich)
{
    // Some dividers of a damaged image do not come back from their frequency: one beyond the int
    // range, a word that comes out as 0 (read as the band's default), 0 Hz on a band with a
    // default. Such fields already give the frequency and are kept, so that saving what was
    // loaded changes nothing and the next load reads the frequency the tuning values were
    // worked out for. A frequency neither gives is stored as it comes out.
    const bool bRx = nWhich == FREQ_RX;
    using HFields = std::array<int, 3>;
    const HFields aItems = {bRx ? CH_RX_COARSE : CH_TX_COARSE, bRx ? CH_RX_FINE : CH_TX_FINE,
                            bRx ? CH_RX_WORD : CH_TX_WORD};
    const auto getFields = [this, &aItems] {
        HFields a{};
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = V(aItems[i]);
        return a;
    };
    const auto setFields = [this, &aItems](const HFields& a) {
        for (std::size_t i = 0; i < a.size(); ++i)
            V(aItems[i]) = a[i];
    };
    const int nHz = V(bRx ? CH_RX_FREQUENCY : CH_TX_FREQUENCY);
    // The stored fields are remembered because SetFrequency overwrites all three and they may have
    // to be put back.
    const HFields aStored = getFields();
    SetFrequency(nWhich, nHz);
    // The new fields as the image will hold them: a negative or too large one loses its upper bits.
    HFields aComputed = getFields();
    for (std::size_t i = 0; i < aComputed.size(); ++i) {
        const unsigned nMask = (1u << kChannelTable[aItems[i]].nWidth) - 1;
        aComputed[i] = static_cast<int>(static_cast<unsigned>(aComputed[i]) & nMask);
    }
    setFields(aComputed);
    // The result is tested by reading it back. With a 2500 Hz step, a transmit frequency of 81.92
    // MHz has count 32768, the offset turns its word into 0, and it would read as the band
    // default.
    if (GetFrequency(nWhich) == nHz)
        return;
    setFields(aStored);
    // The old fields are kept only if they really yield the wanted frequency; otherwise the
    // computed ones are the better choice.
    if (GetFrequency(nWhich) != nHz)
        setFields(aComputed);
}

void HChannelRecord::SetFrequency(int nWhich, int nHz)
{
    const bool bRx = nWhich == FREQ_RX;
    const int nCoarseItem = bRx ? CH_RX_COARSE : CH_TX_COARSE;
    const int nFineItem = bRx ? CH_RX_FINE : CH_TX_FINE;
    const int nWordItem = bRx ? CH_RX_WORD : CH_TX_WORD;
    // All three fields at 0 mean no frequency; on reading, the word of 0 gives the band default.
    if (nHz == 0) {
        V(nCoarseItem) = 0;
        V(nFineItem) = 0;
        V(nWordItem) = 0;
        return;
    }
    const int nStep = StepOf(bRx ? CH_RX_STEP : CH_TX_STEP);
    std::int64_t nTarget = nHz;
    if (bRx) {
        const std::int64_t nIf = Hardware(HHardwareData::FIRST_IF_HZ);
        // Mirrors the sign used in GetFrequency: the IF is added here when it is subtracted there,
        // and the two must be changed together.
        nTarget += Hardware(HHardwareData::LOCAL_OFFSET) == 1 ? nIf : -nIf;
    }
    // The division drops any remainder, so the frequency has to be a multiple of the step. At 5000
    // Hz, 150 MHz gives 30000, split into coarse 468 and fine 48.
    const std::int64_t nN = nTarget / nStep;
    V(nCoarseItem) = Saturate(nN / 64);
    V(nFineItem) = static_cast<int>(nN % 64);
    std::int64_t nWord = nN;
    // The offset depends on step and band: 450 MHz at 6250 Hz on a UHF band is count 72000 and
    // word 31040. The coarse and fine fields keep the full count.
    if (nStep == kStep2k5)
        nWord = nN - kWord2k5Offset;
    else if ((nStep == 5000 || nStep == 6250) && IsUhfBand(Hardware(HHardwareData::BAND)))
        nWord = nN - kWordUhfOffset;
    // Going through an unsigned type makes a negative word wrap to 16 bits: 75 MHz at 2500 Hz is
    // 30000 - 32768 = -2768, stored as 62768.
    V(nWordItem) = static_cast<int>(static_cast<std::uint64_t>(nWord) & 0xFFFF);
}

int HChannelRecord::SnapFrequency(int nWhich, int nHz)
{
    const int nLow = Hardware(HHardwareData::RANGE_FROM);
    const int nHigh = Hardware(HHardwareData::RANGE_TO);
    // Both ends of the window count as inside.
    const auto outOfBandNotice = [nLow](std::int64_t hz) {
        return hz >= kBandNoticeLow && hz <= kBandNoticeHigh ? std::int64_t{nLow} : hz;
    };

    std::int64_t hz = nHz;
    if (hz > nHigh)
        hz = nHigh;
    else if (hz < nLow)
        hz = nLow;
    hz = outOfBandNotice(hz);

    int nCode = kSnapStepCodeNone;
    if (hz != 0) {
        const int nSet = Hardware(HHardwareData::STEP_SET);
        const std::int64_t s0 = StepOf(HBandTables::STEP_CODE_5K, nSet);
        const std::int64_t s1 = StepOf(HBandTables::STEP_CODE_6K25, nSet);
        const std::int64_t s2 = StepOf(HBandTables::STEP_CODE_2K5, nSet);
        // The 6.25 kHz step is tested first, so a frequency that fits both, such as 150 MHz, gets
        // that code. The 2.5 kHz step is tried last and only in the step set that has it.
        if (hz % s1 == 0) {
            nCode = HBandTables::STEP_CODE_6K25;
        } else if (hz % s0 == 0) {
            nCode = HBandTables::STEP_CODE_5K;
        } else if (HBandTables::StepSetColumn(nSet) == HBandTables::STEP_SET_5_6K25_2K5 && hz % s2 == 0) {
            nCode = HBandTables::STEP_CODE_2K5;
        } else {
            // A frequency on no step moves up, never down, to the nearer of the next 5 kHz and
            // 6.25 kHz multiples; a tie goes to 5 kHz. 150.0051 MHz has 150.01 and 150.00625 above
            // it and becomes 150.00625 MHz with the 6.25 kHz code.
            const std::int64_t m0 = (hz / s0 + 1) * s0;
            const std::int64_t m1 = (hz / s1 + 1) * s1;
            if (m1 - hz < m0 - hz) {
                hz = m1;
                nCode = HBandTables::STEP_CODE_6K25;
            } else {
                hz = m0;
                nCode = HBandTables::STEP_CODE_5K;
            }
        }
    }
    // Checked a second time because rounding up can enter the window: 405.998 MHz passes the first
    // check and is then rounded to 406 MHz.
    hz = outOfBandNotice(hz);
    if (hz % 50 != 0)
        hz += 10;

    const int nResult = Saturate(hz);
    // Step code and frequency are stored as a pair, since SetFrequency later divides by the step
    // of this code. The divider fields themselves are not touched here.
    V(nWhich == FREQ_RX ? CH_RX_STEP : CH_TX_STEP) = nCode;
    V(nWhich == FREQ_RX ? CH_RX_FREQUENCY : CH_TX_FREQUENCY) = nResult;
    return nResult;
}

int HChannelRecord::SetClockShiftOpt(int nHz)
{
    // Set within 10 kHz of a whole megahertz, limits excluded: 149.995 MHz and 150.005 MHz set it,
    // 150.01 MHz does not.
    const int r = nHz % 1000000;
    V(CH_SHIFT_OPT) = (r > 990000 || r < 10000) ? 1 : 0;
    return V(CH_SHIFT_OPT);
}

namespace {

// Set when a harmonic k x P of the clock lies within the window around the frequency: the
// half-width plus a per-mille share of the frequency.
int NearClockHarmonic(int nHz, double dPeriod, std::int64_t nHalfWidth, std::int64_t nDivisor)
{
    if (nHz == 0)
        return 0;
    const std::int64_t hz = nHz;
    // Adding 0.5 before truncating picks the harmonic nearest to the frequency, so testing this
    // one is enough.
    const double k = std::trunc(static_cast<double>(hz) / dPeriod + 0.5);
    const double dHarmonic = k * dPeriod;
    // The window is widened at both ends by 1/nDivisor of its limit. For 149.3 MHz with the
    // receive settings it runs from 149270072 to 149329931 Hz; harmonic 81 of 1843200 Hz is
    // 149299200 Hz, so the result is 1.
    const std::int64_t nLow = (hz - nHalfWidth) - (hz - nHalfWidth) / nDivisor;
    const std::int64_t nHigh = (hz + nHalfWidth) + (hz + nHalfWidth) / nDivisor;
    return static_cast<double>(nLow) <= dHarmonic && dHarmonic <= static_cast<double>(nHigh) ? 1 : 0;
}

} // namespace

int HChannelRecord::SetClockShiftRx(int nHz)
{
    V(CH_SHIFT_RX) = NearClockHarmonic(nHz, 7372800 / 4, 15000, 10000);
    return V(CH_SHIFT_RX);
}

int HChannelRecord::SetClockShiftTx(int nHz)
{
    // The harmonics lie about 80.66 kHz apart, while at 150 MHz the window reaches about 17.5 kHz
    // to either side.
    V(CH_SHIFT_TX) = NearClockHarmonic(nHz, 4194304.0 / 52.0, 10000, 20000);
    return V(CH_SHIFT_TX);
}

// ---------------------------------------------------------------------------------------------
// Tones

void HChannelRecord::SetToneText(int nCodeItem, const QString& strText)
{
    const bool bEncode = nCodeItem == CH_ENC_CODE;
    if (!bEncode && nCodeItem != CH_DEC_CODE)
        return;
    // The kind decides how the text is read, so it must be set before the text is passed in. With
    // no tone the code becomes 0.
    const int nKind = V(bEncode ? CH_ENC_KIND : CH_DEC_KIND);
    int nCode = 0;
    if (nKind == TONE_CTCSS) {
        const double x = ParseDecimal(strText, nullptr);
        // Clamping before the conversion to int keeps huge input in range, and text without a
        // number ends at the lower limit: "abc" gives 670, "1000" gives 2541.
        const double dTenths = std::clamp(x * 10.0, double{kCtcssMinTenths}, double{kCtcssMaxTenths});
        nCode = static_cast<int>(std::trunc(dTenths));
    } else if (nKind == TONE_DCS) {
        // The polarity letter follows the code: an "I" anywhere but first marks inversion.
        const auto cutAt = [&strText](QChar ch) {
            const int n = strText.indexOf(ch);
            return n >= 0 ? strText.left(n) : strText;
        };
        // The search starts at the second character. "023I" is inverted, "023N" normal; "B", for
        // both polarities, is recognized for the decode tone only. The two decode flags are always
        // written together, so at most one of them is set.
        const bool bInverted = strText.indexOf(u'I', 1) > 0;
        QString strCode;
        if (bEncode) {
            V(CH_ENC_DCS_INV) = bInverted ? 1 : 0;
            strCode = cutAt(bInverted ? u'I' : u'N');
        } else if (bInverted) {
            V(CH_DEC_DCS_INV) = 1;
            V(CH_DEC_DCS_BOTH) = 0;
            strCode = cutAt(u'I');
        } else if (strText.indexOf(u'B', 1) > 0) {
            V(CH_DEC_DCS_BOTH) = 1;
            V(CH_DEC_DCS_INV) = 0;
            strCode = cutAt(u'B');
        } else {
            V(CH_DEC_DCS_BOTH) = 0;
            V(CH_DEC_DCS_INV) = 0;
            strCode = cutAt(u'N');
        }
        nCode = ParseOctal(strCode, 3);
    }
    V(nCodeItem) = nCode;
    // Encode follows decode: kind and code are copied and the encode polarity goes back to normal.
    // An encode edit does not travel the other way, so a different encode tone has to be entered
    // after the decode tone.
    if (!bEncode) {
        V(CH_ENC_KIND) = V(CH_DEC_KIND);
        V(CH_ENC_CODE) = V(CH_DEC_CODE);
        V(CH_ENC_DCS_INV) = 0;
    }
}

void HChannelRecord::ToggleToneOption(int nWhich)
{
    // For encode a click switches between normal and inverted. For decode it goes from normal to
    // inverted to both polarities and back to normal. Tones that are not DCS have no polarity and
    // stay unchanged.
    if (nWhich == 1) {
        if (V(CH_ENC_KIND) == TONE_DCS)
            V(CH_ENC_DCS_INV) = Flip(V(CH_ENC_DCS_INV));
    } else if (nWhich == 0 && V(CH_DEC_KIND) == TONE_DCS) {
        if (V(CH_DEC_DCS_INV) != 0) {
            V(CH_DEC_DCS_INV) = 0;
            V(CH_DEC_DCS_BOTH) = 1;
        } else if (V(CH_DEC_DCS_BOTH) != 0) {
            V(CH_DEC_DCS_BOTH) = 0;
            V(CH_DEC_DCS_INV) = 0;
        } else {
            V(CH_DEC_DCS_INV) = 1;
        }
    }
}

void HChannelRecord::CalcRxTune()
{
    if (V(CH_RX_TUNE_LOCK) != 0)
        return;
    // A straight line on each side of a reference frequency, with its own slope per 10 MHz. With
    // reference 150 MHz, value 100 and upward slope 20, a channel at 155 MHz gets 100 + 10 = 110.
    // The result is capped at 255 above the reference and held at 0 or more below it.
    const double f = V(CH_RX_FREQUENCY);
    const double dRef = Common(HChannels::COMMON_RX_TUNE_REFERENCE);
    const int nValue = Common(HChannels::COMMON_RX_TUNE_VALUE);
    if (f > dRef) {
        const double d = std::trunc((f - dRef) / 10000000.0 * Common(HChannels::COMMON_RX_TUNE_SLOPE_UP));
        V(CH_RX_TUNE) = static_cast<int>(std::min(nValue + d, 255.0));
    } else {
        const double d = std::trunc((dRef - f) / 10000000.0 * Common(HChannels::COMMON_RX_TUNE_SLOPE_DOWN));
        V(CH_RX_TUNE) = static_cast<int>(std::max(nValue - d, 0.0));
    }
}

void HChannelRecord::CalcTuningValues()
{
    if (V(CH_TX_LOCK) != 0 || m_pOwner == nullptr)
        return;
    static constexpr int kRxItems[] = {CH_RX_CONTROL_A, CH_RX_CONTROL_B, CH_RX_CONTROL_C, CH_RX_TUNING};
    static constexpr int kTxItems[] = {CH_TX_CONTROL_A, CH_TX_CONTROL_B, CH_TX_CONTROL_C, CH_TX_TUNING,
                                       CH_TX_TUNING_48, CH_TX_TUNING_49, CH_TX_TUNING_52};
    const int nRx = V(CH_RX_FREQUENCY);
    const int nTx = V(CH_TX_FREQUENCY);
    const HTuningTable& tuning = m_pOwner->GetTuningTable();
    // The segment is looked up once per frequency and reused for each value taken from the table.
    const int nRxSegment = tuning.Segment(nRx);
    const int nTxSegment = tuning.Segment(nTx);
    for (const int nItem : kRxItems)
        V(nItem) = m_pOwner->GetTuningValue(nRx, nItem, 0, nRxSegment);
    for (const int nItem : kTxItems)
        V(nItem) = m_pOwner->GetTuningValue(nTx, nItem, 0, nTxSegment);
    // These two also depend on a channel setting, the low power level and the bandwidth, so a
    // change of either takes effect in the tuning at the next Save.
    V(CH_TX_POWER_TUNING) = m_pOwner->GetTuningValue(nTx, CH_TX_POWER_TUNING, V(CH_POWER_LOW), nTxSegment);
    V(CH_TX_DEVIATION_TUNING) = m_pOwner->GetTuningValue(nTx, CH_TX_DEVIATION_TUNING, V(CH_BANDWIDTH), nTxSegment);
}

void HChannelRecord::CalcToneFields()
{
    // Without a CTCSS decode tone, both timer bytes are stored as 255.
    if (V(CH_DEC_KIND) != TONE_CTCSS) {
        V(CH_TONE_DIVIDER) = 255;
        V(CH_TONE_COUNT) = 255;
        return;
    }
    // n is an eighth of the tone period counted in units of 0.5425 microseconds. For 100.0 Hz the
    // period is 10000, an eighth is 1250, and that is about 2304 units.
    const double f = V(CH_DEC_CODE) / 10.0;
    const double x = f > 0 ? (1000000.0 / f) / 8.0 / 0.5425 : 0.0;
    const std::int64_t n = static_cast<std::int64_t>(RoundValue(x, 0));

    // The timer divides by j and counts (n + offset) / j: the first small offset that lets the
    // count fit in a byte wins.
    static constexpr int kOffsets[] = {0, -1, 1, -2, 2, -3, 3};
    int nDivider = 0;
    int nOffset = 0;
    for (const int nTry : kOffsets) {
        const std::int64_t m = n + nTry;
        // The smallest divider that divides evenly and leaves a count below 256 wins. For 2304, 9
        // gives 256, which is too large, 10 and 11 leave a remainder, and 12 gives 192.
        for (int j = 1; j <= 255; ++j) {
            if (m % j == 0 && m / j < 256) {
                nDivider = j;
                break;
            }
        }
        if (nDivider != 0) {
            nOffset = nTry;
            break;
        }
    }
    // Both values are stored less one: divider 12 and count 192 become 11 and 191. If no offset
    // yields a divider, 0 is stored, which also keeps the next division from dividing by zero.
    V(CH_TONE_DIVIDER) = std::max(nDivider - 1, 0);
    const std::uint64_t nCount = static_cast<std::uint64_t>(n + nOffset) / static_cast<std::uint64_t>(V(CH_TONE_DIVIDER) + 1);
    V(CH_TONE_COUNT) = static_cast<int>(static_cast<std::uint32_t>(nCount - 1));
}

// ---------------------------------------------------------------------------------------------
// Grid clicks

bool HChannelRecord::ToggleData(int nItem)
{
    // Each click moves an item to its next value. Items without a click action give false and stay
    // as they are.
    switch (nItem) {
    case CH_ANI_MONITOR:
    case CH_POWER_HIGH:
    case CH_SHIFT_OPT:
    case CH_SHIFT_TX:
    case CH_SHIFT_RX:
    case CH_ARTS:
    case CH_TOT:
    case CH_FLAT_AF:
    case CH_EXT_MIC:
    case CH_ANI:
    case CH_IN_USE:
        V(nItem) = Flip(V(nItem));
        return true;
    case CH_TX_OFF:
        V(nItem) = Flip(V(nItem));
        // Turning transmit back on can bring the channel under the narrowband rule again, so a
        // wide bandwidth is corrected at once.
        ApplyNarrowband(true);
        return true;
    case CH_VOTE_A: {
        const int a = V(CH_SCAN);
        const int b = V(CH_SCAN_B);
        // d is the next of four vote states, B being the high bit and A the low one. The scan bits
        // limit the cycle: with neither set it is 0, 1, 2, 3; with only CH_SCAN it is 0, 3; with
        // only CH_SCAN_B it is 0, 2; with both it is 0, 2, 3.
        int d = V(CH_VOTE_B) * 2 + V(CH_VOTE_A) + 1;
        if (d > 3)
            d = 0;
        if (a == 1 && b == 0) {
            if (d == 1 || d == 3)
                d = 3;
            else if (d == 2)
                d = 0;
        } else if (a == 0 && b == 1) {
            if (d == 1)
                d = 2;
            else if (d == 2 || d == 3)
                d = 0;
        } else if (a == 1 && b == 1) {
            if (d == 1)
                d = 2;
        }
        V(CH_VOTE_B) = (d >> 1) & 1;
        V(CH_VOTE_A) = d & 1;
        return true;
    }
    case CH_BANDWIDTH:
        V(nItem) = (V(nItem) + 1) % 3;
        ApplyNarrowband(false);
        return true;
    case CH_POWER_LOW: {
        // A transmit power of 0 offers two low levels, any other three. A value already past the
        // end also returns to 0.
        const int nLimit = m_nTxPower == 0 ? 2 : 3;
        V(nItem) = V(nItem) + 1 >= nLimit ? 0 : V(nItem) + 1;
        return true;
    }
    case CH_BUSY_LOCKOUT:
        V(nItem) = (V(nItem) + 1) % 3;
        return true;
    case CH_SIG_TYPE: {
        const int c = Common(HChannels::COMMON_OPTION_UNIT);
        int t = V(nItem) + 1;
        // Types the option unit or product does not offer are skipped. With unit 5 and a product
        // type other than 1, the cycle is 0, 2, 0; with unit 1 it is 0, 2, 3, 0.
        if (t == 1 && (c < 10 || c == 777))
            t = 2;
        if (t == 3 && !(c == 1 || c == 777 || Hardware(HHardwareData::PRODUCT_TYPE) == 1))
            t = 4;
        if (t >= 4)
            t = 0;
        V(nItem) = t;
        // The old number belongs to the old type. Until a new one is entered, SplitDerived saves
        // types 2 and 3 with number 0 as no signalling.
        V(CH_SIG_NUMBER) = 0;
        return true;
    }
    case CH_ENCRYPTION:
        V(nItem) = (V(nItem) + 1) % 4;
        return true;
    case CH_SCAN: {
        // The range test on the grid group comes before the flag array is indexed, so a group
        // outside the array simply counts as no vote group.
        const bool bVoteGroup = g_nFirmwareVersion > 146 && g_nMarketType == 8 && g_nGridGroup >= 0
            && g_nGridGroup < GROUP_VOTE_FLAGS && g_aGroupVoteFlag[g_nGridGroup] == 1;
        if (bVoteGroup) {
            // In a vote group the two scan bits form one value from 0 to 3, CH_SCAN being the high
            // bit. The vote bits are cleared because the states allowed for them depend on the
            // scan bits.
            int d = V(CH_SCAN) * 2 + V(CH_SCAN_B) + 1;
            if (d == 4)
                d = 0;
            V(CH_SCAN) = (d >> 1) & 1;
            V(CH_SCAN_B) = d & 1;
            V(CH_VOTE_B) = 0;
            V(CH_VOTE_A) = 0;
        } else {
            V(CH_SCAN) = Flip(V(CH_SCAN));
        }
        return true;
    }
    case CH_TABLE_NUMBER:
        // A click is accepted here but changes nothing.
        return true;
    case CH_ENC_KIND: {
        const int k = (V(nItem) + 1) % 3;
        V(nItem) = k;
        // The code starts over at 67.0 Hz or DCS 023, because the same number means tenths of a
        // hertz for one kind and an octal code for the other.
        V(CH_ENC_CODE) = k == TONE_CTCSS ? kCtcssDefault : k == TONE_DCS ? kDcsDefault : 0;
        V(CH_ENC_DCS_INV) = 0;
        return true;
    }
    case CH_DEC_KIND: {
        const int k = (V(nItem) + 1) % 3;
        V(nItem) = k;
        V(CH_DEC_CODE) = k == TONE_CTCSS ? kCtcssDefault : k == TONE_DCS ? kDcsDefault : 0;
        V(CH_DEC_DCS_BOTH) = 0;
        V(CH_DEC_DCS_INV) = 0;
        // Encode follows decode here just as in SetToneText.
        V(CH_ENC_KIND) = V(CH_DEC_KIND);
        V(CH_ENC_CODE) = V(CH_DEC_CODE);
        V(CH_ENC_DCS_INV) = 0;
        return true;
    }
    case CH_TABLE_KIND: {
        const int k = (V(nItem) + 1) % 3;
        V(nItem) = k;
        // The number has to change along with the kind: CalcDerived reads number 0 as no tone, so
        // a new kind left with number 0 would be lost at the next load.
        V(CH_TABLE_NUMBER) = k != TONE_NONE ? 1 : 0;
        return true;
    }
    default:
        return false;
    }
}

bool HChannelRecord::IsAusCbLocked(int nItem, int nMode) const
{
    if (m_pOwner == nullptr)
        return false;
    const BOOL bAusCb = IsAusCbRegion(nMode, m_pOwner->GetMarketingData(HMarketingData::FIRMWARE_VERSION),
                                      m_pOwner->GetMarketingData(HMarketingData::CUSTOMIZE_CODE),
                                      m_pOwner->GetMarketingData(HMarketingData::REGION_CODE));
    // Group 0 starts at channel 0, so an index below its channel count means the channel belongs
    // to that group. Channels of later groups are never locked.
    if (!bAusCb || m_nIndex >= m_pOwner->GetGroupChannelCount(0))
        return false;
    if (nItem == CH_TX_OFF || nItem == CH_BANDWIDTH)
        return true;
    // These items are locked on the three listed channels, while transmit off and bandwidth are
    // locked throughout the group.
    if (nItem == CH_SIG_TYPE || nItem == CH_ENCRYPTION || nItem == CH_TABLE_KIND || nItem == CH_SIG_NUMBER)
        return std::find(std::begin(kAusCbLockedChannels), std::end(kAusCbLockedChannels), m_nIndex)
            != std::end(kAusCbLockedChannels);
    return false;
}
