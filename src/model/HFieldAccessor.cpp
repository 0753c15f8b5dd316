/*
 * Turns a row index into a number or text in the image, with the descriptor row deciding how.
 * Numbers go from GetValue or SetValue to the bit or BCD methods; BCD sits on top of the bit path,
 * which finds the row's span and applies inversion and scale. Texts go byte by byte through
 * DecodeChar and EncodeChar, which subclasses can override. These calls share the table, image,
 * row count and bases, so Attach redirects them together. A bad index yields -1, an empty text or
 * no write.
 */
#include "HFieldAccessor.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kMaxWidth = 32;

int ClampCount(int nFieldCount)
{
    // The count is kept in a BYTE: without the clamp, 256 would wrap to 0 rows instead of becoming
    // 255. A negative count gives 0, which makes every index invalid.
    return std::clamp(nFieldCount, 0, 255);
}

} // namespace

HFieldAccessor::HFieldAccessor(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage)
    : m_pTable(pTable), m_pImage(pImage), m_nFieldCount(static_cast<BYTE>(ClampCount(nFieldCount))),
      m_nByteBase(0), m_nBitBase(0), m_pPlan(nullptr)
{
}

HFieldAccessor::~HFieldAccessor() = default;

void HFieldAccessor::Attach(const HFieldDesc* pTable, int nFieldCount, BYTE* pImage)
{
    m_pTable = pTable;
    m_pImage = pImage;
    m_nFieldCount = static_cast<BYTE>(ClampCount(nFieldCount));
    m_nByteBase = 0;
    m_nBitBase = 0;
    // Spans are looked up by row number, so a plan of another table would put fields in the wrong
    // place. With the same table the plan stays usable for a new image, because the image address
    // is supplied at each access.
    if (m_pPlan != nullptr && m_pPlan->Table() != pTable)
        m_pPlan = nullptr;
}

void HFieldAccessor::UsePlan(const HFieldPlan* pPlan)
{
    // Tables are compared by address, so an equal copy of the table does not match. Too few plan
    // rows would let a valid index run past the plan.
    const bool bFits = pPlan != nullptr && pPlan->Table() == m_pTable && pPlan->Rows() >= m_nFieldCount;
    m_pPlan = bFits ? pPlan : nullptr;
}

const HFieldDesc* HFieldAccessor::Row(int nIndex) const
{
    if (m_pTable == nullptr || nIndex < 0 || nIndex >= m_nFieldCount)
        return nullptr;
    return &m_pTable[nIndex];
}

const HFieldDesc* HFieldAccessor::NumberRow(int nIndex) const
{
    const HFieldDesc* d = Row(nIndex);
    if (d == nullptr || m_pImage == nullptr || (d->nEncoding != FIELD_BITS && d->nEncoding != FIELD_BCD))
        return nullptr;
    return d;
}

const HFieldDesc* HFieldAccessor::WritableRow(int nIndex) const
{
    const HFieldDesc* d = Row(nIndex);
    if (d == nullptr || m_pImage == nullptr || d->nReadOnly != 0)
        return nullptr;
    return d;
}

BYTE* HFieldAccessor::TextBytes(const HFieldDesc& d) const
{
    if (m_pImage == nullptr)
        return nullptr;
    return m_pImage + m_nByteBase + d.nOffset;
}

const HFieldSpan* HFieldAccessor::SpanOf(int nIndex, const HFieldDesc& d, HFieldSpan& local) const
{
    if (m_pImage == nullptr)
        return nullptr;
    // The result may point at the caller's local variable, so it must not outlive it.
    const HFieldSpan* pSpan = &local;
    // The plan is consulted for bit bases 0 to 7 only; with a base such as -3 or 12 the row is
    // decoded on the spot.
    if (m_pPlan != nullptr && m_nBitBase >= 0 && m_nBitBase < 8)
        pSpan = &m_pPlan->Span(m_nBitBase, nIndex);
    else
        local = HFieldSpan::Decode(d, m_nBitBase);
    return pSpan->bValid ? pSpan : nullptr;
}

int HFieldAccessor::GetValue(int nIndex) const
{
    const HFieldDesc* d = Row(nIndex);
    if (d == nullptr)
        return -1;
    if (d->nEncoding == FIELD_BITS)
        return GetBits(nIndex);
    if (d->nEncoding == FIELD_BCD)
        return GetBcdValue(nIndex);
    return -1;
}

