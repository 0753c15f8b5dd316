#pragma once
// A channel kept as (group, channel within the group) and shown as the absolute channel from
// 1 with its group beside it: the emergency channel and the Direct CH entries. A typed channel
// is taken only when it is in use and its group is in use; otherwise the last accepted one is
// shown again. A reference the user did not change is stored back exactly as it was loaded,
// even where the edits could not show it (an erased entry).
#include "HTypes.h"

class HChannels;
class HFormatEdit;
class QString;

class HGroupChannelRef {
public:
    // pszGroupFormat: the group display's text of group g (g + 1 shown) on the AUS CB model,
    // whose group 0 reads "AUS CB" and whose other groups are shown by their own number.
    explicit HGroupChannelRef(const char* pszAusCbGroupFormat);

    void Attach(HFormatEdit* pChannelEdit, HFormatEdit* pGroupDisplay);
    void Show(const HChannels& channels, int nGroup, int nChannelInGroup);
    // The channel edit's value checked; TRUE when it was taken.
    BOOL Update(const HChannels& channels);
    // The reference to store.
    void Take(const HChannels& channels, int& nGroup, int& nChannelInGroup) const;

private:
    void ShowGroup(const HChannels& channels, int nGroup);

    const char* m_pszAusCbGroupFormat;
    HFormatEdit* m_pChannel = nullptr;
    HFormatEdit* m_pGroup = nullptr;
    int m_nLastChannel = 0;
    int m_nLoadedGroup = 0;
    int m_nLoadedChannel = 0;
    bool m_bChanged = false;
};
