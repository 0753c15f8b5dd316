#include "HMiscData.h"

#include <algorithm>
#include <iterator>

#include "HFieldAccessor.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HImageMap.h"

namespace {

const HFieldDesc kMiscTable[HMiscData::FIELD_COUNT] = {
    {FIELD_BITS, 676, 5, 3, 0, "", 0, 0, 1, 0, 0, 0},                   // 0 power-on condition
    {FIELD_BITS, 47, 6, 1, 0, "", 0, 0, 1, 0, 0, 0},                    // 1 bell
    {FIELD_BITS, 671, 1, 1, 0, "", 0, 0, 1, 0, 0, 0},                   // 2 noise-cancelling mic
    {FIELD_BITS, 670, 5, 2, 0, "", 0, 0, 1, 0, 0, 0},                   // 3 CTCSS tail elimination
    {FIELD_BITS, 670, 0, 1, 0, "", 0, 0, 1, 0, 0, 0},                   // 4 radio-to-radio clone
    {FIELD_BITS, 44, 7, 1, 1, "", 0, 0, 1, 0, 0, 0},                    // 5 power-on key lock
    {FIELD_BITS, 674, 0, 2, 0, "", 0, 0, 1, 0, 0, 0},                   // 6 ARTS mode
    {FIELD_BITS, 678, 7, 1, 1, "", 0, 0, 1, 0, 0, 0},                   // 7 ARTS beep
    {FIELD_BITS, 678, 6, 1, 0, "", 0, 0, 1, 0, 0, 0},                   // 8 ARTS TX time
    {FIELD_BITS, 641, 4, 3, 1, "", 0, 0, 1, 0, 0, 0},                   // 9 horn alert, high part
    {FIELD_BITS, 643, 7, 1, 0, "", 0, 0, 1, 0, 0, 0},                   // 10 external PTT
    {FIELD_BITS, 671, 7, 1, 0, "", 0, 0, 1, 0, 0, 0},                   // 11 off-hook scan
    {FIELD_BITS, 671, 6, 1, 0, "", 0, 0, 1, 0, 0, 0},                   // 12 off-hook signalling
    {FIELD_BITS, 671, 5, 1, 1, "", 1, 0, 1, 0, 0, 0},                   // 13 off-hook call 4
    {FIELD_BITS, 671, 4, 1, 1, "", 1, 0, 1, 0, 0, 0},                   // 14 on-hook call 5
    {FIELD_BITS, 708, 1, 1, 0, "", 0, 0, 1, 0, 0, 0},                   // 15 ignition sense
    {FIELD_BITS, 642, 4, 1, 0, "", 1, 0, 1, 0, 0, 0},                   // 16 horn alert one time
    {FIELD_BITS, 671, 3, 1, 1, "", 1, 0, 1, 0, 0, 0},                   // 17 squelch release
    {FIELD_BITS, HImageMap::MISC_SPLIT, 0, 32, 0, "", 0, 0, 1, 0, 0, 0},  // 18 default split
    {FIELD_BITS, 735, 0, 8, 1, "", 0, 0, 1, 0, 0, 0},                   // 19 user LED on time
    {FIELD_BITS, 736, 0, 8, 20, "", 0, 0, 1, 0, 0, 0},                  // 20 user LED off time
    {FIELD_BITS, 147, 0, 8, 0, "", 0, 0, 1, 0, 0, 0},                   // 21 power-on channel
    {FIELD_BITS, 146, 0, 5, 0, "", 0, 0, 1, 0, 0, 0},                   // 22 power-on group
    {FIELD_BITS, 747, 0, 8, 255, "", 0, 0, 1, 0, 0, 0},                 // 23 horn alert, low part
};

const HComboItemTable kDisableEnable = {0, 0, "", 0, 0, "", 0};
const HComboItemTable kOffOn = {2, 0, "", 0, 0, "", 0};
const HComboItemTable kOnOff = {3, 0, "", 0, 0, "", 0};
const HComboItemTable kArtsTxTime = {7, 2, "", 250, 300, "sec", 0};

const HComboItem kPowerOnItems[] = {
    {"back-up", 0, 1}, {"Group 1", 1, 1}, {"DW", 2, 1}, {"SCAN", 3, 1}, {"Channel", 4, 1},
};
// On the AUS CB model the first group is the AUS CB group, offered only while it is in use.
const HComboItem kPowerOnItemsAusCb[] = {
    {"back-up", 0, 1}, {"AUS CB", 1, 1}, {"DW", 2, 1}, {"SCAN", 3, 1}, {"Channel", 4, 1},
};
const HComboItem kPowerOnItemsAusCbOff[] = {
    {"back-up", 0, 1}, {"AUS CB", 1, 0}, {"DW", 2, 1}, {"SCAN", 3, 1}, {"Channel", 4, 1},
};
const HComboItemTable kPowerOn = {6, 5, "", 0, 0, "", 0};

const HComboItem kTailItems[] = {{"Disable", 0, 1}, {"PTT Delay", 1, 1}, {"120 deg", 2, 1}, {"180 deg", 3, 1}};
const HComboItemTable kTail = {6, 4, "", 0, 0, "", 0};
const HComboItem kArtsModeItems[] = {{"TRX", 0, 1}, {"RX", 1, 1}, {"TX", 2, 1}};
const HComboItemTable kArtsMode = {6, 3, "", 0, 0, "", 0};
const HComboItem kSquelchReleaseItems[] = {{"Slow", 0, 1}, {"Fast", 1, 1}};
const HComboItemTable kSquelchRelease = {6, 2, "", 0, 0, "", 0};

// Horn-alert choices join field 9 (bits 8-10) and field 23 (bits 0-7).
const HComboItem kHornItems[] = {
    {"No Limited", 255, 1}, {"1 sec", 1, 1},     {"2 sec", 2, 1},     {"3 sec", 3, 1},
    {"5 sec", 5, 1},        {"10 sec", 511, 1},  {"20 sec", 767, 1},  {"30 sec", 1023, 1},
    {"40 sec", 1279, 1},    {"50 sec", 1535, 1}, {"60 sec", 1791, 1}, {"3 min", 2047, 1},
};
const HComboItem kHornItemsOld[] = {
    {"No Limited", 255, 1}, {"10 sec", 511, 1},  {"20 sec", 767, 1},  {"30 sec", 1023, 1},
    {"40 sec", 1279, 1},    {"50 sec", 1535, 1}, {"60 sec", 1791, 1}, {"3 min", 2047, 1},
};
const HComboItemTable kHorn = {6, 12, "", 0, 0, "", 0};
const HComboItemTable kHornOld = {6, 8, "", 0, 0, "", 0};
constexpr int kShortHornFirmware = 212;  // the short horn times from firmware 2.13 on

constexpr int kAusCbRefusedChannels[] = {8, 9, 42};

} // namespace

