// The channel pages of the printed report: 64 channels a page under a five-line heading of
// vertical column titles, each group opened by its heading line.
#include <QPainter>
#include <iterator>

#include "HChannelColumns.h"
#include "HChannelGroupDialog.h"
#include "HGlobals.h"
#include "HReportPrinter.h"
#include "HReportView.h"

namespace {

constexpr int kHeadingLines = 5;

// When a heading segment is part of the heading.
enum HSegmentRule : int {
    SEGMENT_ALWAYS,
    SEGMENT_AUS_CB_PAGE,
    SEGMENT_NOT_AUS_CB_PAGE,
    SEGMENT_VOTE_GATE,
    SEGMENT_NO_VOTE_GATE,
    SEGMENT_ENCRYPTION_UNIT,
};

// One block of the heading with the rule that admits it. The five strings of a block must share
// one width, because the blocks are joined row by row and a short string would shift everything to
// its right.
struct HHeadingSegment {
    int nRule;
    const char* apszLines[kHeadingLines];
};

// Each column's title is written top down, one letter a line, above its column.
const HHeadingSegment kHeading[] = {
    {SEGMENT_ALWAYS,
     {"                                      ", "                                      ",
      "    P W                               ", "    r /               FREQUENCY       ",
      "Chn i N    TAG    Receive   Transmit  "}},
    {SEGMENT_AUS_CB_PAGE, {"          ", "          ", "          ", "SUB AUDIO ", "Table     "}},
    {SEGMENT_NOT_AUS_CB_PAGE,
     {"                     ", "                     ", "                     ", "SUB AUDIO       Pwr  ",
      "Dec     Enc     H L  "}},
    {SEGMENT_VOTE_GATE, {" A         ", " UV        ", " TO T    A ", "SOT O    N ", "C E T SQ I "}},
    {SEGMENT_NO_VOTE_GATE, {"         ", "         ", "  T    A ", "S O    N ", "C T SQ I "}},
    {SEGMENT_ENCRYPTION_UNIT, {"    ", "E   ", "n   ", "c   ", "r   "}},
    {SEGMENT_ALWAYS,
     {"      S I G   CLK    F  ", "L             SFT  A L  ", "oO               O R A  ",
      "cu        N  T R p T TA ", "kt  Type  o  X X t S  F "}},
    {SEGMENT_ENCRYPTION_UNIT, {" ", "M", "o", "n", "i"}},
};

// The AUS CB rules depend on the page being printed, the others on the report as a whole. A rule
// without a case here leaves its segment out.
bool SegmentApplies(int nRule, const HReportView& view, bool bAusCbPage)
{
    switch (nRule) {
    case SEGMENT_ALWAYS: return true;
    case SEGMENT_AUS_CB_PAGE: return bAusCbPage;
    case SEGMENT_NOT_AUS_CB_PAGE: return !bAusCbPage;
    case SEGMENT_VOTE_GATE: return HReportView::IsVoteGate();
    case SEGMENT_NO_VOTE_GATE: return !HReportView::IsVoteGate();
    case SEGMENT_ENCRYPTION_UNIT: return view.HasEncryptionUnit();
    default: return false;
    }
}

QStringList Heading(const HReportView& view, bool bAusCbPage)
{
    QStringList lines;
    // Five empty strings go in first so that the loop below can append to lines[i].
    for (int i = 0; i < kHeadingLines; ++i)
        lines << QString();
    for (const HHeadingSegment& segment : kHeading) {
        if (!SegmentApplies(segment.nRule, view, bAusCbPage))
            continue;
        for (int i = 0; i < kHeadingLines; ++i)
            lines[i] += QString::fromLatin1(segment.apszLines[i]);
    }
    // The rule takes its width from the joined first line. An ordinary page with neither vote gate
    // nor encryption unit gets 38 + 21 + 9 + 24 = 92 dashes, an AUS CB page 81.
    lines << QString(lines.constFirst().size(), QLatin1Char('-'));
    return lines;
}

// The columns are chosen by their own paper rules, not by the heading segments, so a column added
// or resized needs the same change in the heading to stay under its title.
QString ChannelLine(const HReportView& view, int nChannel, int nGroup)
{
    QString strLine;
    for (const HChannelColumn& column : HChannelColumns::Columns()) {
        if (!HChannelColumns::Applies(column.nPaperRule, view, nGroup))
            continue;
        // A column's paper text wins over its ordinary text. The format must take exactly one
        // string argument.
        const QString strText = (column.pfnPaperText ? column.pfnPaperText : column.pfnText)(view, nChannel);
        strLine += QString::asprintf(column.pszPaperFormat, strText.toLatin1().constData());
    }
    return strLine;
}

}  // namespace

