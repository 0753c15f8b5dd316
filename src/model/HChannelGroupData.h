#pragma once
// The 8 channel groups. Groups follow one another over the 128 channels: group 0 holds the
// first channels, group 1 the next ones and so on. Each has a channel count, a priority and a
// current channel (both counted from the group's first channel), scan, VTS and vote flags, an
// in-use flag and an 8-character tag. The groups live inside the channel table, which hands
// them its model limits and answers which channels are in use.
#include <QString>
#include <array>

#include "HComboItemTable.h"
#include "HDataObject.h"

class HChannels;
class HChannelGroupAccessor;

// Value ids of a group.
enum HGroupItem {
    GROUP_COUNT_ITEM = 0,     // channel count
    GROUP_PRIORITY = 1,       // priority channel, relative; GROUP_NO_PRIORITY = none
    GROUP_CURRENT = 2,        // current channel, relative
    GROUP_VTS = 3,
    GROUP_IN_USE = 4,
    GROUP_SCAN = 5,
    GROUP_TAG = 6,            // text; the value slot is not used
    GROUP_VOTE = 7,
    GROUP_SCAN_VOTE = 8,      // packed scan/VTS/vote choice, see PackScanVote
    GROUP_VALUE_COUNT = 9,
};
constexpr int GROUP_NO_PRIORITY = 255;
constexpr int GROUP_MAX = 8;

class HChannelGroupEntry {
public:
    HChannelGroupEntry();
    virtual ~HChannelGroupEntry();

    // Descriptor defaults, the tag "GROUP%03d" of index + 1; clears every group's vote mode.
    void SetDefault(const HChannelGroupAccessor& accessor, int nIndex, HChannels* pOwner);
    // One field (value id 0-7) through an accessor the group data has positioned on this group's
    // element of the field's array; counts, priorities and current channels pick the row for an
    // even or an odd group (word-swapped arrays).
    // The tag is decoded from pTag when given (into the string the group already holds).
    void LoadField(const HChannelGroupAccessor& accessor, int nId, const BYTE* pTag = nullptr);
    void SaveField(HChannelGroupAccessor& accessor, int nId) const;

    int GetIndex() const { return m_nIndex; }
    int GetData(int nId) const;
    void SetData(int nId, int nValue);
    QString GetText(int nId) const;
    void SetText(int nId, const QString& strText);
    bool IsEnable() const { return m_aValues[GROUP_IN_USE] != 0; }

    // No channels, no priority channel, no flags.
    void Clear();
    // Value 8 from the flags: 3 scan and VTS, 1 VTS, 2 scan, 7 vote, else 0.
    void PackScanVote();
    // The flags from value 8; a vote group only on the firmware that has vote groups.
    void UnpackScanVote(int nIndex);
    // Values 0-8 (not the tag).
    void CopyFrom(const HChannelGroupEntry& other);

private:
    static int RowOf(int nId, int nIndex);

    HChannels* m_pOwner = nullptr;
    int m_nIndex = 0;
    std::array<int, GROUP_VALUE_COUNT> m_aValues{};
    QString m_strTag;
};

class HChannelGroupData : public HDataObject {
public:
    HChannelGroupData();
    ~HChannelGroupData() override;

    // Keeps the owning channel table (may be null) and defaults the 8 groups.
    void SetDefault(HChannels* pOwner);
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);

    int GetGroupData(int nGroup, int nId) const;
    void SetGroupData(int nGroup, int nId, int nValue);
    QString GetGroupText(int nGroup, int nId) const;
    void SetGroupText(int nGroup, int nId, const QString& strText);
    HChannelGroupEntry& GetEntry(int nGroup) { return m_aGroups[static_cast<std::size_t>(nGroup)]; }
    const HChannelGroupEntry& GetEntry(int nGroup) const { return m_aGroups[static_cast<std::size_t>(nGroup)]; }

    void InitItemTable() override;
    // Ids 0-7 (all the same scan/VTS/vote list); null otherwise.
    const HComboItemTable* GetItemTable(int nId) const;
    const HComboItem* GetItemList(int nId) const;

    // Sum of the counts of the groups before it (at most the 8 groups there are).
    int GetGroupStartChannel(int nGroup) const;
    // Absolute priority channel, -1 when the group has none.
    int GetPriorityChannel(int nGroup) const;
    // When the channel lies in the group: stores it as the group's priority channel, hands back
    // the previous relative and absolute values, TRUE. Otherwise FALSE and nothing changes.
    BOOL SetPriorityChannel(int nChannel, int nGroup, int& nOldRelative, int& nOldAbsolute);
    void ClearPriorityChannel(int nGroup);
    // The group whose range holds the channel goes to nGroup; the result is its in-use flag.
    // A channel beyond every group gives FALSE and leaves nGroup alone.
    BOOL GetParentGroup(int nChannel, int& nGroup) const;
    // The in-use flag; FALSE outside 0 to the group limit - 1.
    BOOL GroupIsEnable(int nGroup) const;
    // The first group in use after the given one, else the first before it, else itself.
    int GetNextEnabledGroup(int nGroup) const;
    // Keeps groups 0 to count - 1 (moving the first later group in use to group 0 when none of
    // them is in use) and clears the rest.
    void TruncateGroups(int nCount);
    // Makes the groups fit the model's limits and the channels in use.
    void Normalize();

    int GetGroupLimit() const { return m_nMaxGroup; }
    // Re-targets the groups at another channel table (a copied one); the values stay.
    void SetOwner(HChannels* pOwner) { m_pOwner = pOwner; }

private:
    // Positions the accessor on each group's element of each group array in turn.
    template <class Visit>
    void WalkFields(HChannelGroupAccessor& acc, Visit visit);
    bool IsValidGroup(int nGroup) const { return nGroup >= 0 && nGroup < GROUP_MAX; }
    bool ChannelIsEnable(int nChannel) const;

    HChannels* m_pOwner = nullptr;
    std::array<HChannelGroupEntry, GROUP_MAX> m_aGroups;
    int m_nMaxGroup = GROUP_MAX;
    int m_nMaxChannel = 128;
    int m_nChannelCount = 128;
    std::array<const HComboItemTable*, GROUP_MAX> m_apItemTable{};
    std::array<const HComboItem*, GROUP_MAX> m_apItemList{};
};
