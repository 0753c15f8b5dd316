/*
 * Converts between the raw memory image and a decoded set of channels, groups, tuning points and
 * common values, and answers questions that need several of these at once. Load reads the
 * hardware, paging and marketing records first, because channel limits and array positions depend
 * on them, then the common values, the channels, the groups and the tuning table. Load and Save
 * move channel data through one shared walk, so both visit the same arrays in the same order. Save
 * reloads the hardware and paging records from the target image and writes back common values,
 * channels and groups, but not the tuning table. Groups own consecutive runs of channels, so a
 * group's first channel is the sum of the counts before it.
 */
#include "HChannels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "HChannelAccessor.h"
#include "HCommonFunc.h"
#include "HFccNarrowData.h"
#include "HFieldAccessor.h"
#include "HFieldCodec.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HImageMap.h"
#include "HLogPrint.h"
#include "HOptionData.h"
#include "HToneTables.h"

namespace {

// Only the current group and channel are written; the others belong to other records and are
// read here for the channel rules.
const HFieldDesc kCommonTable[HChannels::STORED_COMMON_COUNT] = {
    {FIELD_BITS, HImageMap::MISC_SPLIT, 0, 32, 0, "", 0, 0, 1, 1, 0, 0},       // 0 default split
    {FIELD_BITS, 36, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},                            // 1 current group
    {FIELD_BITS, 37, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},                            // 2 current channel
    {FIELD_BITS, HImageMap::RX_TUNE_REFERENCE, 0, 16, 0, "", 0, 0, 1, 1, FIELD_XFORM_MULTIPLY, 100000},
    {FIELD_BITS, 28, 0, 8, 0, "", 0, 0, 1, 1, 0, 0},                            // 4 RX tune value
    {FIELD_BITS, 29, 0, 8, 0, "", 0, 0, 1, 1, 0, 0},                            // 5 slope above
    {FIELD_BITS, 30, 0, 8, 0, "", 0, 0, 1, 1, 0, 0},                            // 6 slope below
    {FIELD_BITS, 34, 0, 3, 0, "", 0, 0, 1, 1, 0, 0},                            // 7 option unit A
    {FIELD_BITS, 34, 5, 3, 0, "", 0, 0, 1, 1, 0, 0},                            // 8 option unit B
    {FIELD_BITS, 42, 0, 7, 0, "", 0, 0, 1, 1, 0, 0},                            // 9 option unit C
    {FIELD_BITS, HImageMap::FCC_NARROW, 0, 16, 0, "", 0, 0, 1, 1, 0, 0},        // 10 FCC word
};

constexpr int kHzPerMHz = 1000000;
constexpr int kTypedHzMultiple = 10;

// A typed MHz value in Hz, rounded up to a multiple of 10. Values beyond the int range
// saturate: the range clamp of the snap then takes them to the band's limit.
int TypedHz(double dMHz)
{
    // Fractions of a hertz are dropped before rounding: 462.562505 MHz becomes 462562510 Hz, while
    // 462.5625 MHz is already a multiple of 10 and stays 462562500.
    const double d = std::trunc(dMHz * kHzPerMHz);
    // Well below the 64-bit maximum, so neither the cast nor the later addition of 10 can
    // overflow.
    constexpr double kLimit = 4.0e18;
    // Written as a negated comparison so that NaN, which fails every comparison, also ends here
    // instead of reaching the cast.
    if (!(d < kLimit))
        return std::numeric_limits<int>::max();
    if (!(d > -kLimit))
        return std::numeric_limits<int>::min();
    std::int64_t hz = static_cast<std::int64_t>(d);
    if (hz % kTypedHzMultiple != 0)
        hz = kTypedHzMultiple * (hz / kTypedHzMultiple) + kTypedHzMultiple;
    return HFieldCodec::SaturateToInt(hz);
}

// Tenths of a typed tone, or -1 when the number cannot be one.
int TypedTenths(double x)
{
    // Further decimals are cut, not rounded: 88.54 gives 885. NaN fails both comparisons and
    // yields -1, and the upper bound keeps the cast within int.
    const double d = std::trunc(x * 10.0);
    return d >= 0.0 && d < 1.0e6 ? static_cast<int>(d) : -1;
}

// Number of blocks of nDivisor needed to hold nValue, with a negative nValue counted as 0. The
// divisor must be positive; the page counts below return early for line counts of zero or less.
int CeilDiv(int nValue, int nDivisor)
{
    return RoundUp(std::max(nValue, 0), nDivisor) / nDivisor;
}

} // namespace

