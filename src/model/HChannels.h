#pragma once
// The decoded form of everything channel-related in the memory image: the 128 channels, the 8
// groups, the tuning table, the records the channel rules need (hardware, paging codes,
// marketing) and twelve common values. The view keeps one for the grid; dialogs, sessions and
// reports build short-lived ones, Load them, ask or change them and Save them back.
#include <QString>
#include <array>

#include "HChannelGroupData.h"
#include "HChannelRecord.h"
#include "HDataObject.h"
#include "HHardwareData.h"
#include "HMarketingData.h"
#include "HPagingCodeData.h"
#include "HTuningTable.h"
#include "HTypes.h"

class HChannelAccessor;

class HChannels : public HDataObject {
public:
    // Common value ids. Only 1 and 2 are written to the image; 11 is derived.
    enum Common : int {
        COMMON_SPLIT = 0,               // default split in Hz (32 bits at 12680)
        COMMON_GROUP = 1,               // current group (byte 36)
        COMMON_CHANNEL = 2,             // current channel within the current group (byte 37)
        COMMON_RX_TUNE_REFERENCE = 3,   // Hz
        COMMON_RX_TUNE_VALUE = 4,
        COMMON_RX_TUNE_SLOPE_UP = 5,    // per 10 MHz
        COMMON_RX_TUNE_SLOPE_DOWN = 6,  // per 10 MHz
        COMMON_OPTION_A = 7,            // option unit parts
        COMMON_OPTION_B = 8,
        COMMON_OPTION_C = 9,
        COMMON_FCC_WORD = 10,
        COMMON_OPTION_UNIT = 11,        // option-unit code from 7, 8, 9
        COMMON_COUNT = 12,
    };
    static constexpr int STORED_COMMON_COUNT = 11;
    static constexpr int CHANNEL_MAX = 128;
    static constexpr int SMALL_MODEL_CHANNELS = 8;  // models without a display

    HChannels();
    ~HChannels() override;
    // Copies carry every value; their channels, groups and tuning table belong to the copy.
    HChannels(const HChannels& other);
    HChannels& operator=(const HChannels& other);

    // Descriptor defaults, channel tags, and the groups' and tuning table's defaults.
    void SetDefault();
    void Load(const BYTE* pImage);
    void Save(BYTE* pImage);

    // ---- Common values (ids 0-11; another id reads 0 and is ignored) ----
    int GetCommonData(int nId) const;
    // Changes the in-memory copy only for the read-only values.
    void SetCommonData(int nId, int nValue);
    void CalcOptionUnit();
    // The current group and channel: the first group in use and its first channel in use.
    void UpdateCurrentChannel();

    // ---- Channels (0-127; items 0-74) ----
    int GetChannelData(int nChannel, int nItem) const;
    void SetChannelData(int nChannel, int nItem, int nValue);
    QString GetChannelText(int nChannel, int nItem) const;
    void SetChannelText(int nChannel, int nItem, const QString& strText);
    // A typed grid cell for items 63 and 64 (MHz), 71 and 72 (encode and decode tone) and 73
    // (table tone); TRUE when the value was taken. Other items are taken unchanged.
    BOOL SetChannelDataText(int nChannel, int nItem, const QString& strText);
    // The item's next choice on a grid click; FALSE when the item has none.
    BOOL ToggleChannelData(int nChannel, int nItem);
    // Cycles the DCS options of the encode (nWhich 1) or decode (0) tone.
    void ToggleChannelToneOption(int nChannel, int nWhich);
    void CopyChannel(int nDestination, int nSource);
    // No channel keeps hand-set tuning values: the next Save recalculates them all.
    void ClearAdjustLocks();
    // The channel's own index, -1 outside 0 to GetMaxChannel() - 1.
    int GetChannelNumber(int nChannel) const;
    // In use; FALSE outside 0 to GetMaxChannel() - 1.
    BOOL ChannelIsEnable(int nChannel) const;
    // Channels nFirst to nEnd - 1 are not in use.
    void DisableChannels(int nFirst, int nEnd);
    int GetMaxChannel() const;
    int GetChannelCount() const;
    int GetMaxGroup() const;
    HChannelRecord& GetChannel(int nChannel);
    const HChannelRecord& GetChannel(int nChannel) const;
    // The item is fixed on the AUS CB model's group 0 (see HChannelRecord::IsAusCbLocked).
    BOOL IsAusCbLocked(int nChannel, int nItem, int nMode) const;

