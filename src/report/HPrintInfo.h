#pragma once
// What a print or preview run tells its page steps and they tell it back: the page being
// printed, the pages the document has, the range the user asked for, and whether the run
// goes on.
#include <algorithm>

struct HPrintInfo {
    int m_nCurPage = 1;
    int m_nMinPage = 1;
    int m_nMaxPage = 0xFFFF;       // until the document counts its pages
    int m_nFromPage = 0;           // 0: from the first page
    int m_nToPage = 0;             // 0: to the last page
    bool m_bContinuePrinting = true;
    bool m_bPreview = false;

    void SetMaxPage(int nPage) { m_nMaxPage = nPage; }
    int GetMaxPage() const { return m_nMaxPage; }
    int GetMinPage() const { return m_nMinPage; }
    int GetFromPage() const { return m_nFromPage > 0 ? m_nFromPage : m_nMinPage; }
    int GetToPage() const { return m_nToPage > 0 ? m_nToPage : m_nMaxPage; }
    // The range asked for, within the pages the document has.
    int GetFirstPrintedPage() const { return std::clamp(GetFromPage(), m_nMinPage, std::max(m_nMinPage, m_nMaxPage)); }
    int GetLastPrintedPage() const { return std::clamp(GetToPage(), m_nMinPage, std::max(m_nMinPage, m_nMaxPage)); }
};
