/*
 * Builds the lists of blocks a radio session moves and destroys the session's request record.
 */
#include "HComRequest.h"

void HBlockRanges::Add(BYTE nStart, BYTE nEnd)
{
    m_aStart.push_back(nStart);
    m_aEnd.push_back(nEnd);
}

void HBlockRanges::RemoveAll()
{
    m_aStart.clear();
    m_aEnd.clear();
}

void HBlockRanges::ResolveLastChannelPage(int nChannelPages, int nMinimumEnd)
{
    for (size_t k = 0; k < m_aEnd.size(); ++k) {
        if (m_aEnd[k] != LAST_CHANNEL_PAGE)
            continue;
        // Start 16 with 4 pages ends at 20. The minimum is applied to the int, before the cast
        // keeps the low byte.
        int nEnd = m_aStart[k] + nChannelPages;
        if (nEnd < nMinimumEnd)
            nEnd = nMinimumEnd;
        m_aEnd[k] = static_cast<BYTE>(nEnd);
    }
}

int HBlockRanges::GetBlockCount() const
{
    int nCount = 0;
    for (size_t k = 0; k < m_aStart.size(); ++k) {
        // Both ends count: 3 to 5 is three blocks. Unskipped, 5 to 3 would subtract one.
        if (m_aEnd[k] >= m_aStart[k])
            nCount += m_aEnd[k] - m_aStart[k] + 1;
    }
    return nCount;
}

HComRequest::HComRequest() : m_nPortType(g_nPortType)
{
    m_nObjectType = EVENT_OBJECT_COM_REQUEST;
}

void HComRequest::SetBaudRate(int nBaudRate)
{
    m_nSavedBaudRate = m_nBaudRate;
    m_nBaudRate = nBaudRate;
}

void DeleteEventData(HEventData* pData)
{
    if (pData == nullptr)
        return;
    // The cast makes the request's own destructor run, which frees its lists and status text.
    if (pData->m_nObjectType == EVENT_OBJECT_COM_REQUEST)
        delete static_cast<HComRequest*>(pData);
    else
        delete pData;
}
