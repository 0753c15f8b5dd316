/*
 * Builds the report as lists of text lines, one page at a time, and draws them in a fixed-pitch
 * font. BeginPrinting has to come first: it keeps the image pointer, measures the font and sets
 * the page limit. PrintReport then goes through the table of page steps for the current page, and
 * a settings step builds its lines only when its own number is that page. The builders create the
 * settings dialogs on the image and collect their report lines. The line index and the page
 * counter are shared by all steps, so the steps depend on running in table order.
 */
#include "HReportPrinter.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <initializer_list>

#include "HDirectChDialog.h"
#include "HDsubChannelPage.h"
#include "HDsubPortPage.h"
#include "HDtmfAniDialog.h"
#include "HDtmfCodeDialog.h"
#include "HDtmfSettingDialog.h"
#include "HEmergencyDialog.h"
#include "HFrontPanelDialog.h"
#include "HGlobals.h"
#include "HHardwareDialog.h"
#include "HKeyFuncDialog.h"
#include "HMarketingDialog.h"
#include "HMiscDialog.h"
#include "HOptionDialog.h"
#include "HPagingCodeDialog.h"
#include "HPassPowerOnPage.h"
#include "HPassProgrammingPage.h"
#include "HPowerSavingDialog.h"
#include "HReportView.h"
#include "HScanDialog.h"
#include "HSignallingTypeData.h"
#include "HSignallingTypeDialog.h"
#include "HVoteMenuDialog.h"

namespace {

// Column widths of the settings pages: a report line is 49 characters when its label and
// value fit, 50 on the password page.
constexpr int kColumn = 49;
constexpr int kWideColumn = 50;

// The font of the report: 70 dots high on a 600 dpi printer.
constexpr double kCellHeight = 70.0;
constexpr double kReferenceDpi = 600.0;

// When a page step runs.
enum HPageRule : int { PAGE_ALWAYS, PAGE_TWO_TONE, PAGE_FIVE_TONE };

// The rows hold member function pointers, so PrintReport has to call them on its own object.
struct HPageStepRow {
    int nRule;
    void (HReportPrinter::*pfnStep)(QPainter* pDC, HPrintInfo* pInfo);
};

// The page steps in page order. Pages 4 and 5 are those of the signalling system in force,
// the 2-tone steps on a 2-tone image and the 5-tone ones on a 5-tone image.
const HPageStepRow kPageSteps[] = {
    {PAGE_ALWAYS, &HReportPrinter::PrintCommonPage},
    {PAGE_ALWAYS, &HReportPrinter::PrintPasswordPage},
    {PAGE_ALWAYS, &HReportPrinter::PrintSignallingPage},
    {PAGE_TWO_TONE, &HReportPrinter::Print2TonePage1},
    {PAGE_TWO_TONE, &HReportPrinter::Print2TonePage2},
    {PAGE_FIVE_TONE, &HReportPrinter::Print5TonePage1},
    {PAGE_FIVE_TONE, &HReportPrinter::Print5TonePage2},
    {PAGE_ALWAYS, &HReportPrinter::PrintChannelPages},
};

// Pads with blanks but never cuts: a title longer than the width pushes whatever is joined after
// it to the right.
QString Title(const char* pszTitle, int nWidth = kColumn) { return QString::fromLatin1(pszTitle).leftJustified(nWidth); }
// A line of blanks, not an empty string, because in the left column it has to hold the right
// column in place.
QString Separator(int nWidth = kColumn) { return QString(nWidth, QLatin1Char(' ')); }

// The report lines of the items; empty lines left out where asked.
enum HEmptyLines : bool { EMPTY_KEPT = false, EMPTY_DROPPED = true };

// Prints the items in the order they are listed, which need not be numeric. The form only needs a
// GetReportLine taking an item number. A kept empty line still takes up a row of the page.
template <class Form>
void AddLines(QStringList& lines, Form& form, std::initializer_list<int> items, HEmptyLines drop)
{
    for (int i : items) {
        const QString strLine = form.GetReportLine(i);
        if (drop == EMPTY_KEPT || !strLine.isEmpty())
            lines << strLine;
    }
}

// nEnd itself is not printed. The default nLeftOut of -1 matches no item, since the ranges start
// at 0 or above.
template <class Form>
void AddLineRange(QStringList& lines, Form& form, int nFirst, int nEnd, HEmptyLines drop, int nLeftOut = -1)
{
    for (int i = nFirst; i < nEnd; ++i) {
        if (i != nLeftOut)
            AddLines(lines, form, {i}, drop);
    }
}

}  // namespace