    // ---- FCC narrowband rule over the allocated channels ----
    BOOL IsChannelWide(int nChannel) const;
    BOOL IsChannelNarrowRequired(int nChannel) const;
    BOOL IsNarrowbandRuleOn() const;
    // Some allocated channel in use (or any allocated channel) is wide and requires narrow.
    BOOL CheckNarrowband() const;
    BOOL CheckNarrowbandAll() const;
    // Makes those channels narrow; TRUE when any was changed.
    BOOL ForceNarrowband();
    BOOL ForceNarrowbandAll();

    // ---- Groups (0-7) ----
    int GetGroupData(int nGroup, int nItem) const;
    void SetGroupData(int nGroup, int nItem, int nValue);
    QString GetGroupText(int nGroup, int nItem) const;
    void SetGroupText(int nGroup, int nItem, const QString& strText);
    const HComboItemTable* GetGroupItemTable(int nItem) const;
    const HComboItem* GetGroupItemList(int nItem) const;
    int GetGroupChannelCount(int nGroup) const;
    void SetGroupChannelCount(int nGroup, int nCount);
    int GetGroupStartChannel(int nGroup) const;
    // FALSE outside 0 to GetMaxGroup() - 1.
    BOOL GroupIsEnable(int nGroup) const;
    int GetNextEnabledGroup(int nGroup) const;
    void TruncateGroups(int nCount);
    // For a channel in use: its group into nGroup, and that group's in-use flag. FALSE for a
    // channel not in use (nGroup untouched).
    BOOL GetParentGroupNum(int nChannel, int& nGroup) const;
    int GetPriorityChannel(int nGroup) const;
    BOOL SetPriorityChannel(int nChannel, int nGroup, int& nOldRelative, int& nOldAbsolute);
    void ClearPriorityChannel(int nGroup);
    // Sum of the channel counts of groups 0 to GetMaxGroup() - 1.
    int GetAllocatedChannelCount() const;
    int GetFreeChannelCount() const;
    // Index of the last channel page in use: the allocated count / 3.
    int GetAllocatedBlockCount() const;

    // ---- Embedded records ----
    int GetHardwareData(int nId) const;
    QString GetHardwareText(int nId) const;
    void SetHardwareData(int nId, int nValue);
    int GetMarketingData(int nId) const;
    QString GetMarketingText(int nId) const;
    const HPagingCodeData& GetPagingCodeData() const { return m_paging; }
    HPagingCodeData& GetPagingCodeData() { return m_paging; }
    const HHardwareData& GetHardware() const { return m_hardware; }
    const HMarketingData& GetMarketing() const { return m_marketing; }
    HChannelGroupData& GetGroups() { return m_groups; }
    const HChannelGroupData& GetGroups() const { return m_groups; }
    HTuningTable& GetTuningTable() { return m_tuning; }
    const HTuningTable& GetTuningTable() const { return m_tuning; }
    // The tuning-table value of a channel item at a frequency (flag: the low power level for
    // item 50, the bandwidth for item 51).
    // nSegment: the tuning table's Segment of nHz when the caller has found it already.
    int GetTuningValue(int nHz, int nItem, int nFlag, int nSegment = -1) const;
    // Column nColumn of tuning points 0-15 along a line (see HTuningTable::SetFromLine).
    void SetTuningLine(int nColumn, int nRefHz, int nValue, int nSlopeAbove, int nSlopeBelow);

    // ---- Model and listing ----
    // FALSE when nFlag is non-zero; else the region code is 10 and nMode is not 1.
    BOOL IsAusCbModel(int nFlag, int nMode) const;
    // Pages of the printed channel list at nLines a page.
    int GetChannelPageCount(int nLines) const;
    int GetAusCbPageCount(int nLines) const;

private:
    enum class HArray;
    // Positions the accessor on each channel's element of each per-channel array in turn.
    template <class Visit>
    void WalkArrays(HChannelAccessor& acc, Visit visit);
    void LinkMembers();
    int AllocatedEnd() const;
    bool IsValidChannel(int nChannel) const { return nChannel >= 0 && nChannel < CHANNEL_MAX; }
    template <class Test>
    BOOL AnyAllocated(Test test) const;
    template <class Test>
    BOOL ForceAllocated(Test test);

    std::array<HChannelRecord, CHANNEL_MAX> m_aChannels;
    HChannelGroupData m_groups;
    HTuningTable m_tuning;
    HHardwareData m_hardware;
    HPagingCodeData m_paging;
    HMarketingData m_marketing;
    std::array<int, COMMON_COUNT> m_aCommon{};
};