HMiscData::HMiscData()
{
    InitItemTable();
    SetDefault();
}

HMiscData::~HMiscData() = default;

void HMiscData::SetDefault()
{
    const HFieldAccessor acc(kMiscTable, FIELD_COUNT, nullptr);
    for (int i = 0; i < FIELD_COUNT; ++i)
        m_aValues[static_cast<std::size_t>(i)] = acc.GetDefault(i);
}

void HMiscData::Load(const BYTE* pImage)
{
    m_channels.Load(pImage);
    const HFieldAccessor acc(kMiscTable, FIELD_COUNT, const_cast<BYTE*>(pImage));
    for (int i = 0; i < FIELD_COUNT; ++i)
        m_aValues[static_cast<std::size_t>(i)] = acc.GetValue(i);
    m_aValues[POWER_ON_CHANNEL] += m_channels.GetGroupStartChannel(m_aValues[POWER_ON_GROUP]);
}

void HMiscData::Save(BYTE* pImage)
{
    // The record keeps the absolute channel; only the image holds it relative to its group.
    // The group start is summed exactly as on Load, so an unchanged record writes its bytes back.
    std::array<int, FIELD_COUNT> aStored = m_aValues;
    aStored[POWER_ON_CHANNEL] -= m_channels.GetGroupStartChannel(m_aValues[POWER_ON_GROUP]);
    HFieldAccessor acc(kMiscTable, FIELD_COUNT, pImage);
    for (int i = 0; i < FIELD_COUNT; ++i)
        acc.SetValue(i, aStored[static_cast<std::size_t>(i)]);
}