void HFieldAccessor::SetValue(int nIndex, int nValue)
{
    const HFieldDesc* d = Row(nIndex);
    if (d == nullptr)
        return;
    // Read-only rows are not tested here because both setters do so through WritableRow.
    if (d->nEncoding == FIELD_BITS)
        SetBits(nIndex, nValue);
    else if (d->nEncoding == FIELD_BCD)
        SetBcdValue(nIndex, nValue);
}

int HFieldAccessor::ValueFromBits(const HFieldDesc& d, std::uint64_t x)
{
    // Inversion collapses the field to a flag: stored 0 reads 1, and any other stored value reads
    // 0.
    if (d.nInvert != 0)
        x = (x == 0) ? 1 : 0;
    // The stored bits as a signed 32-bit number: a 32-bit field with its top bit set is negative.
    const std::int64_t nStored = static_cast<std::int32_t>(static_cast<std::uint32_t>(x));
    // Scaling is done in 64 bits and clamped: an erased 16-bit frequency (0xFFFF in 100-kHz
    // units) would be 6,553,500,000 Hz and reads INT_MAX instead of a wrapped number. A
    // parameter of 0 scales nothing.
    if (d.nTransform == FIELD_XFORM_MULTIPLY && d.nParam != 0)
        return HFieldCodec::SaturateToInt(nStored * d.nParam);
    if (d.nTransform == FIELD_XFORM_DIVIDE && d.nParam != 0)
        return HFieldCodec::SaturateToInt(nStored / d.nParam);
    return static_cast<int>(nStored);
}

std::uint64_t HFieldAccessor::BitsFromValue(const HFieldDesc& d, int nValue)
{
    // Undoes ValueFromBits in reverse order, scale first and inversion last. With a multiplier of
    // 100000, 154320000 is stored as 1543 and reads back as 154300000, since the division drops
    // the remainder. The 64-bit type keeps the multiplication from overflowing.
    std::int64_t v = nValue;
    if (d.nTransform == FIELD_XFORM_MULTIPLY && d.nParam != 0)
        v /= d.nParam;
    else if (d.nTransform == FIELD_XFORM_DIVIDE && d.nParam != 0)
        v *= d.nParam;
    if (d.nInvert != 0)
        v = (v == 0) ? 1 : 0;
    return static_cast<std::uint64_t>(v);
}

int HFieldAccessor::GetBits(int nIndex) const
{
    const HFieldDesc* d = Row(nIndex);
    HFieldSpan local;
    const HFieldSpan* pSpan = d != nullptr ? SpanOf(nIndex, *d, local) : nullptr;
    if (pSpan == nullptr)
        return -1;
    // The encoding is not checked, which lets GetBcdValue fetch its packed digits through here.
    return ValueFromBits(*d, pSpan->Get(m_pImage + m_nByteBase));
}

void HFieldAccessor::SetBits(int nIndex, int nValue)
{
    const HFieldDesc* d = WritableRow(nIndex);
    HFieldSpan local;
    const HFieldSpan* pSpan = d != nullptr ? SpanOf(nIndex, *d, local) : nullptr;
    if (pSpan == nullptr)
        return;
    pSpan->Set(m_pImage + m_nByteBase, BitsFromValue(*d, nValue));
}

const HFieldSpan* HFieldAccessor::PlannedSpans(int nFirst, int nCount) const
{
    if (m_pPlan == nullptr || m_pImage == nullptr || m_nBitBase < 0 || m_nBitBase >= 8 || nFirst < 0 || nCount < 0
        || nFirst + nCount > m_nFieldCount)
        return nullptr;
    return &m_pPlan->Span(m_nBitBase, nFirst);
}

void HFieldAccessor::GetValues(int nFirst, int nCount, int* pOut) const
{
    // Going through the virtual GetValue keeps a subclass's own value coding in effect for block
    // reads.
    for (int i = 0; i < nCount; ++i)
        pOut[i] = GetValue(nFirst + i);
}

void HFieldAccessor::SetValues(int nFirst, int nCount, const int* pValues)
{
    for (int i = 0; i < nCount; ++i)
        SetValue(nFirst + i, pValues[i]);
}

