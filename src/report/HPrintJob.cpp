/*
 * Runs the print steps over one paint device, reading the range from a print info that the begin
 * step may still change.
 */
#include "HPrintJob.h"

#include <QPainter>
#include <QPrinter>

namespace HPrintJob {

void TakeRange(const QPrinter& printer, HPrintInfo& info)
{
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        info.m_nFromPage = printer.fromPage();
        info.m_nToPage = printer.toPage() > 0 ? printer.toPage() : printer.fromPage();
    } else {
        info.m_nFromPage = 0;
        info.m_nToPage = 0;
    }
}

BOOL Run(QPaintDevice* pDevice, const std::function<bool()>& newPage, HPrintInfo& info, const HPrintSteps& steps)
{
    QPainter painter;
    if (pDevice == nullptr || !painter.begin(pDevice))
        return FALSE;
    info.m_bContinuePrinting = true;
    steps.begin(&painter, &info);
    // Read only after the begin step, which can set the last page: with 8 pages, a request for 3
    // to 20 becomes 3 to 8.
    const int nFirst = info.GetFirstPrintedPage();
    const int nLast = info.GetLastPrintedPage();
    for (int nPage = nFirst; nPage <= nLast && info.m_bContinuePrinting; ++nPage) {
        // The device already has its first page once painting begins, so only the later ones ask
        // for a new page.
        if (nPage > nFirst && !newPage())
            break;
        info.m_nCurPage = nPage;
        steps.print(&painter, &info);
    }
    steps.end();
    painter.end();
    return TRUE;
}

BOOL Run(QPrinter* pPrinter, HPrintInfo& info, const HPrintSteps& steps)
{
    return Run(pPrinter, [pPrinter] { return pPrinter->newPage(); }, info, steps);
}

}  // namespace HPrintJob
