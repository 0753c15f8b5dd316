#pragma once
// The main view's channel store and records without its window, for the reports: loaded
// from an image, it gives each channel's column texts as the grid shows them. Where the grid
// answers for the group it shows (priority channel, scan with vote, vote mode), the report
// answers for each channel's own group, since it lists every group at once.
#include <QString>

#include "HChannelCellText.h"
#include "HChannels.h"
#include "HHardwareData.h"
#include "HMarketingData.h"
#include "HOptionData.h"
#include "HTypes.h"

class HReportView {
public:
    HReportView();
    HReportView(const HReportView&) = delete;
    HReportView& operator=(const HReportView&) = delete;

    // The channel store and the marketing, hardware and option records of the image (the
    // firmware, market and group-vote values of the program follow the store).
    void LoadImageData(const BYTE* pImage);

    const HChannels& GetChannels() const { return m_channels; }
    const HOptionData& GetOption() const { return m_option; }
    const HMarketingData& GetMarketing() const { return m_marketing; }
    const HHardwareData& GetHardware() const { return m_hardware; }

    // Listed: in use, in a group in use. nGroup gets the channel's group.
    BOOL IsListed(int nChannel, int& nGroup) const;
    // The column texts of a channel, for the channel's own group.
    HChannelCellText GetCellText(int nChannel) const;

    // The option unit carries encryption and the ANI monitor (codes 1, 3 and 777).
    BOOL HasEncryptionUnit() const;
    // Firmware above 1.46 on radio type 8.
    static BOOL IsVoteGate();

private:
    HChannels m_channels;
    HMarketingData m_marketing;
    HHardwareData m_hardware;
    HOptionData m_option;
    QString m_strDecimal;  // decimal separator of the user's locale
};
