#include "HAdjustBlockA.h"

#include <cmath>
#include <cstdlib>

#include "HCommonFunc.h"
#include "HFieldAccessor.h"
#include "HImageChecksum.h"

namespace {

// Unsigned, most significant byte first, no bit offset, default 0.
// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kAdjustADesc[HAdjustBlockA::ITEM_COUNT] = {
    {FIELD_BITS, 6, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},       // 0 RSSI squelch, wide
    {FIELD_BITS, 7, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},       // 1 S-meter full scale, wide
    {FIELD_BITS, 8, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},       // 2 threshold noise squelch, wide
    {FIELD_BITS, 9, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},       // 3 tight noise squelch, wide
    {FIELD_BITS, 10, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 4 RSSI squelch, narrow
    {FIELD_BITS, 11, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 5 S-meter full scale, narrow
    {FIELD_BITS, 12, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 6 threshold noise squelch, narrow
    {FIELD_BITS, 13, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 7 tight noise squelch, narrow
    {FIELD_BITS, 17, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 8 TX power High
    {FIELD_BITS, 14, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 9 TX power Low-High
    {FIELD_BITS, 15, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 10 TX power Low-Mid
    {FIELD_BITS, 16, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 11 TX power E-Low
    {FIELD_BITS, 18, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 12 maximum deviation, wide
    {FIELD_BITS, 19, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 13 maximum deviation, narrow
    {FIELD_BITS, 20, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 14 CTCSS deviation, wide
    {FIELD_BITS, 21, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 15 DCS deviation, wide
    {FIELD_BITS, 22, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 16 RX VCO
    {FIELD_BITS, 23, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 17 TX VCO
    {FIELD_BITS, 24, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 18 TX PD VD level
    {FIELD_BITS, 25, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 19 TX power limit
    {FIELD_BITS, 26, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},     // 20 RX tune centre, 100 kHz
    {FIELD_BITS, 28, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 21 RX tune value
    {FIELD_BITS, 29, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 22 RX tune slope, high
    {FIELD_BITS, 30, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 23 RX tune slope, low
    {FIELD_BITS, 31, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 24 frequency D/A
    {FIELD_BITS, 32, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 25 sequential-tone deviation
    {FIELD_BITS, 4, 0, 16, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 26 checksum
    {FIELD_BITS, 33, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 27 hardware byte
    // Values of the measuring and slider pages, kept in the PC-only tail; never written here.
    {FIELD_BITS, 12684, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 28
    {FIELD_BITS, 12692, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 29
    {FIELD_BITS, 12685, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 30
    {FIELD_BITS, 12693, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 31
    {FIELD_BITS, 12686, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 32
    {FIELD_BITS, 12694, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 33
    {FIELD_BITS, 12687, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 34
    {FIELD_BITS, 12695, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 35
    {FIELD_BITS, 12688, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 36
    {FIELD_BITS, 12696, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 37
    {FIELD_BITS, 12689, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 38
    {FIELD_BITS, 12697, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 39
    {FIELD_BITS, 12690, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 40
    {FIELD_BITS, 12698, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 41
    {FIELD_BITS, 12691, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 42
    {FIELD_BITS, 12699, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 43
    {FIELD_BITS, 12700, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 44
    {FIELD_BITS, 12701, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 45
    {FIELD_BITS, 12702, 0, 8, 0, "", 0, 0, 1, 1, FIELD_XFORM_NONE, 0},   // 46
};

struct HRssiFormat {
    int nUnit;
    const char* pszFormat;
    int nOffset;   // subtracted from the value
    bool bVolts;   // shown as 10^(value / 20) uV
};
const HRssiFormat kRssiFormats[] = {
    {HAdjustBlockA::RSSI_DBUV_EMF, "%d dBuV (EMF)", 0, false},
    {HAdjustBlockA::RSSI_DBUV_PD, "%d dBuV (PD)", 6, false},
    {HAdjustBlockA::RSSI_UV_EMF, "%4.2f uV (EMF)", 0, true},
    {HAdjustBlockA::RSSI_UV_PD, "%4.2f uV (PD)", 6, true},
    {HAdjustBlockA::RSSI_DBM, "%d dBm", 113, false},
};

constexpr int kGradientMax = 255;

}  // namespace

HAdjustBlockA::HAdjustBlockA()
{
    for (int& nItem : m_aItem)
        nItem = 0;
}

HAdjustBlockA::~HAdjustBlockA() = default;

const HFieldDesc* HAdjustBlockA::GetDescTable() { return kAdjustADesc; }

WORD HAdjustBlockA::CalcChecksum(const BYTE* pImage)
{
    return EepromAdjustSum(pImage);
}

void HAdjustBlockA::AcquireData(const BYTE* pImage)
{
    // Reading never writes through the accessor.
    const HFieldAccessor acc(kAdjustADesc, ITEM_COUNT, const_cast<BYTE*>(pImage));
    for (int i = 0; i < ITEM_COUNT; ++i)
        m_aItem[i] = acc.GetValue(i);
}

void HAdjustBlockA::SaveData(BYTE* pImage) const
{
    HFieldAccessor acc(kAdjustADesc, ITEM_COUNT, pImage);
    for (int i = 0; i < ITEM_COUNT; ++i)
        acc.SetValue(i, m_aItem[i]);  // the tail rows are read-only and stay as they are
}

BOOL HAdjustBlockA::ChecksumCheck(const BYTE* pImage)
{
    AcquireData(pImage);
    return m_aItem[CHECKSUM] == CalcChecksum(pImage) ? TRUE : FALSE;
}

void HAdjustBlockA::UpdateChecksum(BYTE* pImage)
{
    AcquireData(pImage);
    m_aItem[CHECKSUM] = CalcChecksum(pImage);
    SaveData(pImage);
}

int HAdjustBlockA::GetData(int nItem) const
{
    return IsValidItem(nItem) ? m_aItem[nItem] : 0;
}

void HAdjustBlockA::SetData(int nItem, int nValue)
{
    if (IsValidItem(nItem))
        m_aItem[nItem] = nValue;
}

void HAdjustBlockA::CalcGradient(int nItem, int nFrequency, int nReading)
{
    if (!IsValidItem(nItem))
        return;
    const int nSpan = nFrequency - m_aItem[RX_TUNE_FREQUENCY];
    if (nSpan == 0) {
        m_aItem[nItem] = 0;
        return;
    }
    const double dSlope = RoundOff(static_cast<double>(nReading - m_aItem[RX_TUNE_VALUE]) * 100.0 / nSpan);
    const double dMagnitude = std::fabs(dSlope);
    m_aItem[nItem] = dMagnitude > kGradientMax ? kGradientMax : static_cast<int>(dMagnitude);
}

QString HAdjustBlockA::FormatRssi(int nValue, int nUnit)
{
    const int v = (nValue & 0x80) != 0 ? -(nValue & 0x7F) : nValue;
    for (const HRssiFormat& f : kRssiFormats) {
        if (f.nUnit != nUnit)
            continue;
        if (f.bVolts)
            return QString::asprintf(f.pszFormat, std::pow(10.0, (v - f.nOffset) / 20.0));
        return QString::asprintf(f.pszFormat, v - f.nOffset);
    }
    return QString();
}

QString HAdjustBlockA::GetRssiText(int nItem) const
{
    return FormatRssi(GetData(nItem), m_nRssiUnit);
}
