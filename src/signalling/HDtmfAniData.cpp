/*
 * Holds the ANI settings between the radio's memory image and the dialog, driven by one descriptor
 * table. Load and Save put an accessor on the image and walk the rows, while SetDefault uses the
 * same rows without an image. A value id is also its row number, so the enum and the table must
 * keep the same order. The choice lists handed out for the first four values are static tables,
 * and each item carries the number stored in the field.
 */
#include "HDtmfAniData.h"

#include <iterator>

#include "HDtmfCodeAccessor.h"
#include "HDtmfCodeTable.h"

namespace {

// The code text takes the row after the five values, row 5, so a new value needs its descriptor
// before that row.
constexpr int kCodeRow = HDtmfAniData::VALUE_COUNT;
constexpr int kRows = HDtmfAniData::VALUE_COUNT + HDtmfAniData::TEXT_COUNT;

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kAniDesc[kRows] = {
    {FIELD_BITS, 678, 5, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},                         // ANI type
    {FIELD_BITS, 678, 4, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},                         // transmit
    {FIELD_BITS, 678, 2, 2, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},                         // delay
    {FIELD_BITS, 678, 0, 2, 2, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},                         // speed
    {FIELD_BITS, 770, 4, 4, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},                         // code length
    {FIELD_TEXT, 770, 0, DTMF_CODE_MAX_DIGITS, 0, " ", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},    // code, pad 0
};

const HComboItem kTypeItems[] = {{"DTMF", 0, 1}, {"MDC1200", 1, 1}};
const HComboItem kTransmitItems[] = {{"PTT pressed", 0, 1}, {"PTT released", 1, 1}};
// Item data are the raw bits: a byte 678 of 0x06 has 1 in bits 2-3 and 2 in bits 0-1, so 100msec
// here and 50msec in the speed list.
const HComboItem kDelayItems[] = {{"50msec", 0, 1}, {"100msec", 1, 1}, {"300msec", 2, 1}, {"500msec", 3, 1}};
const HComboItem kSpeedItems[] = {
    {"25msec(20digit)", 0, 1}, {"33msec(15digit)", 1, 1}, {"50msec(10digit)", 2, 1}, {"66msec(7.5digit)", 3, 1}};

// {type, count, first text, start, step, unit, decimal}
const HComboItemTable kTypeTable = {6, static_cast<int>(std::size(kTypeItems)), "", 0, 0, "", 0};
const HComboItemTable kTransmitTable = {6, static_cast<int>(std::size(kTransmitItems)), "", 0, 0, "", 0};
const HComboItemTable kDelayTable = {6, static_cast<int>(std::size(kDelayItems)), "", 0, 0, "", 0};
const HComboItemTable kSpeedTable = {6, static_cast<int>(std::size(kSpeedItems)), "", 0, 0, "", 0};

bool IsValue(int nId) { return nId >= 0 && nId < HDtmfAniData::VALUE_COUNT; }
// Narrower than IsValue: CODE_LENGTH is a value but has no list, because it follows from the code.
bool IsList(int nId) { return nId >= 0 && nId < HDtmfAniData::LIST_COUNT; }

}  // namespace

HDtmfAniData::HDtmfAniData()
{
    InitItemTable();
    SetDefault();
}

HDtmfAniData::~HDtmfAniData() = default;

void HDtmfAniData::SetDefault()
{
    // There is no image behind this accessor, so only its default getters are of use here.
    const HDtmfCodeAccessor acc(kAniDesc, kRows, nullptr);
    for (int i = 0; i < VALUE_COUNT; ++i)
        m_aValue[i] = acc.GetDefault(i);
    m_astrText[0] = acc.GetDefaultText(kCodeRow);
}

void HDtmfAniData::Load(const BYTE* pImage)
{
    // The accessor takes a writable pointer for Save's sake; Load calls only getters on it.
    const HDtmfCodeAccessor acc(kAniDesc, kRows, const_cast<BYTE*>(pImage));
    for (int i = 0; i < VALUE_COUNT; ++i)
        m_aValue[i] = acc.GetValue(i);
    // The text row spans all 15 digit places, so the length must already be loaded by the loop
    // above: with a length of 4 only the first four digits are kept.
    m_astrText[0] = acc.GetText(kCodeRow).left(m_aValue[CODE_LENGTH]);
}

void HDtmfAniData::Save(BYTE* pImage)
{
    // The code is filtered before the length is taken, so both agree in the image: "12x4" becomes
    // "124" with length 3. A length given through SetData is replaced here.
    m_astrText[0] = DtmfStorableCode(m_astrText[0]);
    m_aValue[CODE_LENGTH] = static_cast<int>(m_astrText[0].size());
    HDtmfCodeAccessor acc(kAniDesc, kRows, pImage);
    for (int i = 0; i < VALUE_COUNT; ++i)
        acc.SetValue(i, m_aValue[i]);
    acc.SetText(kCodeRow, m_astrText[0]);
}

int HDtmfAniData::GetData(int nId) const { return IsValue(nId) ? m_aValue[nId] : -1; }

void HDtmfAniData::SetData(int nId, int nValue)
{
    if (IsValue(nId))
        m_aValue[nId] = nValue;
}

QString HDtmfAniData::GetText(int nIndex) const { return nIndex == 0 ? m_astrText[0] : QString(); }

void HDtmfAniData::SetText(int nIndex, const QString& strText)
{
    if (nIndex == 0)
        m_astrText[0] = strText;
}

// Called from the constructor, where it resolves to this class's version. Each slot below
// LIST_COUNT has to be filled, since the getters check only the id before returning the pointer.
void HDtmfAniData::InitItemTable()
{
    m_apItemTable[ANI_TYPE] = &kTypeTable;
    m_apItemList[ANI_TYPE] = kTypeItems;
    m_apItemTable[ANI_TRANSMIT] = &kTransmitTable;
    m_apItemList[ANI_TRANSMIT] = kTransmitItems;
    m_apItemTable[ANI_DELAY] = &kDelayTable;
    m_apItemList[ANI_DELAY] = kDelayItems;
    m_apItemTable[ANI_SPEED] = &kSpeedTable;
    m_apItemList[ANI_SPEED] = kSpeedItems;
}

const HComboItemTable* HDtmfAniData::GetItemTable(int nId) const { return IsList(nId) ? m_apItemTable[nId] : nullptr; }

const HComboItem* HDtmfAniData::GetItemList(int nId) const { return IsList(nId) ? m_apItemList[nId] : nullptr; }