// The page count and the page contents both come from here. The result depends on the view and on
// g_bAusCbGroupEnable, so neither may change during a run or the pages drawn no longer match the
// count.
std::vector<HReportPrinter::HChannelPage> HReportPrinter::ChannelPages(const HReportView& view)
{
    const HChannels& channels = view.GetChannels();
    // The AUS CB group, while in use, fills pages of its own.
    const bool bAusCbPages = channels.IsAusCbModel(0, 0) && g_bAusCbGroupEnable;
    std::vector<int> aAusCb, aOthers;
    for (int ch = 0; ch < channels.GetMaxChannel(); ++ch) {
        int nGroup = 0;
        // Pages are filled with listed channels, not with consecutive numbers. Group 0 goes to the
        // AUS CB list only while that group has pages of its own.
        if (view.IsListed(ch, nGroup))
            (bAusCbPages && nGroup == 0 ? aAusCb : aOthers).push_back(ch);
    }
    std::vector<HChannelPage> pages;
    const auto paginate = [&pages](const std::vector<int>& aChannels, bool bAusCb) {
        // A list of 130 channels gives pages of 64, 64 and 2, and an empty list gives no page.
        for (std::size_t i = 0; i < aChannels.size(); i += CHANNELS_PER_PAGE) {
            HChannelPage page;
            page.bAusCb = bAusCb;
            const std::size_t nEnd = std::min(aChannels.size(), i + CHANNELS_PER_PAGE);
            page.aChannels.assign(aChannels.begin() + static_cast<std::ptrdiff_t>(i),
                                  aChannels.begin() + static_cast<std::ptrdiff_t>(nEnd));
            pages.push_back(std::move(page));
        }
    };
    // The AUS CB pages come first, and the two lists never share a page.
    paginate(aAusCb, true);
    paginate(aOthers, false);
    return pages;
}

// One step serves all channel pages, so it resets the line index itself instead of calling
// BeginPage. On a settings page it returns before touching the counter.
void HReportPrinter::PrintChannelPages(QPainter* pDC, HPrintInfo* pInfo)
{
    m_nLineIndex = 0;
    const int nPage = pInfo->m_nCurPage;
    if (nPage < FIRST_CHANNEL_PAGE)
        return;

    HReportView view;
    view.LoadImageData(m_pImage);
    const std::vector<HChannelPage> pages = ChannelPages(view);
    // Page 6 is index 0 and page 8 is index 2. The early return above keeps the difference from
    // going negative, which would turn into a huge unsigned index.
    const std::size_t nIndex = static_cast<std::size_t>(nPage - FIRST_CHANNEL_PAGE);
    if (nIndex < pages.size()) {
        HChannelGroupDialog groups(m_pImage);
        groups.Create();
        const HChannelPage& page = pages[nIndex];
        QStringList lines;
        if (nPage == FIRST_CHANNEL_PAGE)
            lines << QStringLiteral("                **********   CHANNEL DATA   **********");
        lines << Heading(view, page.bAusCb);
        // The group of the first channel of a page has its heading, even when the group
        // began on the page before.
        int nPreviousGroup = -1;
        for (int ch : page.aChannels) {
            int nGroup = 0;
            // The channel is already known to be listed; the call is repeated only to get its
            // group.
            view.IsListed(ch, nGroup);
            // A heading goes in at each change of group, not once per group: channels of groups 1,
            // 1, 2, 1 would get three headings.
            if (nGroup != nPreviousGroup) {
                lines << groups.GetReportLine(nGroup);
                nPreviousGroup = nGroup;
            }
            lines << ChannelLine(view, ch, nGroup);
        }
        DrawLines(pDC, lines);
    }
    ++m_nPageCounter;
}
