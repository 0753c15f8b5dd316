/*
 * Holds the marketing values and texts in memory between Load and Save, with the descriptor table
 * giving the place and encoding of each stored field. Numbers live in m_aValue and texts in
 * m_astrText, each reached through its own range of ids. The model prefix is not stored in the
 * image: Load derives it from the model code and the band of the hardware record. The Get and Set
 * methods work on the object alone, so edits reach the image only through Save.
 */
#include "HMarketingData.h"

#include "HHardwareData.h"
#include "HMarketingAccessor.h"

namespace {

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kMarketingDesc[HMarketingData::STORED_FIELD_COUNT] = {
    {FIELD_BCD, 0, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 0 firmware version
    {FIELD_BCD, 764, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 1 market application
    {FIELD_BITS, 502, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0}, // 2 model code
    {FIELD_BITS, 741, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 3 customize code
    {FIELD_BITS, 3, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // 4 region code
    {FIELD_TEXT, 506, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},  // 5 serial number, pad 0
};

struct HModelText {
    int nBand;
    int nModelCode;
    const char* pszText;
};

// First match wins.
const HModelText kModelTexts[] = {
    {0, 0x610, "4B"},
    {2, 0x610, "4C"},
    {3, 0x610, "4C"},
    {6, 0x610, "4C"},
    {2, 0x890, "4F"},
};
// The result for a pair without a row, such as band 0 with model code 0x890.
const char kNoModelText[] = "**";

// A short serial number is completed from this pattern.
const char kSerialPattern[] = "1C000000";
// The second character of the serial number is a letter.
constexpr int kSerialLetter = 1;

// Maps a text id to its slot in m_astrText. The -1 for any other id makes GetText return an empty
// text and SetText do nothing.
int TextIndex(int nId)
{
    const int i = nId - HMarketingData::FIRST_TEXT_ID;
    return i >= 0 && i < HMarketingData::TEXT_COUNT ? i : -1;
}

} // namespace

HMarketingData::HMarketingData()
{
    SetDefault();
}

HMarketingData::~HMarketingData() = default;

void HMarketingData::SetDefault()
{
    // Only descriptor defaults are asked for here, so the accessor is given no image.
    const HMarketingAccessor acc(kMarketingDesc, STORED_FIELD_COUNT, nullptr);
    for (int i = 0; i < VALUE_COUNT; ++i)
        m_aValue[i] = acc.GetDefault(i);
    m_astrText[SERIAL_NUMBER - FIRST_TEXT_ID] = acc.GetDefaultText(SERIAL_NUMBER);
    m_astrText[MODEL_PREFIX - FIRST_TEXT_ID].clear();
}

void HMarketingData::Load(const BYTE* pImage)
{
    // Load only reads through the accessor.
    const HMarketingAccessor acc(kMarketingDesc, STORED_FIELD_COUNT, const_cast<BYTE*>(pImage));
    for (int i = 0; i < VALUE_COUNT; ++i)
        m_aValue[i] = acc.GetValue(i);
    m_astrText[SERIAL_NUMBER - FIRST_TEXT_ID] = acc.GetText(SERIAL_NUMBER);

    // The band belongs to the hardware record, so a temporary one is loaded from the same image.
    // The lookup also needs the model code, which the loop above must have read first.
    HHardwareData hardware;
    hardware.Load(pImage);
    m_astrText[MODEL_PREFIX - FIRST_TEXT_ID] =
        LookupModelText(hardware.GetData(HHardwareData::BAND), m_aValue[MODEL_CODE]);

    // The limit is applied to the loaded copy; the image keeps its larger number until a Save.
    if (m_aValue[MARKET_APPLICATION] > MARKET_APPLICATION_MAX)
        m_aValue[MARKET_APPLICATION] = MARKET_APPLICATION_MAX;
}

// Normalizes the serial number in the object as well as in the image, so GetText returns the
// completed form afterwards. The model prefix is left out because it is derived.
void HMarketingData::Save(BYTE* pImage)
{
    QString& strSerial = m_astrText[SERIAL_NUMBER - FIRST_TEXT_ID];
    // The letter is stored as its distance from "B"; a lower-case one would land on another
    // letter's code.
    if (strSerial.size() > kSerialLetter) {
        const QChar ch = strSerial[kSerialLetter];
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            strSerial[kSerialLetter] = ch.toUpper();
    }
    // The pattern is cut at the current length, so each missing position gets its own character:
    // "2" becomes "2C000000", "3D" becomes "3D000000", and an empty text becomes the whole
    // pattern.
    if (strSerial.size() < SERIAL_NUMBER_LENGTH)
        strSerial += QLatin1String(kSerialPattern).mid(strSerial.size());

    HMarketingAccessor acc(kMarketingDesc, STORED_FIELD_COUNT, pImage);
    for (int i = 0; i < VALUE_COUNT; ++i)
        acc.SetValue(i, m_aValue[i]);
    acc.SetText(SERIAL_NUMBER, strSerial);
}

int HMarketingData::GetData(int nId) const
{
    // Text ids are not served here and read -1 like any unknown id.
    return nId >= 0 && nId < VALUE_COUNT ? m_aValue[nId] : -1;
}

void HMarketingData::SetData(int nId, int nValue)
{
    if (nId >= 0 && nId < VALUE_COUNT)
        m_aValue[nId] = nValue;
}

QString HMarketingData::GetText(int nId) const
{
    const int i = TextIndex(nId);
    return i >= 0 ? m_astrText[i] : QString();
}

void HMarketingData::SetText(int nId, const QString& strText)
{
    const int i = TextIndex(nId);
    if (i >= 0)
        m_astrText[i] = strText;
}

// Both numbers must match: model code 0x890 gives "4F" for band 2 but no name for band 3.
QString HMarketingData::LookupModelText(int nBand, int nModelCode)
{
    for (const HModelText& row : kModelTexts) {
        if (row.nBand == nBand && row.nModelCode == nModelCode)
            return QString::fromLatin1(row.pszText);
    }
    return QString::fromLatin1(kNoModelText);
}
