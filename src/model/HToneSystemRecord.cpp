/*
 * Describes the shared tone system entry as two compile-time tables and keeps one entry's values
 * in an array indexed by the same row numbers. SharedRows builds the common rows, and each
 * system's function then sets the rows that differ. The owner selects the image record before Load
 * or Save; SetDefault also stores the owner pointer that StepValue later needs for the decode
 * slots. Editing changes only the array until a save.
 */
#include "HToneSystemRecord.h"

namespace {

using Table = std::array<HFieldDesc, HToneSystemRecord::FIELD_COUNT>;

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
constexpr HFieldDesc Bits(int nOffset, int nBit, int nWidth, int nDefault, int nInvert = 0)
{
    return {FIELD_BITS, nOffset, nBit, nWidth, nDefault, " ", nInvert, 0, 1, 0, FIELD_XFORM_NONE, 0};
}
// A placeholder that keeps the row numbers equal in both tables; it is marked read-only and has no
// encoding.
constexpr HFieldDesc kNoField = {FIELD_NONE, 0, 0, 0, 0, " ", 0, 0, 1, 1, FIELD_XFORM_NONE, 0};

// Rows 0-25, the same for both systems; the call table's default is the system's own table.
constexpr Table SharedRows(int nCallTableDefault)
{
    Table t{};
    t[HToneSystemRecord::AUTO_RESET] = Bits(0, 7, 1, 0, 1);
    t[HToneSystemRecord::STATUS_MODE] = Bits(0, 5, 2, 0);
    t[HToneSystemRecord::REP_ENC] = Bits(0, 4, 1, 0, 1);
    t[HToneSystemRecord::PTT_SW] = Bits(0, 3, 1, 0, 1);
    t[HToneSystemRecord::STATUS_DIGIT] = Bits(0, 2, 1, 1);
    t[HToneSystemRecord::MONI_SW] = Bits(0, 0, 2, 3);
    t[HToneSystemRecord::CH_SW] = Bits(1, 6, 2, 0);
    t[HToneSystemRecord::FLOW] = Bits(1, 4, 2, 0);
    t[HToneSystemRecord::ANI_TRANS] = Bits(1, 2, 2, 3);
    t[HToneSystemRecord::DUTY] = Bits(1, 1, 1, 0, 1);
    t[HToneSystemRecord::COMP] = Bits(1, 0, 1, 0, 1);
    t[HToneSystemRecord::REP_TABLE] = Bits(2, 0, 4, 0);
    t[HToneSystemRecord::REP_TONE] = Bits(3, 0, 5, 0);
    t[HToneSystemRecord::CALL_TABLE] = Bits(4, 0, 4, nCallTableDefault);
    t[HToneSystemRecord::CALL_BACK] = Bits(5, 7, 1, 0, 1);
    t[HToneSystemRecord::CALL_TONE] = Bits(5, 0, 5, 0);
    t[HToneSystemRecord::CALL_TABLE_COPY] = Bits(6, 0, 4, 0);
    t[HToneSystemRecord::ID_TONE] = Bits(7, 0, 5, 0);
    // Decode slot d is bit d of byte 8, stored inverted: a set bit means the decode entry does not
    // belong to the system.
    for (int d = 0; d < HToneSystemRecord::DECODE_SLOTS; ++d)
        t[static_cast<std::size_t>(HToneSystemRecord::DECODE_FIRST + d)] = Bits(8, d, 1, 0, 1);
    return t;
}

constexpr Table MakeTwoToneTable()
{
    Table t = SharedRows(12);
    t[HToneSystemRecord::LIT] = kNoField;
    t[HToneSystemRecord::SUB] = Bits(0, 0, 0, 0);  // describes no bits
    return t;
}

constexpr Table MakeFiveToneTable()
{
    Table t = SharedRows(0);
    t[HToneSystemRecord::LIT] = Bits(5, 6, 1, 0);
    t[HToneSystemRecord::SUB] = kNoField;
    return t;
}

constexpr Table kTwoToneDesc = MakeTwoToneTable();
constexpr Table kFiveToneDesc = MakeFiveToneTable();
// SUB doubles as the loop limit, so it has to remain the last field; a stored field added behind
// it would be skipped by Load and Save.
constexpr int kStoredFields = HToneSystemRecord::SUB;  // rows 0-26

bool IsIndex(int nIndex) { return nIndex >= 0 && nIndex < HToneSystemRecord::FIELD_COUNT; }

}  // namespace

