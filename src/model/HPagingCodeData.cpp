/*
 * Keeps a list of paging codes, each with a status, an action and a three-character code, and
 * moves them between the image and memory. Load and Save step an accessor through equal-sized
 * records and translate between the stored filler and an empty text, which marks an unused entry.
 * One further digit belongs to other settings and is read but not written. Entries point back to
 * their record, so construction, copying and assignment link them again.
 */
#include "HPagingCodeData.h"

#include <algorithm>
#include <iterator>

#include "HDtmfCodeAccessor.h"
#include "HImageMap.h"

namespace {

// Owned and written by the DTMF settings; read here only for the extra code digit.
// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kCommonDesc[] = {
    {FIELD_BITS, HImageMap::PAGING_COMMON, 0, 4, 10, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},
};

// One 2-byte entry; bit 4 of the first byte belongs to no field.
enum : int { kStatusRow = 0, kActionRow = 1, kCodeRow = 2, kEntryRows = 3 };
// Status takes bits 6 and 7 and action bit 5, which with the unused bit leaves 12 of the 16 bits
// for the three code characters. The row order must match the enum above, whose constants pick the
// rows.
const HFieldDesc kEntryDesc[kEntryRows] = {
    {FIELD_BITS, 0, 6, 2, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // status
    {FIELD_BITS, 0, 5, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // action
    {FIELD_TEXT, 0, 0, 3, 0, " ", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // code, pad digit 0
};

// What the image holds for "no code".
const char kNoCode[] = "###";

const HComboItem kActionItems[] = {{"ENC Only", 0, 1}, {"ENC & DEC", 1, 1}};
// The values are what the two status bits hold, 0 to 3, so the field has no room for a fifth
// status.
const HComboItem kStatusItems[] = {{"Normal", 0, 1}, {"Alarm", 1, 1}, {"Stun", 2, 1}, {"Kill", 3, 1}};

// Type of the tables whose choices come from an item array. The counts below are taken from the
// arrays, so an added item cannot leave them behind.
constexpr int kList = 6;
// {type, count, first text, start, step, unit, decimal}
const HComboItemTable kActionTable = {kList, static_cast<int>(std::size(kActionItems)), "", 0, 0, "", 0};
const HComboItemTable kStatusTable = {kList, static_cast<int>(std::size(kStatusItems)), "", 0, 0, "", 0};

bool IsValueId(int nId)
{
    return nId >= 0 && nId < HPagingCodeEntry::VALUE_COUNT;
}

// Texts are numbered from 0 on their own, apart from the value ids; index 0 is the code.
bool IsTextIndex(int nIndex)
{
    return nIndex >= 0 && nIndex < HPagingCodeEntry::TEXT_COUNT;
}

} // namespace

// The owner stays null until the record that holds the entry runs LinkEntries.
HPagingCodeEntry::HPagingCodeEntry() : m_pOwner(nullptr), m_aValue{}
{
}

HPagingCodeEntry::~HPagingCodeEntry() = default;

// The -1 for a bad id lies outside the 0 to 3 that the stored fields can hold, so it cannot be
// mistaken for a loaded value.
int HPagingCodeEntry::GetData(int nId) const
{
    return IsValueId(nId) ? m_aValue[nId] : -1;
}

void HPagingCodeEntry::SetData(int nId, int nValue)
{
    if (IsValueId(nId))
        m_aValue[nId] = nValue;
}

QString HPagingCodeEntry::GetText(int nIndex) const
{
    return IsTextIndex(nIndex) ? m_astrText[nIndex] : QString();
}

void HPagingCodeEntry::SetText(int nIndex, const QString& strText)
{
    if (IsTextIndex(nIndex))
        m_astrText[nIndex] = strText;
}

HPagingCodeData::HPagingCodeData() : m_nCommon(0)
{
    LinkEntries();
    InitItemTable();
    SetDefault();
}

HPagingCodeData::~HPagingCodeData() = default;

HPagingCodeData::HPagingCodeData(const HPagingCodeData& other) : HDataObject(other), m_nCommon(other.m_nCommon)
{
    std::copy(std::begin(other.m_aEntry), std::end(other.m_aEntry), std::begin(m_aEntry));
    LinkEntries();
    // The item tables are not copied from the other record, so a new object has to fill its own.
    InitItemTable();
}

HPagingCodeData& HPagingCodeData::operator=(const HPagingCodeData& other)
{
    if (this != &other) {
        HDataObject::operator=(other);
        m_nCommon = other.m_nCommon;
        std::copy(std::begin(other.m_aEntry), std::end(other.m_aEntry), std::begin(m_aEntry));
        // Replaces whatever owner came along with the copied entries. The item tables need no
        // refill, as both constructors have already pointed them at the same constants.
        LinkEntries();
    }
    return *this;
}

void HPagingCodeData::LinkEntries()
{
    for (HPagingCodeEntry& entry : m_aEntry)
        entry.m_pOwner = this;
}

void HPagingCodeData::SetDefault()
{
    const HFieldAccessor common(kCommonDesc, 1, nullptr);
    m_nCommon = common.GetDefault(0);
    const HDtmfCodeAccessor acc(kEntryDesc, kEntryRows, nullptr);
    for (HPagingCodeEntry& entry : m_aEntry) {
        entry.m_aValue[HPagingCodeEntry::STATUS] = acc.GetDefault(kStatusRow);
        entry.m_aValue[HPagingCodeEntry::ACTION] = acc.GetDefault(kActionRow);
        entry.m_astrText[0] = acc.GetDefaultText(kCodeRow);
    }
}

void HPagingCodeData::Load(const BYTE* pImage)
{
    // Load only reads through the accessors.
    BYTE* p = const_cast<BYTE*>(pImage);
    const HFieldAccessor common(kCommonDesc, 1, p);
    // The digit is refreshed only here, so a change made in the DTMF settings is seen after it has
    // reached the image and this record is loaded again.
    m_nCommon = common.GetValue(0);

    HDtmfCodeAccessor acc(kEntryDesc, kEntryRows, p);
    // The offsets in kEntryDesc count from the start of an entry; the base and record size place
    // entry n at n record sizes past PAGING_CODES.
    acc.SetBase(HImageMap::PAGING_CODES);
    acc.SetRecordSize(HImageMap::PAGING_CODE_SIZE);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        acc.SelectRecord(n);
        HPagingCodeEntry& entry = m_aEntry[n];
        entry.m_aValue[HPagingCodeEntry::STATUS] = acc.GetValue(kStatusRow);
        entry.m_aValue[HPagingCodeEntry::ACTION] = acc.GetValue(kActionRow);
        const QString strCode = acc.GetText(kCodeRow);
        entry.m_astrText[0] = strCode == QLatin1String(kNoCode) ? QString() : strCode;
    }
}

// Leaves m_nCommon out: the digit has another owner, and the copy held here may be older than what
// the image now contains.
void HPagingCodeData::Save(BYTE* pImage) const
{
    HDtmfCodeAccessor acc(kEntryDesc, kEntryRows, pImage);
    acc.SetBase(HImageMap::PAGING_CODES);
    acc.SetRecordSize(HImageMap::PAGING_CODE_SIZE);
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        acc.SelectRecord(n);
        const HPagingCodeEntry& entry = m_aEntry[n];
        acc.SetValue(kStatusRow, entry.m_aValue[HPagingCodeEntry::STATUS]);
        acc.SetValue(kActionRow, entry.m_aValue[HPagingCodeEntry::ACTION]);
        const QString& strCode = entry.m_astrText[0];
        // The reverse of the test in Load. A text of "###" set by a caller is stored the same way
        // as no code and so comes back empty.
        acc.SetText(kCodeRow, strCode.isEmpty() ? QString::fromLatin1(kNoCode) : strCode);
    }
}