int HFieldAccessor::GetBcdValue(int nIndex) const
{
    const HFieldDesc* d = NumberRow(nIndex);
    if (d == nullptr)
        return -1;
    // Eight digits starting with 8 or 9 come back from GetBits as a negative int; the unsigned
    // cast restores the bit pattern.
    const std::uint32_t x = static_cast<std::uint32_t>(GetBits(nIndex));
    // A partial top digit counts as a digit, so 6 bits give two.
    const int nDigits = (std::clamp(d->nWidth, 0, kMaxWidth) + 3) / 4;
    std::int64_t nValue = 0;
    std::int64_t nScale = 1;
    for (int j = 0; j < nDigits; ++j) {
        // Digits are taken from the lowest nibble up: 0x154 gives 4 + 50 + 100 = 154. A nibble
        // above 9 is not rejected but counts at its weight, so 0x1F reads 25.
        nValue += ((x >> (4 * j)) & 15) * nScale;
        nScale *= 10;
    }
    return HFieldCodec::SaturateToInt(nValue);
}

void HFieldAccessor::SetBcdValue(int nIndex, int nValue)
{
    const HFieldDesc* d = WritableRow(nIndex);
    if (d == nullptr)
        return;
    const int nDigits = (std::clamp(d->nWidth, 0, kMaxWidth) + 3) / 4;
    // The scale starts at the weight of the top digit, 1000 for a 16-bit row. The value 154 then
    // yields 0, 1, 5, 4 and packs to 0x0154.
    std::int64_t nScale = 1;
    for (int j = 1; j < nDigits; ++j)
        nScale *= 10;
    std::int64_t v = nValue;
    std::uint64_t x = 0;
    for (int j = nDigits - 1; j >= 0; --j) {
        const std::int64_t nDigit = v / nScale;
        v %= nScale;
        // The scale becomes 0 only after the last digit, when it is no longer used as a divisor.
        nScale /= 10;
        x = (x << 4) | static_cast<std::uint64_t>(nDigit);
    }
    SetBits(nIndex, static_cast<int>(static_cast<std::uint32_t>(x)));
}

QString HFieldAccessor::GetText(int nIndex) const
{
    const HFieldDesc* d = Row(nIndex);
    const BYTE* p = d != nullptr ? TextBytes(*d) : nullptr;
    QString strText;
    for (int j = 0; p != nullptr && j < d->nWidth; ++j) {
        const QChar ch = DecodeChar(p[j]);
        // In the base class a zero byte decodes to the null character and ends the text; other
        // padding, such as blanks, stays in the result.
        if (ch.isNull())
            break;
        strText.append(ch);
    }
    return strText;
}

void HFieldAccessor::SetText(int nIndex, const QString& strText)
{
    const HFieldDesc* d = WritableRow(nIndex);
    if (d == nullptr)
        return;
    BYTE* p = TextBytes(*d);
    // A text row has no scale, so its transform value serves as the pad byte. The loop fills the
    // full width, leaving no remains of a longer earlier text, and adds no terminator.
    const BYTE pad = static_cast<BYTE>(d->nTransform & 0xFF);
    for (int j = 0; j < d->nWidth; ++j)
        p[j] = j < strText.size() ? EncodeChar(strText[j]) : pad;
}

QChar HFieldAccessor::DecodeChar(BYTE byte) const
{
    return QChar(static_cast<char16_t>(byte));
}

BYTE HFieldAccessor::EncodeChar(QChar ch) const
{
    // One byte per character: a character beyond Latin-1 is stored as '?', as a code-page
    // conversion would.
    return ch.unicode() <= 0xFF ? static_cast<BYTE>(ch.unicode()) : static_cast<BYTE>('?');
}

int HFieldAccessor::GetDefault(int nIndex) const
{
    const HFieldDesc* d = Row(nIndex);
    return d != nullptr ? d->nDefault : -1;
}

QString HFieldAccessor::GetDefaultText(int nIndex) const
{
    const HFieldDesc* d = Row(nIndex);
    if (d == nullptr || d->nWidth <= 0)
        return QString();
    // The search stops at the end of the array, so a default that fills it without a terminating
    // zero is still read correctly.
    const char* pEnd = std::find(std::begin(d->szDefault), std::end(d->szDefault), '\0');
    const qsizetype nLength = std::min<qsizetype>(pEnd - d->szDefault, d->nWidth);
    return QString::fromLatin1(d->szDefault, nLength);
}
