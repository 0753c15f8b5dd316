/*
 * Reads the channel groups from a radio image, keeps them consistent in memory and writes them
 * back. Load takes the limits from the owner, runs a field walk over the image arrays, folds the
 * scan, VTS and vote flags into one choice and ends in Normalize. Save normalizes again, splits
 * that choice back into flags and runs the same walk for writing. A group's first channel is not
 * stored: it is the sum of the counts before it, so changing one count moves the later groups.
 * Load puts the vote flags and the AUS CB switch into globals, so the last object loaded decides
 * them.
 */
#include "HChannelGroupData.h"

#include <algorithm>

#include "HChannelGroupAccessor.h"
#include "HChannelRecord.h"
#include "HChannels.h"
#include "HGlobals.h"
#include "HImageMap.h"

namespace {

// Counts, priorities and current channels sit in word-swapped byte arrays: an even group uses
// the byte after its slot (rows 0-2), an odd group the byte before it (rows 8-10). The flags are
// one bit per group, stored inverted.
const HFieldDesc kGroupTable[] = {
    {FIELD_BITS, +1, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},   // 0 channel count, even groups
    {FIELD_BITS, +1, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},   // 1 priority channel, even groups
    {FIELD_BITS, +1, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},   // 2 current channel, even groups
    {FIELD_BITS, 0, 0, 1, 0, "", 1, 0, 1, 0, 0, 0},    // 3 VTS
    {FIELD_BITS, 0, 0, 1, 0, "", 1, 0, 1, 0, 0, 0},    // 4 in use
    {FIELD_BITS, 0, 0, 1, 0, "", 1, 0, 1, 0, 0, 0},    // 5 scan
    {FIELD_TEXT, 0, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},    // 6 tag
    {FIELD_BITS, 0, 0, 1, 0, "", 1, 0, 1, 0, 0, 0},    // 7 vote
    {FIELD_BITS, -1, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},   // 8 channel count, odd groups
    {FIELD_BITS, -1, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},   // 9 priority channel, odd groups
    {FIELD_BITS, -1, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},   // 10 current channel, odd groups
    {FIELD_NONE, 0, 0, 0, 0, "", 0, 0, 1, 0, 0, 0},    // 11 holds no field
};
// Must match the number of rows in kGroupTable, the empty row 11 included.
constexpr int kGroupFieldCount = 12;
// Distance from the even row to the odd row of the same value: ids 0-2 become rows 8-10.
constexpr int kOddRowOffset = 8;

const HComboItem kScanVoteItems[] = {
    {"None", 0, 1}, {"VTS", 1, 1}, {"SCAN", 2, 1}, {"SCAN VTS", 3, 1}, {"Vote", 7, 1},
};
const HComboItemTable kScanVoteTable = {6, 5, "", 0, 0, "", 0};

constexpr int kVoteFirmware = 146;  // vote groups from the firmware after this version
constexpr int kVoteMarketType = 8;
// Sets all three low bits, so it cannot collide with the choices 0-3 built from the VTS bit (1)
// and the scan bit (2).
constexpr int kPackVote = 7;

// Both conditions must hold: version 147 with market type 8 qualifies, version 146 does not.
bool IsVoteFirmware()
{
    return g_nFirmwareVersion > kVoteFirmware && g_nMarketType == kVoteMarketType;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// HChannelGroupEntry

HChannelGroupEntry::HChannelGroupEntry() = default;
HChannelGroupEntry::~HChannelGroupEntry() = default;

// Turns a value id into a table row. The current channel (id 2) is row 2 for group 4 but row 10
// for group 5. Flags and the tag have one row for both parities, which equals their id.
int HChannelGroupEntry::RowOf(int nId, int nIndex)
{
    if (nId <= GROUP_CURRENT && nIndex % 2 != 0)
        return nId + kOddRowOffset;
    return nId;
}

void HChannelGroupEntry::SetDefault(const HChannelGroupAccessor& accessor, int nIndex, HChannels* pOwner)
{
    m_pOwner = pOwner;
    m_nIndex = nIndex;
    // Stops before GROUP_SCAN_VOTE because that id has no field in the image: row 8 of the table
    // is the channel count of odd groups.
    for (int nId = 0; nId < GROUP_SCAN_VOTE; ++nId)
        m_aValues[static_cast<std::size_t>(nId)] = nId == GROUP_TAG ? 0 : accessor.GetDefault(RowOf(nId, nIndex));
    m_aValues[GROUP_SCAN_VOTE] = 0;
    m_strTag = QString::asprintf("GROUP%03d", nIndex + 1);
    // This array is global and covers all groups, so defaulting a single entry resets the vote
    // mode of the others too.
    std::fill(std::begin(g_aGroupVoteMode), std::end(g_aGroupVoteMode), 0);
}

void HChannelGroupEntry::LoadField(const HChannelGroupAccessor& accessor, int nId, const BYTE* pTag)
{
    // The row depends on the index given to SetDefault, so an entry must have been defaulted with
    // its own position before any field is loaded or saved.
    const int nRow = RowOf(nId, m_nIndex);
    if (nId == GROUP_TAG && pTag != nullptr)
        HChannelRecord::DecodeText(accessor, pTag, kGroupTable[GROUP_TAG].nWidth, m_strTag);
    else if (nId == GROUP_TAG)
        m_strTag = accessor.GetText(nRow);
    else if (nId >= 0 && nId < GROUP_SCAN_VOTE)
        m_aValues[static_cast<std::size_t>(nId)] = accessor.GetValue(nRow);
}

void HChannelGroupEntry::SaveField(HChannelGroupAccessor& accessor, int nId) const
{
    // Ids outside 0-7 write nothing; the packed choice reaches the image only through the flags
    // that UnpackScanVote sets.
    const int nRow = RowOf(nId, m_nIndex);
    if (nId == GROUP_TAG)
        accessor.SetText(nRow, m_strTag);
    else if (nId >= 0 && nId < GROUP_SCAN_VOTE)
        accessor.SetValue(nRow, m_aValues[static_cast<std::size_t>(nId)]);
}

int HChannelGroupEntry::GetData(int nId) const
{
    // Returns -1 for an unknown id, so callers can tell it from a stored 0.
    return nId >= 0 && nId < GROUP_VALUE_COUNT ? m_aValues[static_cast<std::size_t>(nId)] : -1;
}

void HChannelGroupEntry::SetData(int nId, int nValue)
{
    if (nId >= 0 && nId < GROUP_VALUE_COUNT)
        m_aValues[static_cast<std::size_t>(nId)] = nValue;
}

QString HChannelGroupEntry::GetText(int nId) const
{
    return nId == GROUP_TAG ? m_strTag : QString();
}

void HChannelGroupEntry::SetText(int nId, const QString& strText)
{
    if (nId == GROUP_TAG)
        m_strTag = strText;
}

void HChannelGroupEntry::Clear()
{
    m_aValues[GROUP_COUNT_ITEM] = 0;
    // A stored 0 would mean the group's first channel, so "none" needs its own value, 255.
    m_aValues[GROUP_PRIORITY] = GROUP_NO_PRIORITY;
    m_aValues[GROUP_CURRENT] = 0;
    m_aValues[GROUP_VTS] = 0;
    m_aValues[GROUP_IN_USE] = 0;
    m_aValues[GROUP_SCAN] = 0;
}

// VTS and scan outrank the vote flag: with VTS, scan and vote all set the result is 3, and the
// vote shows only when the other two are clear. The results are the values listed in
// kScanVoteItems.
void HChannelGroupEntry::PackScanVote()
{
    const bool bVts = m_aValues[GROUP_VTS] != 0;
    const bool bScan = m_aValues[GROUP_SCAN] != 0;
    int nPacked = 0;
    if (bVts && bScan)
        nPacked = 3;
    else if (bVts)
        nPacked = 1;
    else if (bScan)
        nPacked = 2;
    else if (m_aValues[GROUP_VOTE] != 0)
        nPacked = kPackVote;
    m_aValues[GROUP_SCAN_VOTE] = nPacked;
}

// Splits the choice by its bits: 3 gives VTS 1 and scan 1, 2 gives VTS 0 and scan 1. The value 7
// means vote only when IsVoteFirmware holds; otherwise it goes through the same bit split and sets
// both VTS and scan.
void HChannelGroupEntry::UnpackScanVote(int nIndex)
{
    const int a = m_aValues[GROUP_SCAN_VOTE] & 7;
    const bool bValidIndex = nIndex >= 0 && nIndex < GROUP_VOTE_MODES;
    if (IsVoteFirmware() && a == kPackVote) {
        // The index check guards only the global array; the flags of this entry are set whatever
        // the index is.
        if (bValidIndex)
            g_aGroupVoteMode[nIndex] = GROUP_VOTE_MODE_ON;
        m_aValues[GROUP_VOTE] = 1;
        m_aValues[GROUP_VTS] = 0;
        m_aValues[GROUP_SCAN] = 0;
    } else {
        if (bValidIndex)
            g_aGroupVoteMode[nIndex] = 0;
        m_aValues[GROUP_VTS] = a & 1;
        m_aValues[GROUP_SCAN] = (a >> 1) & 1;
        m_aValues[GROUP_VOTE] = 0;
    }
}

void HChannelGroupEntry::CopyFrom(const HChannelGroupEntry& other)
{
    // The index and owner stay as they are, so copied values are later stored in this group's own
    // place and with its own even or odd row.
    m_aValues = other.m_aValues;
}

// ---------------------------------------------------------------------------------------------
// HChannelGroupData

HChannelGroupData::HChannelGroupData()
{
    InitItemTable();
    // Gives the groups valid indexes and tags before an owner is known. Until one is set,
    // ChannelIsEnable answers false for every channel.
    SetDefault(nullptr);
}

HChannelGroupData::~HChannelGroupData() = default;

void HChannelGroupData::SetDefault(HChannels* pOwner)
{
    m_pOwner = pOwner;
    // Built without an image because only the descriptor defaults are asked for here.
    const HChannelGroupAccessor accessor(kGroupTable, kGroupFieldCount, nullptr);
    for (int g = 0; g < GROUP_MAX; ++g)
        m_aGroups[static_cast<std::size_t>(g)].SetDefault(accessor, g, pOwner);
}

void HChannelGroupData::InitItemTable()
{
    // The lists are static tables shared by all entries, so the pointers stay valid and are not
    // owned.
    m_apItemTable.fill(&kScanVoteTable);
    m_apItemList.fill(kScanVoteItems);
}

const HComboItemTable* HChannelGroupData::GetItemTable(int nId) const
{
    return IsValidGroup(nId) ? m_apItemTable[static_cast<std::size_t>(nId)] : nullptr;
}

const HComboItem* HChannelGroupData::GetItemList(int nId) const
{
    return IsValidGroup(nId) ? m_apItemList[static_cast<std::size_t>(nId)] : nullptr;
}

// Goes array by array, and within an array group by group, calling visit once the accessor stands
// on that group's element. With 8 arrays and 8 groups that makes 64 calls. The visitor must read
// or write at once, since the next step moves the accessor. Load and Save share this walk, so both
// use the same layout.
template <class Visit>
void HChannelGroupData::WalkFields(HChannelGroupAccessor& acc, Visit visit)
{
    // Byte arrays, one byte per group; flag bytes, one bit per group counted from bit 7, except
    // the vote flags, counted from bit 0; tags of 8 characters.
    struct HArray {
        // Start of the array, handed to SetBase.
        int nBase;
        int nId;
        int nBits;   // 0: byte records of nBytes
        int nBytes;
        // True when group 0 sits in bit 0 instead of bit 7.
        bool bFromLowBit;
    };
    static constexpr HArray kArrays[] = {
        {HImageMap::GROUP_ARRAY_1, GROUP_COUNT_ITEM, 0, 1, false},
        {HImageMap::GROUP_ARRAY_2, GROUP_PRIORITY, 0, 1, false},
        {HImageMap::GROUP_ARRAY_3, GROUP_CURRENT, 0, 1, false},
        {HImageMap::GROUP_FLAGS_1, GROUP_VTS, 1, 0, false},
        {HImageMap::GROUP_FLAGS_2, GROUP_IN_USE, 1, 0, false},
        {HImageMap::GROUP_FLAGS_3, GROUP_SCAN, 1, 0, false},
        {HImageMap::GROUP_NAMES, GROUP_TAG, 0, HImageMap::GROUP_NAME_SIZE, false},
        {HImageMap::GROUP_VOTE_FLAGS, GROUP_VOTE, 1, 0, true},
    };
    for (const HArray& array : kArrays) {
        acc.SetBase(array.nBase);
        if (array.nBits != 0)
            acc.SetRecordBits(array.nBits);
        else
            acc.SetRecordSize(array.nBytes);
        for (HChannelGroupEntry& group : m_aGroups) {
            const int g = group.GetIndex();
            // The accessor mirrors bits, so counting from the low end means mirroring the record
            // first: group 0 becomes record 7, which the accessor places at bit 7 - 7 = 0. This
            // relies on the 8 groups filling exactly one byte.
            if (array.nBits != 0)
                acc.SelectBitRecord(array.bFromLowBit ? GROUP_MAX - 1 - g : g);
            else
                acc.SelectRecord(g);
            visit(group, array.nId);
        }
    }
}

void HChannelGroupData::Load(const BYTE* pImage)
{
    // The limits must be in place before Normalize uses them. Without an owner the previous limits
    // stay, which at first are 8 groups and 128 channels.
    if (m_pOwner != nullptr) {
        // The group limit bounds the loops over the fixed array of 8, so it is clamped even if the
        // owner reports more.
        m_nMaxGroup = std::clamp(m_pOwner->GetMaxGroup(), 0, GROUP_MAX);
        m_nMaxChannel = m_pOwner->GetMaxChannel();
        m_nChannelCount = m_pOwner->GetChannelCount();
    }
    // The accessor only reads here.
    HChannelGroupAccessor acc(kGroupTable, kGroupFieldCount, const_cast<BYTE*>(pImage));
    // The tag address is passed for each field, but LoadField uses it only for GROUP_TAG.
    WalkFields(acc, [&acc, pImage](HChannelGroupEntry& group, int nId) {
        group.LoadField(acc, nId, pImage + HImageMap::GroupNameOffset(group.GetIndex()));
    });

    // Taken from group 0's stored in-use flag, so it has to happen before Normalize recomputes
    // that flag from the channel count. Models other than AUS CB get TRUE, which leaves group 0
    // unrestricted.
    const bool bAusCb = m_pOwner != nullptr && m_pOwner->IsAusCbModel(0, 0);
    g_bAusCbGroupEnable = bAusCb ? (m_aGroups[0].IsEnable() ? TRUE : FALSE) : TRUE;

    std::fill(std::begin(g_aGroupVoteFlag), std::end(g_aGroupVoteFlag), 0);
    for (HChannelGroupEntry& group : m_aGroups) {
        const int g = group.GetIndex();
        g_aGroupVoteFlag[g] = group.GetData(GROUP_VOTE);
        // Only switches a mode on; modes set earlier are not cleared here but in SetDefault or
        // UnpackScanVote.
        if (g_aGroupVoteFlag[g] == 1)
            g_aGroupVoteMode[g] = GROUP_VOTE_MODE_ON;
        group.PackScanVote();
    }
    Normalize();
}

void HChannelGroupData::Save(BYTE* pImage)
{
    // Save changes the object as well as the image: counts, priorities, in-use flags and current
    // channels are corrected first, so the image gets a consistent set.
    Normalize();
    // The packed choice wins over the separate flags at this point. An edit made to GROUP_VTS,
    // GROUP_SCAN or GROUP_VOTE alone is overwritten; edit GROUP_SCAN_VOTE instead.
    for (HChannelGroupEntry& group : m_aGroups)
        group.UnpackScanVote(group.GetIndex());

    // With the AUS CB group switched off, group 0 is stored as not in use whatever it holds.
    HChannelGroupAccessor acc(kGroupTable, kGroupFieldCount, pImage);
    WalkFields(acc, [&acc](HChannelGroupEntry& group, int nId) {
        if (nId == GROUP_IN_USE && group.GetIndex() == 0 && !g_bAusCbGroupEnable)
            acc.SetValue(GROUP_IN_USE, 0);
        else
            group.SaveField(acc, nId);
    });
}

int HChannelGroupData::GetGroupData(int nGroup, int nId) const
{
    // An invalid group gives -1, the same answer as an unknown id.
    return IsValidGroup(nGroup) ? GetEntry(nGroup).GetData(nId) : -1;
}

void HChannelGroupData::SetGroupData(int nGroup, int nId, int nValue)
{
    if (IsValidGroup(nGroup))
        GetEntry(nGroup).SetData(nId, nValue);
}

QString HChannelGroupData::GetGroupText(int nGroup, int nId) const
{
    return IsValidGroup(nGroup) ? GetEntry(nGroup).GetText(nId) : QString();
}

void HChannelGroupData::SetGroupText(int nGroup, int nId, const QString& strText)
{
    if (IsValidGroup(nGroup))
        GetEntry(nGroup).SetText(nId, strText);
}

int HChannelGroupData::GetGroupStartChannel(int nGroup) const
{
    // An erased power-on group (0x1F) asks for group 31: there are only 8 to add up.
    const int nLast = std::clamp(nGroup, 0, GROUP_MAX);
    // With counts 16, 8 and 4, group 2 starts at channel 24, and asking for group 8 gives the
    // total of all counts.
    int nStart = 0;
    for (int g = 0; g < nLast; ++g)
        nStart += GetEntry(g).GetData(GROUP_COUNT_ITEM);
    return nStart;
}

// The stored value is relative: with 16 channels in group 0 and priority 3 in group 1, the result
// is 19. An invalid group answers -1 like a group without a priority channel.
int HChannelGroupData::GetPriorityChannel(int nGroup) const
{
    if (!IsValidGroup(nGroup))
        return -1;
    const int nPriority = GetEntry(nGroup).GetData(GROUP_PRIORITY);
    if (nPriority == GROUP_NO_PRIORITY)
        return -1;
    return GetGroupStartChannel(nGroup) + nPriority;
}

// First finds which group holds the channel, then accepts it only if that is the requested one.
// With counts 10 and 20, channel 12 lies in group 1 and is stored there as 2; asking for group 0
// gives FALSE.
BOOL HChannelGroupData::SetPriorityChannel(int nChannel, int nGroup, int& nOldRelative, int& nOldAbsolute)
{
    int nHolder = -1;
    int nEnd = 0;
    for (int g = 0; g < GROUP_MAX; ++g) {
        const int nStart = nEnd;
        nEnd += GetEntry(g).GetData(GROUP_COUNT_ITEM);
        // The end is exclusive, so a group with no channels spans nothing and cannot be the
        // holder.
        if (nChannel >= nStart && nChannel < nEnd) {
            nHolder = g;
            break;
        }
    }
    if (nHolder < 0 || nHolder != nGroup)
        return FALSE;
    HChannelGroupEntry& group = GetEntry(nGroup);
    const int nStart = GetGroupStartChannel(nGroup);
    nOldRelative = group.GetData(GROUP_PRIORITY);
    // When there was no priority channel, nOldRelative is 255 and this sum is not a real channel.
    // Test the relative value before using the absolute one.
    nOldAbsolute = nOldRelative + nStart;
    group.SetData(GROUP_PRIORITY, nChannel - nStart);
    return TRUE;
}

void HChannelGroupData::ClearPriorityChannel(int nGroup)
{
    SetGroupData(nGroup, GROUP_PRIORITY, GROUP_NO_PRIORITY);
}

// Looks for the first running end above the channel. With counts 10, 0 and 5, channel 10 passes
// the ends 10 and 10 and lands in group 2, so empty groups are stepped over. nGroup is set even
// when that group is not in use and the result is FALSE.
BOOL HChannelGroupData::GetParentGroup(int nChannel, int& nGroup) const
{
    int nEnd = 0;
    for (int g = 0; g < GROUP_MAX; ++g) {
        nEnd += GetEntry(g).GetData(GROUP_COUNT_ITEM);
        if (nEnd > nChannel) {
            nGroup = g;
            return GetEntry(g).IsEnable() ? TRUE : FALSE;
        }
    }
    return FALSE;
}

BOOL HChannelGroupData::GroupIsEnable(int nGroup) const
{
    // Checks against the model's group limit, not the array size of 8, so groups the model lacks
    // count as not in use.
    if (nGroup < 0 || nGroup >= m_nMaxGroup)
        return FALSE;
    return GetEntry(nGroup).IsEnable() ? TRUE : FALSE;
}

// Searches upward and then wraps: with groups 1 and 4 in use, 1 leads to 4 and 4 leads back to 1.
// Passing -1 starts the search at group 0.
int HChannelGroupData::GetNextEnabledGroup(int nGroup) const
{
    for (int g = nGroup + 1; g < m_nMaxGroup; ++g) {
        if (GroupIsEnable(g))
            return g;
    }
    for (int g = 0; g < nGroup && g < m_nMaxGroup; ++g) {
        if (GroupIsEnable(g))
            return g;
    }
    return nGroup;
}

void HChannelGroupData::TruncateGroups(int nCount)
{
    const int nKeep = std::clamp(nCount, 0, m_nMaxGroup);
    bool bAnyKept = false;
    for (int g = 0; g < nKeep; ++g)
        bAnyKept = bAnyKept || GetEntry(g).IsEnable();
    if (!bAnyKept) {
        for (int g = nKeep; g < m_nMaxGroup; ++g) {
            if (GetEntry(g).IsEnable()) {
                // Must come before the clearing loop, which would wipe the source. The tag is not
                // copied, so group 0 keeps its own name.
                GetEntry(0).CopyFrom(GetEntry(g));
                break;
            }
        }
    }
    for (int g = nKeep; g < m_nMaxGroup; ++g)
        GetEntry(g).Clear();
}

bool HChannelGroupData::ChannelIsEnable(int nChannel) const
{
    // Without an owner no channel counts as in use, so Normalize then drops the priorities and
    // sets current channels to 0.
    return m_pOwner != nullptr && m_pOwner->ChannelIsEnable(nChannel);
}

// The order of the passes matters. Counts are settled first because absolute channels are derived
// from them, priorities are checked against those channels, the in-use flags follow from the
// counts, and the current channels come last because they depend on both.
void HChannelGroupData::Normalize()
{
    const int M = m_nMaxGroup;
    const int C = m_nMaxChannel;
    const int K = m_nChannelCount;

    for (int g = M; g < GROUP_MAX; ++g)
        GetEntry(g).Clear();
    for (int g = 0; g < M; ++g) {
        if (GetEntry(g).GetData(GROUP_COUNT_ITEM) > K)
            GetEntry(g).SetData(GROUP_COUNT_ITEM, K);
    }
    int nBefore = 0;
    for (int g = 0; g < M; ++g) {
        HChannelGroupEntry& group = GetEntry(g);
        // Trims the group that crosses the channel limit and empties those after it: with a limit
        // of 128, counts 100, 40 and 10 become 100, 28 and 0.
        if (nBefore + group.GetData(GROUP_COUNT_ITEM) > C)
            group.SetData(GROUP_COUNT_ITEM, C - nBefore);
        nBefore += group.GetData(GROUP_COUNT_ITEM);
    }
    // Not a single channel is assigned, so group 0 takes them all; otherwise no group would be in
    // use.
    if (nBefore == 0 && M > 0)
        GetEntry(0).SetData(GROUP_COUNT_ITEM, K);

    for (int g = 0; g < M; ++g) {
        const int nPriority = GetPriorityChannel(g);
        if (nPriority >= 0 && !ChannelIsEnable(nPriority))
            ClearPriorityChannel(g);
    }
    for (int g = 0; g < M; ++g) {
        // The in-use flag is derived, not kept: whatever was loaded or set is replaced by whether
        // the group has channels.
        const bool bHasChannels = GetEntry(g).GetData(GROUP_COUNT_ITEM) != 0;
        const bool bInUse = g == 0 ? bHasChannels && g_bAusCbGroupEnable : bHasChannels;
        GetEntry(g).SetData(GROUP_IN_USE, bInUse ? 1 : 0);
    }
    for (int g = 0; g < M; ++g) {
        HChannelGroupEntry& group = GetEntry(g);
        if (!group.IsEnable()) {
            group.SetData(GROUP_CURRENT, 0);
            continue;
        }
        const int nStart = GetGroupStartChannel(g);
        // A current channel that is in use stays. Otherwise the first one in use within the group
        // is taken: if the group starts at 16 and channel 18 is the first in use, the value
        // becomes 2. If none is in use it becomes 0.
        if (ChannelIsEnable(nStart + group.GetData(GROUP_CURRENT)))
            continue;
        int nCurrent = 0;
        const int nCount = group.GetData(GROUP_COUNT_ITEM);
        for (int n = 0; n < nCount; ++n) {
            if (ChannelIsEnable(nStart + n)) {
                nCurrent = n;
                break;
            }
        }
        group.SetData(GROUP_CURRENT, nCurrent);
    }
}