// Owners are linked first, then defaults are filled in, so the object can be used before any Load.
// The hardware, paging and marketing records keep the state their own constructors gave them.
HChannels::HChannels()
{
    LinkMembers();
    SetDefault();
}

HChannels::~HChannels() = default;

// A new data member has to be added both here and in the assignment operator. The links are set
// last so that the copied parts refer to this object and not to the source.
HChannels::HChannels(const HChannels& other)
    : HDataObject(other), m_aChannels(other.m_aChannels), m_groups(other.m_groups), m_tuning(other.m_tuning),
      m_hardware(other.m_hardware), m_paging(other.m_paging), m_marketing(other.m_marketing),
      m_aCommon(other.m_aCommon)
{
    LinkMembers();
}

HChannels& HChannels::operator=(const HChannels& other)
{
    // Self-assignment changes nothing, so the owner links are left as they are too.
    if (this != &other) {
        HDataObject::operator=(other);
        m_aChannels = other.m_aChannels;
        m_groups = other.m_groups;
        m_tuning = other.m_tuning;
        m_hardware = other.m_hardware;
        m_paging = other.m_paging;
        m_marketing = other.m_marketing;
        m_aCommon = other.m_aCommon;
        LinkMembers();
    }
    return *this;
}

// Makes this object the owner of its channels, groups and tuning table. It has to run after each
// construction or assignment, since an owner link names one particular object.
void HChannels::LinkMembers()
{
    for (HChannelRecord& channel : m_aChannels)
        channel.SetOwner(this);
    m_groups.SetOwner(this);
    // A table that already belongs to this object is left alone, which skips the reset and the
    // copy back.
    if (m_tuning.GetOwner() != this) {
        // The table only takes its owner with its defaults: keep the values across.
        const HTuningTable values(m_tuning);
        m_tuning.SetDefault(this);
        for (int p = 0; p < HTuningTable::POINT_COUNT; ++p) {
            for (int i = 0; i < HTuningPoint::VALUE_COUNT; ++i)
                m_tuning.SetData(p, i, values.GetData(p, i));
        }
    }
}

void HChannels::SetDefault()
{
    // No image is needed, because only the defaults in the descriptors are read.
    const HFieldAccessor common(kCommonTable, STORED_COMMON_COUNT, nullptr);
    for (int i = 0; i < STORED_COMMON_COUNT; ++i)
        m_aCommon[static_cast<std::size_t>(i)] = common.GetDefault(i);
    // The option-unit code has no row in the table, as it is derived, so the loop above does not
    // reach it.
    m_aCommon[COMMON_OPTION_UNIT] = 0;

    const HChannelAccessor acc(HChannelRecord::DescTable(), HChannelRecord::DEFAULT_ROWS, nullptr);
    for (int n = 0; n < CHANNEL_MAX; ++n)
        m_aChannels[static_cast<std::size_t>(n)].SetDefault(acc, n, this);
    m_groups.SetDefault(this);
    m_tuning.SetDefault(this);
}

// The per-channel arrays in the order both Load and Save walk them.
enum class HChannels::HArray { Records, InUse, Scan, BytesLow, BytesHigh, Words, ScanB };