// The pointer leads into the record's own entries, so it must not outlive the record, and changes
// made through it are what Save writes.
HPagingCodeEntry* HPagingCodeData::GetEntry(int nEntry)
{
    return nEntry >= 0 && nEntry < ENTRY_COUNT ? &m_aEntry[nEntry] : nullptr;
}

const HPagingCodeEntry* HPagingCodeData::GetEntry(int nEntry) const
{
    return nEntry >= 0 && nEntry < ENTRY_COUNT ? &m_aEntry[nEntry] : nullptr;
}

// A bad entry number and a bad value id both give -1, so the result does not tell which of the two
// was wrong.
int HPagingCodeData::GetData(int nEntry, int nId) const
{
    const HPagingCodeEntry* p = GetEntry(nEntry);
    return p != nullptr ? p->GetData(nId) : -1;
}

void HPagingCodeData::SetData(int nEntry, int nId, int nValue)
{
    HPagingCodeEntry* p = GetEntry(nEntry);
    if (p != nullptr)
        p->SetData(nId, nValue);
}

QString HPagingCodeData::GetText(int nEntry, int nIndex) const
{
    const HPagingCodeEntry* p = GetEntry(nEntry);
    return p != nullptr ? p->GetText(nIndex) : QString();
}

void HPagingCodeData::SetText(int nEntry, int nIndex, const QString& strText)
{
    HPagingCodeEntry* p = GetEntry(nEntry);
    if (p != nullptr)
        p->SetText(nIndex, strText);
}

void HPagingCodeData::InitItemTable()
{
    for (int n = 0; n < ENTRY_COUNT; ++n) {
        // Each entry has one action slot and one status slot, all sharing the same two tables.
        // GetItemTable and GetItemList therefore take a slot, such as STATUS_ITEM_TABLE + 2 for
        // entry 2, and not a value id.
        m_apItemTable[ACTION_ITEM_TABLE + n] = &kActionTable;
        m_apItemList[ACTION_ITEM_TABLE + n] = kActionItems;
        m_apItemTable[STATUS_ITEM_TABLE + n] = &kStatusTable;
        m_apItemList[STATUS_ITEM_TABLE + n] = kStatusItems;
    }
}

const HComboItemTable* HPagingCodeData::GetItemTable(int nSlot) const
{
    return nSlot >= 0 && nSlot < ITEM_TABLE_COUNT ? m_apItemTable[nSlot] : nullptr;
}

const HComboItem* HPagingCodeData::GetItemList(int nSlot) const
{
    return nSlot >= 0 && nSlot < ITEM_TABLE_COUNT ? m_apItemList[nSlot] : nullptr;
}

// Only the code text decides; an entry with a status or action but no code counts as unused, as
// does an entry number out of range.
BOOL HPagingCodeData::IsEntryUsed(int nEntry) const
{
    const HPagingCodeEntry* p = GetEntry(nEntry);
    return p != nullptr && !p->m_astrText[0].isEmpty() ? TRUE : FALSE;
}

QChar HPagingCodeData::GetExtraDigitChar() const
{
    if (m_nCommon == EXTRA_DIGIT_STAR)
        return QLatin1Char('*');
    if (m_nCommon == EXTRA_DIGIT_HASH)
        return QLatin1Char('#');
    // Any other digit gives a null QChar, which callers can test with isNull.
    return QChar();
}
