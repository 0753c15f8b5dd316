#pragma once
// Common > Direct CH: the channels the radio reaches directly by a key, shown as absolute
// channel numbers with their groups. Entries #3 and #4 are kept hidden but loaded and stored
// like the others.
#include <array>

#include "HChannels.h"
#include "HDialog.h"
#include "HDirectChData.h"
#include "HGroupChannelRef.h"

class HDirectChDialog : public HDialog {
    Q_OBJECT
public:
    enum { IDD = 151 };
    enum {
        IDC_LABEL_FIRST = 5881,    // 5881-5884 "Direct CH#1" .. "#4"
        IDC_CHANNEL_FIRST = 5891,  // 5891-5894
        IDC_GROUP_FIRST = 5895,    // 5895-5898, display only
    };
    static constexpr int ENTRY_COUNT = HDirectChData::ENTRY_COUNT;

    explicit HDirectChDialog(BYTE* pMainMemory, QWidget* pParent = nullptr);

    // Item n: "<channel> (<group>)" of entry n.
    QString GetReportValueEdit(int k) override;

    // Shows the group of the typed channel, or the last accepted channel again when the typed
    // one is not in use or lies in a group not in use.
    virtual void UpdateGroupNum(int nEntry);

protected:
    void AcquireData() override;
    BOOL InitEdit() override;
    void SetDataEdit() override;
    void SaveDataEdit() override;
    void StoreData() override;

    void OnEditCommit(int nId) override;

private:
    HChannels m_channels;
    HDirectChData m_data;
    std::array<HGroupChannelRef, ENTRY_COUNT> m_aRefs;
};