HReportPrinter::HReportPrinter() = default;

HReportPrinter::~HReportPrinter() = default;

// The size follows the device, so preview and paper keep the same proportions: 70 pixels at 600
// dpi, and 70 * 96 / 600 = 11.2, rounded to 11, at 96 dpi.
QFont HReportPrinter::ReportFont(const QPaintDevice* pDevice)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    // The height is that of the whole character cell, as the printer's own fonts are sized.
    const int nCell = std::max(1, qRound(kCellHeight * pDevice->logicalDpiY() / kReferenceDpi));
    font.setPixelSize(nCell);
    // The pixel size set above is that of the font, and the cell it really takes can be higher or
    // lower. One correction in proportion brings it close: a cell of 70 that measures 80 gives 70
    // * 70 / 80 = 61.25, so 61.
    const int nMeasured = QFontMetrics(font, pDevice).height();
    // A measured height of zero would divide by zero, and a pixel size has to stay above zero.
    if (nMeasured > 0 && nMeasured != nCell)
        font.setPixelSize(std::max(1, qRound(static_cast<double>(nCell) * nCell / nMeasured)));
    return font;
}

// Uses the same ChannelPages as BeginPrinting, so for an unchanged image both reach the same
// total: three channel pages make 5 + 3 = 8.
int HReportPrinter::CountPages(const BYTE* pImage)
{
    HReportView view;
    view.LoadImageData(pImage);
    return SETTINGS_PAGES + static_cast<int>(ChannelPages(view).size());
}

// Only the pointer to the image is kept, not a copy, so the caller must keep the image alive until
// the last page is printed.
void HReportPrinter::BeginPrinting(QPainter* pDC, HPrintInfo* pInfo, BYTE* pImage)
{
    m_pImage = pImage;
    // Lines and margins are measured with the font they are printed in.
    const QFontMetrics metrics(ReportFont(pDC->device()), pDC->device());
    // At least 1, so that lines still move down the page if a device reports no spacing.
    m_nLineHeight = std::max(1, metrics.lineSpacing());
    m_nCharWidth = std::max(1, metrics.averageCharWidth());
    // Text is drawn from its baseline, so the first line has to start one ascent below the top.
    m_nAscent = metrics.ascent();

    HReportView view;
    view.LoadImageData(pImage);
    const std::vector<HChannelPage> pages = ChannelPages(view);
    m_nChannelPages = static_cast<int>(pages.size());
    m_nAusCbPages = static_cast<int>(std::count_if(pages.begin(), pages.end(), [](const HChannelPage& p) { return p.bAusCb; }));

    m_nPageCount = SETTINGS_PAGES + m_nChannelPages;
    // The limit must be set before the last page is read below, since that value is clamped to it:
    // with 8 pages, a request up to 20 ends at 8.
    pInfo->SetMaxPage(m_nPageCount);
    pInfo->m_bContinuePrinting = true;
    m_nPageCounter = 1;
    m_nRangeLastPage = pInfo->GetLastPrintedPage();
}

// Called once for each page. The painter's own font is put back at the end, so nothing drawn
// afterwards inherits the report font.
void HReportPrinter::PrintReport(QPainter* pDC, HPrintInfo* pInfo)
{
    m_font = ReportFont(pDC->device());
    m_previousFont = pDC->font();
    pDC->setFont(m_font);

    HSignallingTypeData type;
    type.Load(m_pImage);
    // Every type other than 5-tone counts as 2-tone. Exactly one of the two pairs of steps
    // therefore runs, and pages 4 and 5 are never claimed twice.
    const bool bTwoTone = type.GetData(HSignallingTypeData::SIGNALLING_TYPE) != HSignallingTypeData::TYPE_5TONE;
    // All steps that apply run for every page, also those that draw nothing, because the page
    // counter is left by the last one to set it.
    for (const HPageStepRow& step : kPageSteps) {
        if (step.nRule == PAGE_ALWAYS || (step.nRule == PAGE_TWO_TONE && bTwoTone) ||
            (step.nRule == PAGE_FIVE_TONE && !bTwoTone))
            (this->*step.pfnStep)(pDC, pInfo);
    }

    pDC->setFont(m_previousFont);
}

