/*
 * Links a channel edit and a group display to a stored pair of group and channel within the group.
 * Attach supplies the edits, Show loads a pair, Update checks what the user typed, and Take
 * returns the pair to store.
 */
#include "HGroupChannelRef.h"

#include <QString>

#include "HChannels.h"
#include "HFormatEdit.h"

HGroupChannelRef::HGroupChannelRef(const char* pszAusCbGroupFormat) : m_pszAusCbGroupFormat(pszAusCbGroupFormat) {}

void HGroupChannelRef::Attach(HFormatEdit* pChannelEdit, HFormatEdit* pGroupDisplay)
{
    m_pChannel = pChannelEdit;
    m_pGroup = pGroupDisplay;
    if (m_pChannel)
        m_pChannel->SetCommitOnDoubleClick(TRUE);
}

void HGroupChannelRef::ShowGroup(const HChannels& channels, int nGroup)
{
    if (!m_pGroup)
        return;
    m_pGroup->SetValue(nGroup);
    if (!channels.IsAusCbModel(0, 0))
        return;
    // The stored group stays the edit's value; only its text is the AUS CB one.
    m_pGroup->setText(nGroup == 0 ? QStringLiteral("AUS CB") : QString::asprintf(m_pszAusCbGroupFormat, nGroup));
}

void HGroupChannelRef::Show(const HChannels& channels, int nGroup, int nChannelInGroup)
{
    m_nLoadedGroup = nGroup;
    m_nLoadedChannel = nChannelInGroup;
    m_bChanged = false;
    if (m_pChannel) {
        m_pChannel->SetValue(nChannelInGroup + channels.GetGroupStartChannel(nGroup));
        // Read back from the edit rather than computed, so a later rejection restores exactly what
        // the edit held.
        m_nLastChannel = static_cast<int>(m_pChannel->GetValue());
    }
    ShowGroup(channels, nGroup);
}

BOOL HGroupChannelRef::Update(const HChannels& channels)
{
    if (!m_pChannel)
        return FALSE;
    const int nChannel = static_cast<int>(m_pChannel->GetValue());
    int nGroup = 0;
    // A channel without a usable group is refused and the last accepted one returns; the changed
    // mark and the group stay as they were.
    if (!channels.GetParentGroupNum(nChannel, nGroup)) {
        m_pChannel->SetValue(m_nLastChannel);
        return FALSE;
    }
    ShowGroup(channels, nGroup);
    m_nLastChannel = nChannel;
    m_bChanged = true;
    return TRUE;
}

void HGroupChannelRef::Take(const HChannels& channels, int& nGroup, int& nChannelInGroup) const
{
    if (!m_bChanged || !m_pChannel || !m_pGroup) {
        nGroup = m_nLoadedGroup;
        nChannelInGroup = m_nLoadedChannel;
        return;
    }
    // Reverses the sum made in Show: if group 2 starts at channel 17, a typed 20 is stored as
    // group 2, channel 3.
    nGroup = static_cast<int>(m_pGroup->GetValue());
    nChannelInGroup = static_cast<int>(m_pChannel->GetValue()) - channels.GetGroupStartChannel(nGroup);
}
