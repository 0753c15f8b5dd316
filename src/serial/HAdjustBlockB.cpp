/*
 * Reads, checks and rewrites the backup copy of the adjustment values and can put it back over the
 * primary block. AcquireData fills two parallel arrays from an image: m_aItem with the decoded
 * values and m_aStored with the bits as stored, which differ only in scaled rows. SaveData writes
 * from both arrays. The two checksum methods call AcquireData themselves and so replace whatever
 * the object held, while RestoreAdjustData relies on an earlier AcquireData and would otherwise
 * write the constructor's zeros.
 */
#include "HAdjustBlockB.h"

#include "HAdjustBlockA.h"
#include "HFieldAccessor.h"
#include "HImageChecksum.h"
#include "HImageMap.h"

namespace {

// Turns a stored count of 100-kHz steps into Hz: 4500 becomes 450000000.
constexpr int kHz100k = 100000;

// Unsigned, most significant byte first, no bit offset, default 0. Items 0-19 follow primary
// bytes 6-25 (primary byte x has its copy at 12554 + x).
// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kAdjustBDesc[HAdjustBlockB::ITEM_COUNT] = {
    {FIELD_BITS, 12560, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 0
    {FIELD_BITS, 12561, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 1
    {FIELD_BITS, 12562, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 2
    {FIELD_BITS, 12563, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 3
    {FIELD_BITS, 12564, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 4
    {FIELD_BITS, 12565, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 5
    {FIELD_BITS, 12566, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 6
    {FIELD_BITS, 12567, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 7
    {FIELD_BITS, 12571, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 8 TX power High
    {FIELD_BITS, 12568, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 9
    {FIELD_BITS, 12569, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 10
    {FIELD_BITS, 12570, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 11
    {FIELD_BITS, 12572, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 12
    {FIELD_BITS, 12573, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 13
    {FIELD_BITS, 12574, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 14
    {FIELD_BITS, 12575, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 15
    {FIELD_BITS, 12576, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 16
    {FIELD_BITS, 12577, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 17
    {FIELD_BITS, 12578, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 18
    {FIELD_BITS, 12579, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 19
    {FIELD_BITS, 12288, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 20 RX tune centre, 100 kHz
    {FIELD_BITS, 12290, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 21
    {FIELD_BITS, 12291, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 22
    {FIELD_BITS, 12292, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 23
    {FIELD_BITS, 12303, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 24
    {FIELD_BITS, 12304, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 25
    {FIELD_BITS, 12558, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 26 backup checksum
    {FIELD_BITS, 12305, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},   // 27
    // Shipping copies of the five adjustment groups: frequency in 100-kHz units, three values.
    {FIELD_BITS, 12580, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_MULTIPLY, kHz100k},  // 28 group 0
    {FIELD_BITS, 12582, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 29
    {FIELD_BITS, 12583, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 30
    {FIELD_BITS, 12584, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 31
    {FIELD_BITS, 12585, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_MULTIPLY, kHz100k},  // 32 group 1
    {FIELD_BITS, 12587, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 33
    {FIELD_BITS, 12588, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 34
    {FIELD_BITS, 12589, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 35
    {FIELD_BITS, 12590, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_MULTIPLY, kHz100k},  // 36 group 2
    {FIELD_BITS, 12592, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 37
    {FIELD_BITS, 12593, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 38
    {FIELD_BITS, 12594, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 39
    {FIELD_BITS, 12595, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_MULTIPLY, kHz100k},  // 40 group 3
    {FIELD_BITS, 12597, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 41
    {FIELD_BITS, 12598, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 42
    {FIELD_BITS, 12599, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 43
    {FIELD_BITS, 12600, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_MULTIPLY, kHz100k},  // 44 group 4
    {FIELD_BITS, 12602, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 45
    {FIELD_BITS, 12603, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 46
    {FIELD_BITS, 12604, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},             // 47
};

// Picks the rows whose decoded value differs from the stored bits; in this table they are the
// group frequencies 28, 32, 36, 40 and 44. Row 20 is a frequency too but has no transform, so it
// counts as plain. A zero parameter also counts as no scaling.
bool IsScaled(const HFieldDesc& d)
{
    return (d.nTransform == FIELD_XFORM_MULTIPLY || d.nTransform == FIELD_XFORM_DIVIDE) && d.nParam != 0;
}

// The row without its scaling: reads and writes the bits as stored.
HFieldDesc Unscaled(const HFieldDesc& d)
{
    // A copy, because the table is const; offset, width and byte order stay those of the row.
    HFieldDesc raw = d;
    raw.nTransform = FIELD_XFORM_NONE;
    raw.nParam = 0;
    return raw;
}

}  // namespace

HAdjustBlockB::HAdjustBlockB()
{
    for (int i = 0; i < ITEM_COUNT; ++i) {
        m_aItem[i] = 0;
        m_aStored[i] = 0;
    }
}

HAdjustBlockB::~HAdjustBlockB() = default;

// Sums the image, not the items held here, so a changed item counts only after SaveData has put it
// into that image.
WORD HAdjustBlockB::CalcChecksum(const BYTE* pImage)
{
    return FlashAdjustSum(pImage);
}

void HAdjustBlockB::AcquireData(const BYTE* pImage)
{
    BYTE* p = const_cast<BYTE*>(pImage);  // reading never writes through the accessor
    const HFieldAccessor acc(kAdjustBDesc, ITEM_COUNT, p);
    for (int i = 0; i < ITEM_COUNT; ++i) {
        m_aItem[i] = acc.GetValue(i);
        // A frequency in Hz saturates above 2147 MHz (an erased 0xFFFF does), so the stored bits
        // are kept as well and are what goes back.
        if (IsScaled(kAdjustBDesc[i])) {
            // The accessor gets a table of one row, so the index is 0 whatever i is. An erased
            // 0xFFFF is kept here as 65535, while 65535 * 100000 does not fit an int; dividing the
            // largest int back would give only 21474.
            const HFieldDesc raw = Unscaled(kAdjustBDesc[i]);
            m_aStored[i] = HFieldAccessor(&raw, 1, p).GetValue(0);
        } else {
            // Plain rows hold the same number in both arrays, which leaves no entry of m_aStored
            // from an earlier image.
            m_aStored[i] = m_aItem[i];
        }
    }
}

void HAdjustBlockB::SaveData(BYTE* pImage) const
{
    HFieldAccessor acc(kAdjustBDesc, ITEM_COUNT, pImage);
    for (int i = 0; i < ITEM_COUNT; ++i) {
        // A scaled row is written from m_aStored alone, so a frequency changed only in m_aItem
        // would not reach the image. The unscaled descriptor keeps the accessor from converting
        // the bits again.
        if (IsScaled(kAdjustBDesc[i])) {
            const HFieldDesc raw = Unscaled(kAdjustBDesc[i]);
            HFieldAccessor(&raw, 1, pImage).SetValue(0, m_aStored[i]);
        } else {
            acc.SetValue(i, m_aItem[i]);
        }
    }
}

// Loads the items as a side effect, also when the answer is FALSE, so a caller can go on to
// GetData or RestoreAdjustData without another AcquireData.
BOOL HAdjustBlockB::ChecksumCheck(const BYTE* pImage)
{
    AcquireData(pImage);
    return m_aItem[CHECKSUM] == CalcChecksum(pImage) ? TRUE : FALSE;
}

void HAdjustBlockB::UpdateChecksum(BYTE* pImage)
{
    // Comes first so that SaveData puts back the image's own values and changes just the checksum.
    // Without it, items left from another image would overwrite this one; with it, unsaved changes
    // in the object are dropped.
    AcquireData(pImage);
    m_aItem[CHECKSUM] = CalcChecksum(pImage);
    // Keeps the two arrays equal for this plain row; SaveData itself takes the checksum from
    // m_aItem.
    m_aStored[CHECKSUM] = m_aItem[CHECKSUM];
    SaveData(pImage);
}

// An index outside the table reads 0, which looks the same as a stored zero. The group frequencies
// come back in Hz, the other items as stored.
int HAdjustBlockB::GetData(int nItem) const
{
    return IsValidItem(nItem) ? m_aItem[nItem] : 0;
}

void HAdjustBlockB::RestoreAdjustData(BYTE* pImage) const
{
    // The primary block's own rows 0-27 are the places the copies belong to.
    HFieldAccessor acc(HAdjustBlockA::GetDescTable(), RESTORE_ITEM_COUNT, pImage);
    // Works because both tables number their items alike: item 0 goes from byte 12560 to 6, item 8
    // from 12571 to 17, item 20 from 12288 to 26. Reordering one table alone would send values to
    // the wrong places. Item 26 carries the backup's stored sum to bytes 4-5 as it is; nothing is
    // summed again here. These rows have no scaling, so m_aItem already holds the bits to write.
    for (int i = 0; i < RESTORE_ITEM_COUNT; ++i)
        acc.SetValue(i, m_aItem[i]);
}
