#pragma once
// One print or preview run: the painter is opened on the device, the begin step counts the
// pages, then every page from the first to the last of the range (kept within the pages the
// document has) is printed on a page of its own, and the end step closes the run.
#include <functional>

#include "HPrintInfo.h"
#include "HTypes.h"

class QPainter;
class QPaintDevice;
class QPrinter;

struct HPrintSteps {
    std::function<void(QPainter* pDC, HPrintInfo* pInfo)> begin;
    std::function<void(QPainter* pDC, HPrintInfo* pInfo)> print;
    std::function<void()> end;
};

namespace HPrintJob {

// The range a printer was given (its pages, when the user chose pages) into the print info.
void TakeRange(const QPrinter& printer, HPrintInfo& info);

// newPage starts the next page on the device; FALSE ends the run. FALSE when the device
// could not be painted on.
BOOL Run(QPaintDevice* pDevice, const std::function<bool()>& newPage, HPrintInfo& info, const HPrintSteps& steps);
// The same on a printer (print, preview or PDF file).
BOOL Run(QPrinter* pPrinter, HPrintInfo& info, const HPrintSteps& steps);

}  // namespace HPrintJob