// Moves the accessor to one element after another and calls visit with the array and the channel
// that element belongs to. One array is finished for its whole channel range before the next
// begins, so a channel is complete only after the last array has been walked.
template <class Visit>
void HChannels::WalkArrays(HChannelAccessor& acc, Visit visit)
{
    struct HArraySpec {
        HArray nArray;
        int nBase;
        int nWordSwap;
        int nBits;      // bit records of this many bits, else byte records of nBytes
        int nBytes;
        int nFirst;     // first channel; record r is channel nFirst + r
        int nCount;
    };
    // Uses the marketing record, which therefore has to be loaded before the walk. The answer
    // decides where the upper byte block lies and how many channels it covers.
    const bool bAusCb = IsAusCbModel(0, 0);
    // The one-byte records are split into two blocks: record 0 of the high block is channel
    // CHANNEL_BYTES_LOW_COUNT, not channel 0. First channel plus count must stay within
    // CHANNEL_MAX, because the array access below is not range-checked.
    const HArraySpec aSpecs[] = {
        {HArray::Records, HImageMap::CHANNEL_RECORDS, 0, 0, HImageMap::CHANNEL_RECORD_SIZE, 0, CHANNEL_MAX},
        {HArray::InUse, HImageMap::CHANNEL_IN_USE_FLAGS, 0, 1, 0, 0, CHANNEL_MAX},
        {HArray::Scan, HImageMap::CHANNEL_FLAGS_58, 1, 1, 0, 0, CHANNEL_MAX},
        {HArray::BytesLow, HImageMap::CHANNEL_BYTES_LOW, 0, 0, 1, 0, HImageMap::CHANNEL_BYTES_LOW_COUNT},
        {HArray::BytesHigh, bAusCb ? HImageMap::CHANNEL_BYTES_HIGH_AUS_CB : HImageMap::CHANNEL_BYTES_HIGH, 0, 0, 1,
         HImageMap::CHANNEL_BYTES_LOW_COUNT,
         bAusCb ? HImageMap::CHANNEL_BYTES_HIGH_COUNT_AUS_CB : HImageMap::CHANNEL_BYTES_HIGH_COUNT},
        {HArray::Words, HImageMap::CHANNEL_WORDS, 0, 0, 2, 0, CHANNEL_MAX},
        {HArray::ScanB, HImageMap::CHANNEL_FLAGS_56, 0, 1, 0, 0, CHANNEL_MAX},
    };
    for (const HArraySpec& spec : aSpecs) {
        // The accessor is reused for all arrays, so gap, word swap, base and record size are set
        // again for each one. Otherwise the page gap of the channel records would also shift the
        // flag and word arrays.
        acc.SetGap(0, 0);
        acc.SetWordSwap(spec.nWordSwap);
        acc.SetBase(spec.nBase);
        if (spec.nBits != 0)
            acc.SetRecordBits(spec.nBits);
        else
            acc.SetRecordSize(spec.nBytes);
        // Three records fill a FLASH page; the next one starts on the next page.
        if (spec.nArray == HArray::Records)
            acc.SetGap(HImageMap::CHANNELS_PER_PAGE, HImageMap::CHANNEL_PAGE_GAP);
        // r counts elements within the array, and nFirst turns it into a channel. Flags are
        // addressed by bit, everything else by byte.
        for (int r = 0; r < spec.nCount; ++r) {
            if (spec.nBits != 0)
                acc.SelectBitRecord(r);
            else
                acc.SelectRecord(r);
            visit(spec.nArray, m_aChannels[static_cast<std::size_t>(spec.nFirst + r)]);
        }
    }
}

// Order matters here: the marketing record selects the array layout, the hardware record gives the
// transmit power and the channel limit, and the current channel can be found only once channels
// and groups are both in place.
void HChannels::Load(const BYTE* pImage)
{
    m_hardware.Load(pImage);
    m_paging.Load(pImage);
    m_marketing.Load(pImage);
    // These are program-wide values, so loading any object of this class replaces them for all
    // code that reads them, even when the object is short-lived.
    g_nFirmwareVersion = m_marketing.GetData(HMarketingData::FIRMWARE_VERSION);
    // Stored one higher than the code in the image: code 0 gives market type 1.
    g_nMarketType = m_marketing.GetData(HMarketingData::CUSTOMIZE_CODE) + 1;
    g_nFirmwareType = m_marketing.GetData(HMarketingData::REGION_CODE);

    // The accessors only read here; they take the image as their common pointer type.
    BYTE* pData = const_cast<BYTE*>(pImage);
    const HFieldAccessor common(kCommonTable, STORED_COMMON_COUNT, pData);
    for (int i = 0; i < STORED_COMMON_COUNT; ++i)
        m_aCommon[static_cast<std::size_t>(i)] = common.GetValue(i);
    // Needs option parts A, B and C, which the loop above has just read.
    CalcOptionUnit();

    const int nTxPower = m_hardware.GetData(HHardwareData::TX_POWER);
    HChannelAccessor acc(HChannelRecord::DescTable(), HChannelRecord::TABLE_ROWS, pData);
    acc.UsePlan(&HChannelRecord::Plan());
    // The channel name is handed over as a direct pointer into the image, computed from the
    // channel's own index. The transmit power is set in this first pass, ahead of the CalcDerived
    // call in the byte pass.
    WalkArrays(acc, [&acc, nTxPower, pImage](HArray nArray, HChannelRecord& channel) {
        switch (nArray) {
        case HArray::Records:
            channel.Load(acc, pImage + HImageMap::ChannelRecordOffset(channel.GetIndex())
                                  + HImageMap::CHANNEL_NAME_OFFSET);
            channel.SetTxPower(nTxPower);
            break;
        case HArray::InUse: channel.LoadBit(acc, CH_IN_USE); break;
        case HArray::Scan: channel.LoadBit(acc, CH_SCAN); break;
        case HArray::BytesLow:
        case HArray::BytesHigh:
            channel.LoadByteRecord(acc);
            // Runs when the channel's main record, its first two flags and its byte record have
            // been read. The word record and the CH_SCAN_B flag follow later in the walk, so the
            // derived values cannot take them from this image.
            channel.CalcDerived();
            break;
        case HArray::Words: channel.LoadWordRecord(acc); break;
        case HArray::ScanB: channel.LoadBit(acc, CH_SCAN_B); break;
        }
    });

    m_groups.Load(pImage);
    m_tuning.Load(pImage);
    // Replaces the group and channel just read from the image whenever some group is in use; with
    // no group in use the stored pair stays.
    UpdateCurrentChannel();
}