HToneSystemRecord::HToneSystemRecord() = default;

HToneSystemRecord::~HToneSystemRecord() = default;

const HFieldDesc* HToneSystemRecord::GetTwoToneTable() { return kTwoToneDesc.data(); }

const HFieldDesc* HToneSystemRecord::GetFiveToneTable() { return kFiveToneDesc.data(); }

// Until this has run the owner is null and StepValue refuses the decode slots. Load leaves the
// owner untouched.
void HToneSystemRecord::SetDefault(const HRecordAccessor& acc, const HToneSystemOwner* pOwner, int nOwnerKind)
{
    m_pOwner = pOwner;
    m_nOwnerKind = nOwnerKind;
    for (int i = 0; i < FIELD_COUNT; ++i)
        m_aValue[static_cast<std::size_t>(i)] = acc.GetDefault(i);
}

void HToneSystemRecord::Load(const HRecordAccessor& acc)
{
    for (int i = 0; i < kStoredFields; ++i)
        m_aValue[static_cast<std::size_t>(i)] = acc.GetValue(i);
}

void HToneSystemRecord::Save(HRecordAccessor& acc) const
{
    for (int i = 0; i < kStoredFields; ++i)
        acc.SetValue(i, m_aValue[static_cast<std::size_t>(i)]);
    // This has to follow the loop, which has just written row 16 from memory. The value is read
    // back from the image, so a copy set through SetData does not survive the save, and the array
    // keeps its own value until the next Load.
    acc.SetValue(CALL_TABLE_COPY, acc.GetValue(CALL_TABLE));
}

// Not const, because the call tone is first mirrored into value 27, where GetData(SUB) can read
// it.
void HToneSystemRecord::SaveSub(HRecordAccessor& acc)
{
    m_aValue[SUB] = m_aValue[CALL_TONE];
    acc.SetValue(SUB, m_aValue[SUB]);
}

int HToneSystemRecord::GetData(int nIndex) const
{
    return IsIndex(nIndex) ? m_aValue[static_cast<std::size_t>(nIndex)] : -1;
}

void HToneSystemRecord::SetData(int nIndex, int nValue)
{
    if (IsIndex(nIndex))
        m_aValue[static_cast<std::size_t>(nIndex)] = nValue;
}

BOOL HToneSystemRecord::StepValue(int nIndex)
{
    if (!IsIndex(nIndex))
        return FALSE;
    // For step(3) the values run 0, 1, 2, 0. A value outside the range also lands on 0: a 3 loaded
    // from a two-bit field, or a negative number.
    int& v = m_aValue[static_cast<std::size_t>(nIndex)];
    // Each switch wraps at the end of its range.
    const auto step = [&v](int nEnd) { v = (v + 1 >= nEnd || v + 1 < 0) ? 0 : v + 1; };
    switch (nIndex) {
    case AUTO_RESET:
    case PTT_SW:
    case DUTY:
    case COMP:
    case CALL_BACK:
    case LIT:
        // Any non-zero value counts as on and becomes 0.
        v = v == 0 ? 1 : 0;
        return TRUE;
    // These fields are two bits wide but cycle through three values only, so stepping never
    // produces 3.
    case STATUS_MODE:
    case CH_SW:
        step(3);
        return TRUE;
    case REP_ENC:
    case STATUS_DIGIT:
        step(2);
        return TRUE;
    case MONI_SW:
    case FLOW:
    case ANI_TRANS:
        step(4);
        return TRUE;
    default:
        break;
    }
    // The decode slots form a run of indices, so they are tested as a range after the switch. The
    // null check must come first, as the owner is called next.
    if (nIndex >= DECODE_FIRST && nIndex < DECODE_FIRST + DECODE_SLOTS) {
        if (m_pOwner == nullptr || !m_pOwner->IsDecodeEntryUsed(nIndex - DECODE_FIRST))
            return FALSE;
        v = v == 0 ? 1 : 0;
        return TRUE;
    }
    return FALSE;
}
