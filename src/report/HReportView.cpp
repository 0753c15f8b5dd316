/*
 * Keeps one set of channel store and records that starts out with default values and is replaced
 * whole by LoadImageData, so texts asked for before a load describe the defaults. Report code
 * first asks IsListed whether a channel belongs in the output and in which group, then reads the
 * column texts through GetCellText.
 */
#include "HReportView.h"

#include <QLocale>

#include "HGlobals.h"

namespace {
constexpr int kVoteFirmware = 146;  // the vote menu came after 1.46
constexpr int kVoteMarketType = 8;
}  // namespace

HReportView::HReportView() : m_strDecimal(QLocale().decimalPoint())
{
    m_channels.SetDefault();
    m_marketing.SetDefault();
    m_hardware.SetDefault();
    m_option.SetDefault();
}

void HReportView::LoadImageData(const BYTE* pImage)
{
    m_channels.Load(pImage);
    m_marketing.Load(pImage);
    m_hardware.Load(pImage);
    m_option.Load(pImage);
}

BOOL HReportView::IsListed(int nChannel, int& nGroup) const
{
    // A channel not in use returns before the group lookup, so nGroup keeps the caller's value.
    if (!m_channels.ChannelIsEnable(nChannel))
        return FALSE;
    return m_channels.GetParentGroupNum(nChannel, nGroup);
}

HChannelCellText HReportView::GetCellText(int nChannel) const
{
    // The group is found for a channel in use, whether or not its group is in use.
    int nGroup = 0;
    m_channels.GetParentGroupNum(nChannel, nGroup);
    return HChannelCellText(m_channels, nGroup, m_strDecimal);
}

BOOL HReportView::HasEncryptionUnit() const
{
    const int nUnit = m_option.GetData(HOptionData::OPTION_UNIT);
    return (nUnit == 1 || nUnit == 3 || nUnit == 777) ? TRUE : FALSE;
}

BOOL HReportView::IsVoteGate()
{
    return (g_nFirmwareVersion > kVoteFirmware && g_nMarketType == kVoteMarketType) ? TRUE : FALSE;
}