void HChannels::Save(BYTE* pImage)
{
    // The channel rules work with the hardware the image holds now.
    m_hardware.Load(pImage);
    // In-memory changes to the hardware and paging records are not written by this method. The
    // marketing record is not reloaded, so the array layout follows the one this object already
    // holds.
    m_paging.Load(pImage);
    UpdateCurrentChannel();
    // Has to come before the walk, which writes the in-use flags. With groups of 10 and 6
    // channels, channels 16 to 127 are marked as not in use. The count depends on the display
    // type, hence the hardware load first.
    DisableChannels(GetAllocatedChannelCount(), CHANNEL_MAX);

    HFieldAccessor common(kCommonTable, STORED_COMMON_COUNT, pImage);
    for (int i = 0; i < STORED_COMMON_COUNT; ++i)
        common.SetValue(i, m_aCommon[static_cast<std::size_t>(i)]);

    HChannelAccessor acc(HChannelRecord::DescTable(), HChannelRecord::TABLE_ROWS, pImage);
    acc.UsePlan(&HChannelRecord::Plan());
    // Same walk as in Load, so an array added to WalkArrays needs a case in both visitors.
    WalkArrays(acc, [&acc](HArray nArray, HChannelRecord& channel) {
        switch (nArray) {
        case HArray::Records: channel.Save(acc); break;
        case HArray::InUse: channel.SaveBit(acc, CH_IN_USE); break;
        case HArray::Scan: channel.SaveBit(acc, CH_SCAN); break;
        case HArray::BytesLow:
        case HArray::BytesHigh: channel.SaveByteRecord(acc); break;
        case HArray::Words: channel.SaveWordRecord(acc); break;
        case HArray::ScanB: channel.SaveBit(acc, CH_SCAN_B); break;
        }
    });

    m_groups.Save(pImage);
}

// ---------------------------------------------------------------------------------------------
// Common values

int HChannels::GetCommonData(int nId) const
{
    return nId >= 0 && nId < COMMON_COUNT ? m_aCommon[static_cast<std::size_t>(nId)] : 0;
}

// Changing option part A, B or C does not refresh the option-unit code; CalcOptionUnit has to be
// called for that.
void HChannels::SetCommonData(int nId, int nValue)
{
    if (nId >= 0 && nId < COMMON_COUNT)
        m_aCommon[static_cast<std::size_t>(nId)] = nValue;
}

void HChannels::CalcOptionUnit()
{
    m_aCommon[COMMON_OPTION_UNIT] = HOptionData::CalcOptionUnitCode(
        m_aCommon[COMMON_OPTION_A], m_aCommon[COMMON_OPTION_B], m_aCommon[COMMON_OPTION_C]);
}

// Adds up group counts to find where each group's channels start. If group 0 is off with 10
// channels and group 1 is on with channel 10 unused and channel 11 in use, the result is group 1,
// channel 1.
void HChannels::UpdateCurrentChannel()
{
    int nStart = 0;
    for (int g = 0; g < GROUP_MAX; ++g) {
        const int nCount = m_groups.GetGroupData(g, GROUP_COUNT_ITEM);
        if (m_groups.GetEntry(g).IsEnable()) {
            m_aCommon[COMMON_GROUP] = g;
            // Stays 0 when the group has no channel in use, so the pair never keeps a channel
            // number from an earlier group.
            m_aCommon[COMMON_CHANNEL] = 0;
            for (int n = 0; n < nCount; ++n) {
                if (ChannelIsEnable(nStart + n)) {
                    m_aCommon[COMMON_CHANNEL] = n;
                    break;
                }
            }
            return;
        }
        // A group that is not in use still occupies its channels, so its count is added as well.
        nStart += nCount;
    }
}

// ---------------------------------------------------------------------------------------------
// Channels

HChannelRecord& HChannels::GetChannel(int nChannel)
{
    // Out-of-range numbers are clamped, not refused: -1 gives channel 0 and 200 gives channel 127.
    // Methods that must not touch a wrong channel check IsValidChannel first.
    return m_aChannels[static_cast<std::size_t>(std::clamp(nChannel, 0, CHANNEL_MAX - 1))];
}

