#pragma once
// File > Print and Print Preview: every setting of the image as a fixed-pitch report. Five
// pages of settings (common settings; passwords, accessory port, Direct CH and vote menu;
// DTMF and paging; two pages of the signalling system in force) and then the channel list,
// 64 channels a page. Each page creates the settings dialogs it prints, unseen, and draws
// their report lines; the image is only read.
#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

#include "HPrintInfo.h"
#include "HTypes.h"

class HReportView;
class QPainter;
class QPaintDevice;

class HReportPrinter {
public:
    static constexpr int SETTINGS_PAGES = 5;
    static constexpr int FIRST_CHANNEL_PAGE = SETTINGS_PAGES + 1;
    static constexpr int CHANNELS_PER_PAGE = 64;

    HReportPrinter();
    virtual ~HReportPrinter();
    HReportPrinter(const HReportPrinter&) = delete;
    HReportPrinter& operator=(const HReportPrinter&) = delete;

    // Keeps the image, measures the report font on the device, counts the pages into the
    // print info and starts the page counter at 1.
    void BeginPrinting(QPainter* pDC, HPrintInfo* pInfo, BYTE* pImage);
    // Prints the print info's current page.
    void PrintReport(QPainter* pDC, HPrintInfo* pInfo);

    // ---- Page steps: each runs on every page and draws only on its own ----
    void PrintCommonPage(QPainter* pDC, HPrintInfo* pInfo);
    void PrintPasswordPage(QPainter* pDC, HPrintInfo* pInfo);
    void PrintSignallingPage(QPainter* pDC, HPrintInfo* pInfo);
    void Print2TonePage1(QPainter* pDC, HPrintInfo* pInfo);
    void Print2TonePage2(QPainter* pDC, HPrintInfo* pInfo);
    void Print5TonePage1(QPainter* pDC, HPrintInfo* pInfo);
    void Print5TonePage2(QPainter* pDC, HPrintInfo* pInfo);
    void PrintChannelPages(QPainter* pDC, HPrintInfo* pInfo);

    // The page after the last one a step drew: 6 after a settings page, 7 after a channel page.
    int GetPageCounter() const { return m_nPageCounter; }
    int GetPageCount() const { return m_nPageCount; }
    // The last page the user asked for.
    int GetRangeLastPage() const { return m_nRangeLastPage; }
    int GetLineHeight() const { return m_nLineHeight; }
    int GetCharWidth() const { return m_nCharWidth; }

    // The channels of each channel page, in order; an AUS CB page lists the AUS CB group
    // alone, with its narrower sub-audio column.
    struct HChannelPage {
        std::vector<int> aChannels;
        bool bAusCb = false;
    };
    static std::vector<HChannelPage> ChannelPages(const HReportView& view);
    // The pages the report of an image has (for the print dialog, before any device).
    static int CountPages(const BYTE* pImage);
    // The fixed-pitch report font, its cell as high on the device as 70 dots of a 600 dpi
    // printer.
    static QFont ReportFont(const QPaintDevice* pDevice);

private:
    // Starts a page step: TRUE when it is the page being printed.
    BOOL BeginPage(int nPage, const HPrintInfo* pInfo);
    void EndPage() { ++m_nPageCounter; }
    void DrawLine(QPainter* pDC, const QString& strText);
    void DrawLines(QPainter* pDC, const QStringList& lines);
    // The page's lines drawn from its top, when it is the page being printed.
    template <class Build>
    void PrintPage(int nPage, QPainter* pDC, const HPrintInfo* pInfo, Build build)
    {
        if (BeginPage(nPage, pInfo)) {
            QStringList lines;
            build(lines);
            DrawLines(pDC, lines);
        }
        EndPage();
    }
    void BuildCommonPage(QStringList& lines);
    void BuildPasswordPage(QStringList& lines);
    void BuildSignallingPage(QStringList& lines);
    void Build2TonePage1(QStringList& lines);
    void Build2TonePage2(QStringList& lines);
    void Build5TonePage1(QStringList& lines);
    void Build5TonePage2(QStringList& lines);

    int m_nPageCounter = 1;
    int m_nPageCount = SETTINGS_PAGES;
    int m_nRangeLastPage = SETTINGS_PAGES;
    int m_nLineHeight = 1;
    int m_nLineIndex = 0;
    int m_nCharWidth = 1;
    int m_nAscent = 0;
    int m_nChannelPages = 0;
    int m_nAusCbPages = 0;
    BYTE* m_pImage = nullptr;
    QFont m_font;
    QFont m_previousFont;
};
