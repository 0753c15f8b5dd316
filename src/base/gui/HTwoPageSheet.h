#pragma once
// A property sheet with its two pages on one image: built on the caller's stack, run modally;
// OK stores the pages that were opened, in page order.
#include <QString>

#include "HPropertySheet.h"
#include "HTypes.h"

template <class TFirst, class TSecond>
class HTwoPageSheet {
public:
    HTwoPageSheet(const QString& strCaption, BYTE* pMainMemory, QWidget* pParent)
        : m_sheet(strCaption, pParent), m_first(pMainMemory, &m_sheet), m_second(pMainMemory, &m_sheet)
    {
        m_sheet.AddPage(&m_first);
        m_sheet.AddPage(&m_second);
    }
    HTwoPageSheet(const HTwoPageSheet&) = delete;
    HTwoPageSheet& operator=(const HTwoPageSheet&) = delete;

    // IDOK or IDCANCEL.
    int DoModal() { return m_sheet.DoModal(); }
    HPropertySheet& Sheet() { return m_sheet; }
    TFirst& First() { return m_first; }
    TSecond& Second() { return m_second; }

private:
    // The sheet is built first and taken down last: the pages live in it meanwhile.
    HPropertySheet m_sheet;
    TFirst m_first;
    TSecond m_second;
};