void HMiscData::ResetAfterUpload(BYTE* /*pImage*/)
{
    m_aValues[DEFAULT_SPLIT] = 0;
}

int HMiscData::GetData(int nId) const
{
    return nId >= 0 && nId < FIELD_COUNT ? m_aValues[static_cast<std::size_t>(nId)] : -1;
}

void HMiscData::SetData(int nId, int nValue)
{
    if (nId >= 0 && nId < FIELD_COUNT)
        m_aValues[static_cast<std::size_t>(nId)] = nValue;
}

void HMiscData::InitItemTable()
{
    const bool bNewHorn = g_nFirmwareVersion > kShortHornFirmware;
    const bool bAusCb = IsAusCbRegion(0, g_nFirmwareVersion, g_nMarketType, g_nFirmwareType) != FALSE;
    const HComboItem* pPowerOn = kPowerOnItems;
    if (bAusCb)
        pPowerOn = g_bAusCbGroupEnable ? kPowerOnItemsAusCb : kPowerOnItemsAusCbOff;

    const std::array<std::pair<const HComboItemTable*, const HComboItem*>, ITEM_TABLE_COUNT> aLists = {{
        {&kPowerOn, pPowerOn},                                       // 0 power-on condition
        {&kDisableEnable, DummyItems()},                             // 1 bell
        {&kDisableEnable, DummyItems()},                             // 2 noise-cancelling mic
        {&kTail, kTailItems},                                        // 3 CTCSS tail elimination
        {&kDisableEnable, DummyItems()},                             // 4 clone
        {&kOnOff, DummyItems()},                                     // 5 power-on key lock
        {&kArtsMode, kArtsModeItems},                                // 6 ARTS mode
        {&kOffOn, DummyItems()},                                     // 7 ARTS beep
        {&kArtsTxTime, DummyItems()},                                // 8 ARTS TX time
        {bNewHorn ? &kHorn : &kHornOld, bNewHorn ? kHornItems : kHornItemsOld},  // 9 horn alert
        {&kDisableEnable, DummyItems()},                             // 10 external PTT
        {&kDisableEnable, DummyItems()},                             // 11 off-hook scan
        {&kDisableEnable, DummyItems()},                             // 12 off-hook signalling
        {&kDisableEnable, DummyItems()},                             // 13 off-hook call 4
        {&kDisableEnable, DummyItems()},                             // 14 on-hook call 5
        {&kDisableEnable, DummyItems()},                             // 15 ignition sense
        {&kDisableEnable, DummyItems()},                             // 16 horn alert one time
        {&kSquelchRelease, kSquelchReleaseItems},                    // 17 squelch release
    }};
    for (int i = 0; i < ITEM_TABLE_COUNT; ++i) {
        m_apItemTable[static_cast<std::size_t>(i)] = aLists[static_cast<std::size_t>(i)].first;
        m_apItemList[static_cast<std::size_t>(i)] = aLists[static_cast<std::size_t>(i)].second;
    }
}

const HComboItemTable* HMiscData::GetItemTable(int nId) const
{
    return nId >= 0 && nId < ITEM_TABLE_COUNT ? m_apItemTable[static_cast<std::size_t>(nId)] : nullptr;
}

const HComboItem* HMiscData::GetItemList(int nId) const
{
    return nId >= 0 && nId < ITEM_TABLE_COUNT ? m_apItemList[static_cast<std::size_t>(nId)] : nullptr;
}

BOOL HMiscData::CheckPowerOnChannel(int nChannel, int& nGroup) const
{
    const BOOL bResult = m_channels.GetParentGroupNum(nChannel, nGroup);
    const bool bRefused = std::find(std::begin(kAusCbRefusedChannels), std::end(kAusCbRefusedChannels), nChannel)
        != std::end(kAusCbRefusedChannels);
    if (bResult && bRefused && nGroup == 0 && g_nFirmwareType == HImageMap::REGION_AUS_CB)
        return FALSE;
    return bResult;
}