const HChannelRecord& HChannels::GetChannel(int nChannel) const
{
    return m_aChannels[static_cast<std::size_t>(std::clamp(nChannel, 0, CHANNEL_MAX - 1))];
}

int HChannels::GetChannelData(int nChannel, int nItem) const
{
    // The check covers all 128 records whatever the model; only ChannelIsEnable and
    // GetChannelNumber apply the model's own limit.
    return IsValidChannel(nChannel) ? GetChannel(nChannel).GetData(nItem) : -1;
}

void HChannels::SetChannelData(int nChannel, int nItem, int nValue)
{
    if (IsValidChannel(nChannel))
        GetChannel(nChannel).SetData(nItem, nValue);
}

QString HChannels::GetChannelText(int nChannel, int nItem) const
{
    return IsValidChannel(nChannel) ? GetChannel(nChannel).GetText(nItem) : QString();
}

void HChannels::SetChannelText(int nChannel, int nItem, const QString& strText)
{
    if (IsValidChannel(nChannel))
        GetChannel(nChannel).SetText(nItem, strText);
}

BOOL HChannels::SetChannelDataText(int nChannel, int nItem, const QString& strText)
{
    if (!IsValidChannel(nChannel))
        return FALSE;
    HChannelRecord& channel = GetChannel(nChannel);
    switch (nItem) {
    case CH_RX_FREQUENCY:
    case CH_TX_FREQUENCY: {
        bool bNumber = false;
        // Text that is not a number and a value of zero are both refused before anything in the
        // channel changes.
        const double dMHz = HChannelRecord::ParseDecimal(strText, &bNumber, true);
        if (!bNumber || dMHz == 0.0)
            return FALSE;
        int nTxHz = TypedHz(dMHz);
        // Entering a receive frequency also sets the transmit frequency, at the snapped receive
        // value plus the default split: 462562500 Hz with a split of 5000000 Hz asks for 467562500
        // Hz. Entering a transmit frequency leaves the receive side alone.
        if (nItem == CH_RX_FREQUENCY) {
            const int nRxHz = channel.SnapFrequency(FREQ_RX, nTxHz);
            // The clock shifts are set from the snapped frequency, which may differ from the typed
            // one.
            channel.SetClockShiftOpt(nRxHz);
            channel.SetClockShiftRx(nRxHz);
            channel.SetData(CH_RX_TUNE_LOCK, 0);
            // Added in 64 bits so that a large split saturates instead of overflowing int.
            nTxHz = HFieldCodec::SaturateToInt(std::int64_t{nRxHz} + m_aCommon[COMMON_SPLIT]);
        }
        const int nSnapped = channel.SnapFrequency(FREQ_TX, nTxHz);
        channel.SetClockShiftTx(nSnapped);
        channel.SetData(CH_TX_LOCK, 0);
        // Comes last so that the check sees the channel as edited. The leading :: picks the global
        // function, since the member of the same name would hide it.
        if (::IsNarrowbandRuleOn() && GetNarrowbandPhase() == NARROWBAND_PHASE_FORCE && channel.IsWide()
            && channel.IsNarrowRequired())
            channel.SetData(CH_BANDWIDTH, 0);
        return TRUE;
    }
    case CH_ENC_KIND:
    case CH_DEC_KIND: {
        // The first two characters carry the tone kind and the rest is the code. An unknown prefix
        // is refused with the channel unchanged; once the prefix matches, the result is TRUE
        // whatever the code text holds.
        const int nKind = HChannelRecord::MatchTonePrefix(strText);
        if (nKind < 0)
            return FALSE;
        channel.SetData(nItem, nKind);
        channel.SetToneText(nItem == CH_ENC_KIND ? CH_ENC_CODE : CH_DEC_CODE, strText.mid(2));
        return TRUE;
    }
    case CH_TABLE_KIND: {
        if (channel.IsAusCbLocked(CH_TABLE_KIND, g_nHiddenMode))
            return FALSE;
        const int nKind = HChannelRecord::MatchTonePrefix(strText);
        if (nKind < 0)
            return FALSE;
        const QString strRest = strText.mid(2);
        // Cleared first, so a tone that is not in the tables leaves the channel with no table
        // tone. That still counts as taken and returns TRUE.
        channel.SetData(CH_TABLE_KIND, TONE_NONE);
        channel.SetData(CH_TABLE_NUMBER, 0);
        int nPosition = -1;
        // CTCSS tones are looked up in tenths, so 88.5 is searched as 885, while DCS codes are
        // read as octal digits.
        if (nKind == TONE_CTCSS)
            nPosition = HToneTables::FindCtcssTone(TypedTenths(HChannelRecord::ParseDecimal(strRest, nullptr, false)));
        else if (nKind == TONE_DCS)
            nPosition = HToneTables::FindDcsCode(HChannelRecord::ParseOctal(strRest, -1));
        if (nPosition >= 0) {
            channel.SetData(CH_TABLE_KIND, nKind);
            // Stored as position plus 1, because 0 stands for no table entry: the first tone in a
            // table is number 1.
            channel.SetData(CH_TABLE_NUMBER, nPosition + 1);
        }
        return TRUE;
    }
    default:
        return TRUE;
    }
}

