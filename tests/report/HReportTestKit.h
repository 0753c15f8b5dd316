#pragma once
// What the report tests share: a paint device that records every line a page step draws,
// page by page; a writer that keeps the rows in memory and can refuse one; the radios the
// reports are run on; and the program-wide values put back after each case.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <QStringList>
#include <map>
#include <ostream>
#include <vector>

#include "../shell/HGridTestImage.h"
#include "HDataFile.h"
#include "H2ToneFrameSteps.h"
#include "H5ToneDecodeData.h"
#include "H5ToneEncodeData.h"
#include "H5ToneFrameSteps.h"
#include "HDataWriter.h"
#include "HPrintJob.h"
#include "HReportPrinter.h"
#include "HDtmfCodeTable.h"
#include "HGlobals.h"
#include "HProgPasswordData.h"
#include "HSignallingTypeData.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* pOut) { *pOut << '"' << s.toStdString() << '"'; }

namespace HReportTestKit {

using HGridTestImage::HRadio;
using HGridTestImage::Image;

// One drawn line.
struct HDrawnText {
    QPointF point;
    QString text;
};

class HRecordingEngine : public QPaintEngine {
public:
    HRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override
    {
        m_pages.assign(1, {});
        return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& point, const QTextItem& item) override
    {
        m_pages.back().push_back({point, item.text()});
    }
    Type type() const override { return QPaintEngine::User; }