// The counter is set even when the page is not the one being printed. After the five settings
// steps it stands at 6 whatever page was drawn.
BOOL HReportPrinter::BeginPage(int nPage, const HPrintInfo* pInfo)
{
    m_nPageCounter = nPage;
    m_nLineIndex = 0;
    return pInfo->m_nCurPage == nPage ? TRUE : FALSE;
}

void HReportPrinter::DrawLine(QPainter* pDC, const QString& strText)
{
    pDC->drawText(5 * m_nCharWidth, m_nLineIndex * m_nLineHeight + m_nAscent, strText);
    ++m_nLineIndex;
}

void HReportPrinter::DrawLines(QPainter* pDC, const QStringList& lines)
{
    for (const QString& strLine : lines)
        DrawLine(pDC, strLine);
}

void HReportPrinter::PrintCommonPage(QPainter* pDC, HPrintInfo* pInfo)
{
    // The builder is passed as a function so that the dialogs are created only when page 1 is the
    // current page.
    PrintPage(1, pDC, pInfo, [this](QStringList& lines) { BuildCommonPage(lines); });
}

void HReportPrinter::BuildCommonPage(QStringList& lines)
{
    HMarketingDialog marketing(m_pImage);
    marketing.Create();
    // Only the file name without its folder is printed, padded to 32 characters. Marketing item 1
    // stands in front of item 0 on a single line.
    lines << QStringList{QString(), QString(),
                    QStringLiteral("                  ************  Orvane KM-610/620 SERIES  ************"), QString(),
                    QStringLiteral("        File Name      :  ") + QFileInfo(g_strFilePath).fileName().leftJustified(32),
                    QString(), marketing.GetReportLine(1) + marketing.GetReportLine(0), QString(),
                    QStringLiteral("                **********   COMMON DATA   **********")};

    // The two columns are collected apart, because how many rows the page needs is known only when
    // both are complete.
    QStringList left, right;
    {
        // Each section has its own block, so its dialog is destroyed before the next one is
        // created.
        HHardwareDialog dialog(m_pImage);
        dialog.Create();
        left << Title("---Hardware Parameters---");
        AddLineRange(left, dialog, 0, dialog.GetReportCount(), EMPTY_DROPPED);
        left << Separator();
    }
    {
        HOptionDialog dialog(m_pImage);
        dialog.Create();
        left << Title("---Option Parameters---");
        // Items print in this order, with 10 between 4 and 5. Empty lines stay, so the section
        // always has seven rows.
        AddLines(left, dialog, {0, 1, 2, 4, 10, 5, 6}, EMPTY_KEPT);
        left << Separator();
    }
    {
        HScanDialog dialog(m_pImage);
        dialog.Create();
        left << Title("---Scan Parameters---");
        AddLines(left, dialog, {0, 1, 2, 3, 4, 6, 8}, EMPTY_KEPT);
        left << Separator();
    }
    {
        HPowerSavingDialog dialog(m_pImage);
        dialog.Create();
        left << Title("---Power Saving Parameters---");
        AddLineRange(left, dialog, 0, dialog.GetReportCount(), EMPTY_DROPPED);
        left << Separator();
    }
    {
        HFrontPanelDialog dialog(m_pImage);
        dialog.Create();
        left << Title("---Front Panel---");
        AddLines(left, dialog, {3, 4, 5}, EMPTY_DROPPED);
        left << Separator();
    }
    {
        HKeyFuncDialog dialog(m_pImage);
        dialog.Create();
        right << Title("---Key Function---");
        // The number of keys is fixed here and does not come from the dialog, and a key without
        // text keeps its row.
        AddLineRange(right, dialog, 0, 24, EMPTY_KEPT);
        right << Separator();
    }
    {
        HEmergencyDialog dialog(m_pImage);
        dialog.Create();
        right << Title("---Emergency---");
        // Everything the dialog reports except item 2.
        AddLineRange(right, dialog, 0, dialog.GetReportCount(), EMPTY_DROPPED, 2);
        right << Separator();
    }
    {
        HMiscDialog dialog(m_pImage);
        dialog.Create();
        right << Title("---Miscellaneous---");
        AddLineRange(right, dialog, 0, dialog.GetReportCount(), EMPTY_DROPPED);
    }
    // Two columns side by side, the shorter one filled up with blank entries.
    const qsizetype nRows = std::max(left.size(), right.size());
    // With 30 entries on the left and 26 on the right there are 30 rows, the last four with a
    // blank right half. The right half starts at character 50 only while the left entry is exactly
    // 49 long.
    for (qsizetype i = 0; i < nRows; ++i)
        lines << (i < left.size() ? left[i] : Separator()) + (i < right.size() ? right[i] : Separator());
}