BOOL HChannels::ToggleChannelData(int nChannel, int nItem)
{
    if (!IsValidChannel(nChannel))
        return FALSE;
    // Refreshes the derived code in case an option part was changed through SetCommonData since
    // the last Load.
    CalcOptionUnit();
    return GetChannel(nChannel).ToggleData(nItem) ? TRUE : FALSE;
}

void HChannels::ToggleChannelToneOption(int nChannel, int nWhich)
{
    if (IsValidChannel(nChannel))
        GetChannel(nChannel).ToggleToneOption(nWhich);
}

void HChannels::CopyChannel(int nDestination, int nSource)
{
    if (IsValidChannel(nDestination) && IsValidChannel(nSource))
        GetChannel(nDestination).CopyFrom(GetChannel(nSource));
}

void HChannels::ClearAdjustLocks()
{
    // Covers all 128 channels, including those not in use or outside any group.
    for (HChannelRecord& channel : m_aChannels)
        channel.ClearAdjustLocks();
}

int HChannels::GetChannelNumber(int nChannel) const
{
    if (nChannel < 0 || nChannel >= GetMaxChannel())
        return -1;
    return GetChannel(nChannel).GetIndex();
}

BOOL HChannels::ChannelIsEnable(int nChannel) const
{
    // On a model limited to 8 channels, channel 8 counts as not in use even if its flag is set.
    if (nChannel < 0 || nChannel >= GetMaxChannel())
        return FALSE;
    return GetChannel(nChannel).IsEnable() ? TRUE : FALSE;
}

void HChannels::DisableChannels(int nFirst, int nEnd)
{
    // Both ends are clamped to the array, and an empty or reversed range does nothing. Only the
    // in-use flag is cleared; this loop leaves the channel's other items alone.
    for (int n = std::max(nFirst, 0); n < std::min(nEnd, CHANNEL_MAX); ++n)
        GetChannel(n).SetData(CH_IN_USE, 0);
}

int HChannels::GetMaxChannel() const
{
    // Display type 0 means a model without a display. The answer is meaningful only once the
    // hardware record has been loaded.
    return m_hardware.GetDisplayType() != 0 ? CHANNEL_MAX : SMALL_MODEL_CHANNELS;
}

int HChannels::GetChannelCount() const
{
    return GetMaxChannel();
}

int HChannels::GetMaxGroup() const
{
    return m_hardware.GetDisplayType() != 0 ? GROUP_MAX : 1;
}