    void NewPage() { m_pages.emplace_back(); }
    const std::vector<std::vector<HDrawnText>>& Pages() const { return m_pages; }

private:
    std::vector<std::vector<HDrawnText>> m_pages;
};

// An A4 sheet (less the margins a printer keeps) at the given resolution.
class HRecordingDevice : public QPaintDevice {
public:
    explicit HRecordingDevice(int nDpi = 600) : m_nDpi(nDpi) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    bool NewPage()
    {
        m_engine.NewPage();
        return true;
    }
    int PageCount() const { return static_cast<int>(m_engine.Pages().size()); }
    const std::vector<HDrawnText>& Page(int i) const { return m_engine.Pages()[static_cast<std::size_t>(i)]; }
    // The lines of a page by their line number (y / line height), empty where none was drawn.
    QStringList Lines(int i, int nLineHeight) const
    {
        std::map<int, QString> byLine;
        for (const HDrawnText& t : Page(i))
            byLine[static_cast<int>(t.point.y()) / nLineHeight] += t.text;
        QStringList lines;
        for (const auto& [nLine, strText] : byLine) {
            while (lines.size() < nLine)
                lines << QString();
            lines << strText;
        }
        return lines;
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 4760 * m_nDpi / 600;
        case PdmHeight: return 6814 * m_nDpi / 600;
        case PdmWidthMM: return 202;
        case PdmHeightMM: return 288;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return m_nDpi;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int m_nDpi;
    mutable HRecordingEngine m_engine;
};

// A print run on a recording device: the lines of every page printed, the page numbers they
// were printed as, and what the printer measured.
struct HPrinted {
    std::vector<QStringList> pages;
    std::vector<int> numbers;
    int nPageCount = 0;
    int nLineHeight = 0;
    int nCharWidth = 0;
    std::vector<std::vector<HDrawnText>> drawn;
};

inline HPrinted PrintReport(Image& image, int nFrom = 0, int nTo = 0, int nDpi = 600)
{
    HRecordingDevice device(nDpi);
    HReportPrinter printer;
    HPrinted printed;
    HPrintInfo info;
    info.m_nFromPage = nFrom;
    info.m_nToPage = nTo;
    const HPrintSteps steps = {
        [&](QPainter* pDC, HPrintInfo* pInfo) { printer.BeginPrinting(pDC, pInfo, image.data()); },
        [&](QPainter* pDC, HPrintInfo* pInfo) {
            printed.numbers.push_back(pInfo->m_nCurPage);
            printer.PrintReport(pDC, pInfo);
        },
        [] {}};
    HPrintJob::Run(&device, [&device] { return device.NewPage(); }, info, steps);
    printed.nPageCount = printer.GetPageCount();
    printed.nLineHeight = printer.GetLineHeight();
    printed.nCharWidth = printer.GetCharWidth();
    for (int i = 0; i < device.PageCount(); ++i) {
        printed.pages.push_back(device.Lines(i, printer.GetLineHeight()));
        printed.drawn.push_back(device.Page(i));
    }
    return printed;
}

// Keeps the rows; refuses the row nFailAt (counted from 0) and every row after it.
class HMemoryWriter : public HDataWriter {
public:
    explicit HMemoryWriter(int nFailAt = -1) : m_nFailAt(nFailAt) {}
    BOOL Write(const HDataRow& row) override
    {
        if (m_nFailAt >= 0 && static_cast<int>(m_rows.size()) >= m_nFailAt)
            return FALSE;
        m_rows.push_back(row);
        return TRUE;
    }
    const std::vector<HDataRow>& Rows() const { return m_rows; }

private:
    int m_nFailAt;
    std::vector<HDataRow> m_rows;
};

// The radio's image with the channel store changed by edit and saved again.
template <class Edit>
void EditChannels(Image& image, Edit edit)
{
    HChannels channels;
    channels.Load(image.data());
    edit(channels);
    channels.Save(image.data());
}

// Firmware 1.47 on radio type 8 has voting; 1.46 has not.
inline HRadio VoteRadio(bool bVote)
{
    HRadio radio;
    radio.nFirmwareBcd = bVote ? 0x0147 : 0x0146;
    radio.nCustomize = 7;
    return radio;
}

// The first field of every row that follows an end row (and of the first row): the titles of
// the sections, in file order.
inline QStringList SectionTitles(const std::vector<HDataRow>& rows)
{
    QStringList titles;
    bool bNext = true;
    for (const HDataRow& row : rows) {
        if (bNext && !row.isEmpty())
            titles << row.constFirst();
        bNext = row == HDataRow{QString()};
    }
    return titles;
}

// The rows of the section with the title, its title row and end row left out.
inline std::vector<HDataRow> SectionRows(const std::vector<HDataRow>& rows, const QString& strTitle)
{
    std::vector<HDataRow> section;
    bool bIn = false, bStart = true;
    for (const HDataRow& row : rows) {
        const bool bEnd = row == HDataRow{QString()};
        if (bIn && bEnd)
            break;
        if (bIn)
            section.push_back(row);
        if (bStart && !row.isEmpty() && row.constFirst() == strTitle)
            bIn = true;
        bStart = bEnd;
    }
    return section;
}

// The firmware version (x 100, kept as BCD) and the radio type of an image.
inline void SetFirmware(Image& image, int nVersion, int nMarketType)
{
    image[0] = static_cast<BYTE>(((nVersion / 1000) % 10) << 4 | ((nVersion / 100) % 10));
    image[1] = static_cast<BYTE>(((nVersion / 10) % 10) << 4 | (nVersion % 10));
    image[741] = static_cast<BYTE>(nMarketType - 1);
}

// A radio to report on: the default VHF image with a few settings of every kind changed, so a
// report shows more than defaults (tones, a tag holding quotes, a transmit-off channel, a
// channel not in use, a priority channel in a later group, a programming password, a DTMF
// code).
inline Image KnownImage(int nSignallingType)
{
    Image image(MEMORY_IMAGE_SIZE);
    GetDefaultImage(0, 0, image.data());
    EditChannels(image, [](HChannels& c) {
        c.SetChannelData(0, CH_DEC_KIND, 1);
        c.SetChannelData(0, CH_DEC_CODE, 670);
        c.SetChannelData(1, CH_ENC_KIND, 2);
        c.SetChannelData(1, CH_ENC_CODE, 023);
        c.SetChannelData(1, CH_ENC_DCS_INV, 1);
        c.SetChannelData(1, CH_DEC_KIND, 2);
        c.SetChannelData(1, CH_DEC_CODE, 023);
        c.SetChannelData(1, CH_DEC_DCS_BOTH, 1);
        c.SetChannelData(2, CH_TX_OFF, 1);
        c.SetChannelData(3, CH_BANDWIDTH, 1);
        c.SetChannelData(3, CH_POWER_HIGH, 1);
        c.SetChannelData(3, CH_BUSY_LOCKOUT, 1);
        c.SetChannelData(4, CH_SQUELCH, 9);
        c.SetChannelData(4, CH_TOT, 0);
        c.SetChannelData(5, CH_IN_USE, 0);
        c.SetChannelData(6, CH_SIG_TYPE, 2);
        c.SetChannelData(6, CH_SIG_NUMBER, 3);
        c.SetChannelText(7, CH_TAG, QStringLiteral("YARD-B"));
        c.SetChannelData(8, CH_RX_FREQUENCY, 146525000);
        c.SetChannelData(8, CH_TX_FREQUENCY, 146525000);
        int nOldRelative = 0, nOldAbsolute = 0;
        c.SetPriorityChannel(17, 1, nOldRelative, nOldAbsolute);
        c.SetGroupText(2, GROUP_TAG, QStringLiteral("HARBOUR"));
    });
    HProgPasswordData password;
    password.Load(image.data());
    password.SetData(0, 1);
    password.SetText(0, QStringLiteral("12AB34"));
    password.Save(image.data());
    HDtmfCodeTable codes;
    codes.Load(image.data());
    codes.SetText(0, 0, QStringLiteral("2580"));
    codes.Save(image.data());
    // A change of the type writes the new system's defaults, as the Signalling Type command does.
    HSignallingTypeData type;
    type.Load(image.data());
    type.SetData(HSignallingTypeData::SIGNALLING_TYPE, nSignallingType);
    type.Save(image.data());
    if (nSignallingType == HSignallingTypeData::TYPE_2TONE) {
        Write2ToneDefaults(image.data());
        return image;
    }
    Write5ToneDefaults(image.data());
    // A decode entry and a second encode entry in use.
    H5ToneDecodeData decode;
    decode.Load(image.data());
    decode.SetText(2, H5ToneDecodeRecord::TEXT_CODE, QStringLiteral("23456"));
    decode.SetText(2, H5ToneDecodeRecord::TEXT_TAG, QStringLiteral("GATE"));
    decode.SetData(2, H5ToneDecodeRecord::ID, 2);  // the display shows the decode tag
    decode.Save(image.data());
    H5ToneEncodeData encode;
    encode.Load(image.data());
    encode.SetText(1, H5ToneEncodeRecord::TEXT_CODE, QStringLiteral("67890"));
    encode.Save(image.data());
    return image;
}

// The damaged tag in group 1's tag and, of the signalling system in force, in a decode and an
// encode entry in use (2-tone decode and encode entry 1, 5-tone decode entry 3 and encode entry 1).
inline void DamageTags(Image& image, int nSignallingType)
{
    const bool b2Tone = nSignallingType == HSignallingTypeData::TYPE_2TONE;
    for (const int nOffset : {1032, b2Tone ? 8061 + 11 : 8061 + 2 * 23 + 11, 7485 + 6})
        HRecordTestImage::PutDamagedTag(image, nOffset);
}

}  // namespace HReportTestKit