void HReportPrinter::PrintPasswordPage(QPainter* pDC, HPrintInfo* pInfo)
{
    PrintPage(2, pDC, pInfo, [this](QStringList& lines) { BuildPasswordPage(lines); });
}

// A single column, so lines wider than 49 characters disturb nothing beside them.
void HReportPrinter::BuildPasswordPage(QStringList& lines)
{
    lines << QString() << Separator(kWideColumn) << Title("---Password---", kWideColumn);
    {
        HPassPowerOnPage page(m_pImage);
        page.Create();
        AddLineRange(lines, page, 0, HPassPowerOnPage::REPORT_COUNT, EMPTY_KEPT);
    }
    {
        HPassProgrammingPage page(m_pImage);
        page.Create();
        lines << Separator(kWideColumn) << page.GetReportLineCombo(0) << page.GetReportLineEdit(0);
    }
    {
        // Port and channel settings print under one DSUB-15 title, so both pages are created
        // before the first line is added.
        HDsubPortPage port(m_pImage);
        port.Create();
        HDsubChannelPage channels(m_pImage);
        channels.Create();
        lines << Separator(kWideColumn) << Title("---DSUB-15---", kWideColumn);
        AddLineRange(lines, port, 0, HDsubPortPage::REPORT_COUNT, EMPTY_KEPT);
        lines << Separator(kWideColumn);
        AddLineRange(lines, channels, 0, HDsubChannelPage::REPORT_COUNT, EMPTY_KEPT);
    }
    {
        HDirectChDialog dialog(m_pImage);
        dialog.Create();
        lines << Separator(kWideColumn) << Title("---Direct CH Parameters---", kWideColumn)
              << Title("                             CH Group", kWideColumn);
        AddLines(lines, dialog, {0, 1}, EMPTY_KEPT);
    }
    lines << Separator(kWideColumn);
    // The separator above is printed either way; the menu and its title only with a vote gate.
    if (HReportView::IsVoteGate()) {
        HVoteMenuDialog dialog(m_pImage);
        dialog.Create();
        lines << Title("---Vote Menu---");
        AddLineRange(lines, dialog, 0, HVoteMenuDialog::REPORT_ITEMS, EMPTY_KEPT);
    }
}

void HReportPrinter::PrintSignallingPage(QPainter* pDC, HPrintInfo* pInfo)
{
    PrintPage(3, pDC, pInfo, [this](QStringList& lines) { BuildSignallingPage(lines); });
}

void HReportPrinter::BuildSignallingPage(QStringList& lines)
{
    lines << QString() << QString() << QStringLiteral("                ********** Signalling DATA   **********")
          << QString();
    {
        HSignallingTypeDialog dialog(m_pImage);
        dialog.Create();
        lines << Title("---Signalling Type---") << dialog.GetReportLineCombo(0) << Separator();
    }
    {
        HDtmfAniDialog dialog(m_pImage);
        dialog.Create();
        // The combos print in the order 1, 3, 2 and the edit field comes last.
        lines << Title("---ANI Parameters---") << dialog.GetReportLineCombo(1) << dialog.GetReportLineCombo(3)
              << dialog.GetReportLineCombo(2) << dialog.GetReportLineEdit(0) << Separator();
    }
    {
        HDtmfSettingDialog dialog(m_pImage);
        dialog.Create();
        lines << Title("---DTMF Setting Parameters---");
        // Combos 0 to 10 without 7, which makes ten lines.
        for (int r = 0; r <= 10; ++r) {
            if (r != 7)
                lines << dialog.GetReportLineCombo(r);
        }
        lines << Separator();
    }
    {
        HDtmfCodeDialog dialog(m_pImage);
        dialog.Create();
        lines << Title("---DTMF Code---");
        for (int k = 0; k < 10; ++k)
            lines << dialog.GetReportLineEdit(k);
        lines << Separator();
    }
    {
        HPagingCodeDialog dialog(m_pImage);
        dialog.Create();
        lines << Title("---Paging Code---") << Title("                             Code   Status   Action");
        // The row count comes from the dialog class, so the list follows it if the table grows.
        for (int n = 0; n < HPagingCodeDialog::ROW_COUNT; ++n)
            lines << dialog.GetReportLineCode(n);
    }
}