BOOL HChannels::IsAusCbLocked(int nChannel, int nItem, int nMode) const
{
    return IsValidChannel(nChannel) && GetChannel(nChannel).IsAusCbLocked(nItem, nMode) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------------------------
// FCC narrowband rule

BOOL HChannels::IsChannelWide(int nChannel) const
{
    return IsValidChannel(nChannel) && GetChannel(nChannel).IsWide() ? TRUE : FALSE;
}

BOOL HChannels::IsChannelNarrowRequired(int nChannel) const
{
    return IsValidChannel(nChannel) && GetChannel(nChannel).IsNarrowRequired() ? TRUE : FALSE;
}

BOOL HChannels::IsNarrowbandRuleOn() const
{
    return ::IsNarrowbandRuleOn();
}

int HChannels::AllocatedEnd() const
{
    // Group counts can add up to more than the array holds: eight groups of 20 make 160, cut to
    // 128. Without the limit GetChannel would clamp and hand out channel 127 again and again.
    return std::clamp(GetAllocatedChannelCount(), 0, CHANNEL_MAX);
}

// Shared search behind both checks; test decides which allocated channels are considered. It stops
// at the first match and changes nothing.
template <class Test>
BOOL HChannels::AnyAllocated(Test test) const
{
    for (int n = 0; n < AllocatedEnd(); ++n) {
        const HChannelRecord& channel = GetChannel(n);
        if (test(channel) && channel.IsWide() && channel.IsNarrowRequired())
            return TRUE;
    }
    return FALSE;
}

// Applies the same three conditions as AnyAllocated, so a check and its matching force method
// agree on the channels. It goes through the whole range instead of stopping, as each match has to
// be changed.
template <class Test>
BOOL HChannels::ForceAllocated(Test test)
{
    BOOL bChanged = FALSE;
    for (int n = 0; n < AllocatedEnd(); ++n) {
        HChannelRecord& channel = GetChannel(n);
        if (test(channel) && channel.IsWide() && channel.IsNarrowRequired()) {
            channel.SetData(CH_BANDWIDTH, 0);
            bChanged = TRUE;
        }
    }
    return bChanged;
}

BOOL HChannels::CheckNarrowband() const
{
    return AnyAllocated([](const HChannelRecord& channel) { return channel.IsEnable(); });
}

BOOL HChannels::CheckNarrowbandAll() const
{
    return AnyAllocated([](const HChannelRecord&) { return true; });
}

BOOL HChannels::ForceNarrowband()
{
    return ForceAllocated([](const HChannelRecord& channel) { return channel.IsEnable(); });
}

BOOL HChannels::ForceNarrowbandAll()
{
    return ForceAllocated([](const HChannelRecord&) { return true; });
}

// ---------------------------------------------------------------------------------------------
// Groups

int HChannels::GetGroupData(int nGroup, int nItem) const { return m_groups.GetGroupData(nGroup, nItem); }
void HChannels::SetGroupData(int nGroup, int nItem, int nValue) { m_groups.SetGroupData(nGroup, nItem, nValue); }
QString HChannels::GetGroupText(int nGroup, int nItem) const { return m_groups.GetGroupText(nGroup, nItem); }
void HChannels::SetGroupText(int nGroup, int nItem, const QString& strText)
{
    m_groups.SetGroupText(nGroup, nItem, strText);
}
const HComboItemTable* HChannels::GetGroupItemTable(int nItem) const { return m_groups.GetItemTable(nItem); }
const HComboItem* HChannels::GetGroupItemList(int nItem) const { return m_groups.GetItemList(nItem); }
int HChannels::GetGroupChannelCount(int nGroup) const { return m_groups.GetGroupData(nGroup, GROUP_COUNT_ITEM); }
// Groups lie back to back, so a new count shifts the first channel of each later group. This
// method sets the count and does not itself move channel records.
void HChannels::SetGroupChannelCount(int nGroup, int nCount)
{
    m_groups.SetGroupData(nGroup, GROUP_COUNT_ITEM, nCount);
}
int HChannels::GetGroupStartChannel(int nGroup) const { return m_groups.GetGroupStartChannel(nGroup); }
int HChannels::GetNextEnabledGroup(int nGroup) const { return m_groups.GetNextEnabledGroup(nGroup); }
void HChannels::TruncateGroups(int nCount) { m_groups.TruncateGroups(nCount); }
int HChannels::GetPriorityChannel(int nGroup) const { return m_groups.GetPriorityChannel(nGroup); }
BOOL HChannels::SetPriorityChannel(int nChannel, int nGroup, int& nOldRelative, int& nOldAbsolute)
{
    return m_groups.SetPriorityChannel(nChannel, nGroup, nOldRelative, nOldAbsolute);
}
void HChannels::ClearPriorityChannel(int nGroup) { m_groups.ClearPriorityChannel(nGroup); }

BOOL HChannels::GroupIsEnable(int nGroup) const
{
    if (nGroup < 0 || nGroup >= GetMaxGroup())
        return FALSE;
    return m_groups.GetEntry(nGroup).IsEnable() ? TRUE : FALSE;
}

// Callers should initialise nGroup: it is logged at the end even when the channel is not in use
// and nothing was assigned.
BOOL HChannels::GetParentGroupNum(int nChannel, int& nGroup) const
{
    HLOG(3, "[IN]GetParentGroupNum[Channel%d]", nChannel);
    BOOL bResult = FALSE;
    if (ChannelIsEnable(nChannel)) {
        HLOG(3, "[OUT]GetParentGroupNum [%d:]ChannelIsEnable", nChannel);
        bResult = m_groups.GetParentGroup(nChannel, nGroup);
    }
    HLOG(3, "[OUT]GetParentGroupNum[Group%d][RETURN%d]", nGroup, bResult);
    return bResult;
}

int HChannels::GetAllocatedChannelCount() const
{
    int nSum = 0;
    // Counts stored for groups the model does not offer are ignored, so a model without a display
    // counts group 0 alone.
    for (int g = 0; g < std::min(GetMaxGroup(), GROUP_MAX); ++g)
        nSum += GetGroupChannelCount(g);
    return nSum;
}

int HChannels::GetFreeChannelCount() const
{
    // Turns negative when the group counts add up to more than the model's channels.
    return GetMaxChannel() - GetAllocatedChannelCount();
}

int HChannels::GetAllocatedBlockCount() const
{
    return GetAllocatedChannelCount() / HImageMap::CHANNELS_PER_PAGE;
}

// ---------------------------------------------------------------------------------------------
// Embedded records

int HChannels::GetHardwareData(int nId) const { return m_hardware.GetData(nId); }
QString HChannels::GetHardwareText(int nId) const { return m_hardware.GetText(nId); }
void HChannels::SetHardwareData(int nId, int nValue) { m_hardware.SetData(nId, nValue); }
int HChannels::GetMarketingData(int nId) const { return m_marketing.GetData(nId); }
QString HChannels::GetMarketingText(int nId) const { return m_marketing.GetText(nId); }

// Maps a channel item to its tuning-table column and interpolates there. The power item picks
// column 2, 3 or 4 for flag 0, 1 or another value; the deviation item picks 5 for a non-zero flag
// and 6 for zero. Items not listed use column 0.
int HChannels::GetTuningValue(int nHz, int nItem, int nFlag, int nSegment) const
{
    int nColumn = 0;
    switch (nItem) {
    case CH_RX_CONTROL_A: nColumn = 8; break;
    case CH_RX_CONTROL_B: nColumn = 7; break;
    case CH_RX_CONTROL_C: nColumn = 11; break;
    case CH_RX_TUNING: nColumn = 13; break;
    case CH_TX_CONTROL_A: nColumn = 10; break;
    case CH_TX_CONTROL_B: nColumn = 9; break;
    case CH_TX_CONTROL_C: nColumn = 12; break;
    case CH_TX_TUNING: nColumn = 16; break;
    case CH_TX_TUNING_48: nColumn = 15; break;
    case CH_TX_TUNING_49: nColumn = 1; break;
    case CH_TX_POWER_TUNING: nColumn = nFlag == 0 ? 2 : nFlag == 1 ? 3 : 4; break;
    case CH_TX_DEVIATION_TUNING: nColumn = nFlag != 0 ? 5 : 6; break;
    case CH_TX_TUNING_52: nColumn = 14; break;
    default: break;
    }
    // A segment passed in must belong to nHz, as it is used without a check. A negative one is
    // looked up here.
    return m_tuning.InterpolateIn(nSegment >= 0 ? nSegment : m_tuning.Segment(nHz), nHz, nColumn);
}

void HChannels::SetTuningLine(int nColumn, int nRefHz, int nValue, int nSlopeAbove, int nSlopeBelow)
{
    m_tuning.SetFromLine(nColumn, nRefHz, nValue, nSlopeAbove, nSlopeBelow);
}

// ---------------------------------------------------------------------------------------------
// Model and listing

BOOL HChannels::IsAusCbModel(int nFlag, int nMode) const
{
    if (nFlag != 0)
        return FALSE;
    // Reads this object's own marketing record, not the global values, so the answer does not
    // change when another object loads a different image.
    return IsAusCbRegion(nMode, m_marketing.GetData(HMarketingData::FIRMWARE_VERSION),
                         m_marketing.GetData(HMarketingData::CUSTOMIZE_CODE),
                         m_marketing.GetData(HMarketingData::REGION_CODE));
}

// Counts channels that are in use and whose group is in use as well. When the AUS CB group is
// active, group 0 fills pages of its own and the other channels start on a new page.
int HChannels::GetChannelPageCount(int nLines) const
{
    if (nLines <= 0)
        return 0;
    int nCounted = 0;
    for (int n = 0; n < GetMaxChannel(); ++n) {
        int nGroup = 0;
        if (ChannelIsEnable(n) && GetParentGroupNum(n, nGroup))
            ++nCounted;
    }
    if (IsAusCbModel(0, 0) && g_bAusCbGroupEnable) {
        const int nAusCb = GetGroupChannelCount(0);
        // At 50 lines a page, 100 listed channels with 40 in group 0 need 1 + 2 = 3 pages, where
        // one continuous list would need 2. If group 0 has more channels than were counted, the
        // second part is 0.
        return CeilDiv(nAusCb, nLines) + CeilDiv(nCounted - nAusCb, nLines);
    }
    return CeilDiv(nCounted, nLines);
}

// Gives the group 0 share of GetChannelPageCount under the same conditions, and 0 when group 0 has
// no pages of its own.
int HChannels::GetAusCbPageCount(int nLines) const
{
    if (nLines <= 0 || !(IsAusCbModel(0, 0) && g_bAusCbGroupEnable))
        return 0;
    return CeilDiv(GetGroupChannelCount(0), nLines);
}
