#pragma once
// What the tests of the sessions that move whole images share: factory images of a band with a
// pattern of their own, the blocks that range lists move, and a fixture that runs one request
// of an event against the simulated radio and reads back the wire and the result boxes.
#include <QString>
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "HAdjustBlockA.h"
#include "HAdjustBlockB.h"
#include "HChannels.h"
#include "HDataFile.h"
#include "HGlobals.h"
#include "HHardwareData.h"
#include "HImageMap.h"
#include "HProgPasswordData.h"
#include "HQD71CommunicationDialog.h"
#include "HSerialTestSupport.h"
#include "HTestMessages.h"
#include "HTransferLists.h"

using Bytes = std::vector<BYTE>;
using Fault = HRadioSim::Fault;
using FaultKind = HRadioSim::FaultKind;
using Block = std::pair<int, int>;  // (area, block)

constexpr int kPage = HImageMap::FLASH_PAGE_SIZE;
constexpr int kFlash = HImageMap::FLASH_START;
constexpr BYTE kReadWord = 0xF0;
constexpr BYTE kReadPage = 0xF2;
constexpr BYTE kWriteWord = 0xF1;
constexpr BYTE kWritePage = 0xF3;

inline int PageOffset(int nPage) { return kFlash + kPage * nPage; }

// A factory image of the band with nChannels allocated from group 0 on (16 a group), a
// password that is not asked, valid adjustment sums, and bytes that no record covers holding a
// pattern of their own, so a page or word stored in the wrong place shows.
inline Bytes FactoryImage(int nBand, int nChannels, BYTE nSeed)
{
    Bytes image(MEMORY_IMAGE_SIZE, 0);
    GetDefaultImage(nBand, 0, image.data());
    HChannels channels;
    channels.Load(image.data());
    for (int g = 0; g < HImageMap::GROUP_COUNT; ++g)
        channels.SetGroupChannelCount(g, std::clamp(nChannels - 16 * g, 0, 16));
    channels.Save(image.data());
    HProgPasswordData password;
    password.Load(image.data());
    password.SetData(HProgPasswordData::ENABLED, 0);
    password.Save(image.data());
    const std::pair<int, int> unused[] = {{7040, 7296}, {10240, 11520}, {12032, 12288}, {1096, 1536}, {12605, 12672}};
    for (const auto& [nFrom, nTo] : unused) {
        for (int i = nFrom; i < nTo; ++i)
            image[i] = static_cast<BYTE>(i * 31 + nSeed);
    }
    image[40] = nSeed;
    image[41] = static_cast<BYTE>(nSeed + 1);
    HAdjustBlockA().UpdateChecksum(image.data());
    HAdjustBlockB().UpdateChecksum(image.data());
    return image;
}

inline void SetHardware(Bytes& image, int nId, int nValue)
{
    HHardwareData hardware;
    hardware.Load(image.data());
    hardware.SetData(nId, nValue);
    hardware.Save(image.data());
}

inline void ResealAdjustment(Bytes& image)
{
    HAdjustBlockA().UpdateChecksum(image.data());
    HAdjustBlockB().UpdateChecksum(image.data());
}

inline Bytes Slice(const Bytes& image, int nOffset, int nCount)
{
    return Bytes(image.begin() + nOffset, image.begin() + nOffset + nCount);
}

// The blocks that ranges move, in order, with an open FLASH end at nLastChannelPage.
inline std::vector<Block> Expand(int nArea, const HBlockRanges& ranges, int nLastChannelPage)
{
    std::vector<Block> out;
    for (int k = 0; k < ranges.GetCount(); ++k) {
        const int nEnd = nArea == AREA_FLASH && ranges.GetEnd(k) == HBlockRanges::LAST_CHANNEL_PAGE ? nLastChannelPage
                                                                                                   : ranges.GetEnd(k);
        for (int b = ranges.GetStart(k); b <= nEnd; ++b)
            out.emplace_back(nArea, b);
    }
    return out;
}

// The last channel page the image uses.
inline int LastChannelPageOf(const Bytes& image)
{
    HChannels channels;
    channels.Load(image.data());
    return 8 + channels.GetAllocatedChannelCount() / 3;
}

// The radio after a writing session: the document's bytes in every word and page of the
// request's write lists and in the marker word, its own bytes everywhere else.
inline Bytes RadioAfterWriting(const Bytes& radioBefore, const Bytes& document, const HComRequest& lists)
{
    Bytes expected = radioBefore;
    std::vector<Block> written = Expand(AREA_EEPROM, lists.m_aEepromWrite, 0);
    const std::vector<Block> pages = Expand(AREA_FLASH, lists.m_aFlashWrite, LastChannelPageOf(document));
    written.insert(written.end(), pages.begin(), pages.end());
    written.emplace_back(AREA_EEPROM, 255);
    for (const auto& [nArea, nBlock] : written) {
        const int nOffset = nArea == AREA_EEPROM ? 2 * nBlock : PageOffset(nBlock);
        const int nCount = nArea == AREA_EEPROM ? 2 : kPage;
        std::copy_n(document.begin() + nOffset, nCount, expected.begin() + nOffset);
    }
    return expected;
}

// (area, block) of every frame of those commands the radio received, in order.
inline std::vector<Block> BlockFrames(const HRadioSim& radio, std::initializer_list<BYTE> commands)
{
    std::vector<Block> out;
    for (const HRadioSim::Frame& frame : radio.Frames()) {
        if (frame.bytes.size() < 3 || std::find(commands.begin(), commands.end(), frame.bytes[0]) == commands.end())
            continue;
        const bool bWord = frame.bytes[0] == kReadWord || frame.bytes[0] == kWriteWord;
        out.emplace_back(bWord ? AREA_EEPROM : AREA_FLASH, frame.bytes[2]);
    }
    return out;
}

class HTransferEventTest : public HRadioLineTest {
protected:
    void SetUp() override
    {
        HRadioLineTest::SetUp();
        g_bOverWrite = FALSE;
        g_bModified = FALSE;
        g_nHiddenMode = 0;
        g_strFilePath = QStringLiteral("<none>");
        g_strIniPath = m_dir.File(QStringLiteral("QD71Win.ini"));
        m_aRadio = FactoryImage(0, 128, 0x21);
        m_radio.SetMemory(m_aRadio.data());
    }
    void TearDown() override
    {
        g_bOverWrite = FALSE;
        g_bModified = FALSE;
    }

    // One request of the event with the command's lists, through a session dialog, as the
    // commands send it. The work buffer starts zero-filled.
    int Run(int nEvent, Bytes& image, HTransferLists::HConditions conditions = {})
    {
        struct HEventRow {
            int nEvent;
            const HTransferLists::HTransfer* pTransfer;
            int nMode;
        };
        const HEventRow rows[] = {
            {HQD71CommunicationDialog::EVENT_UPLOAD, &HTransferLists::UPLOAD, HQD71CommunicationDialog::MODE_UPLOAD},
            {HQD71CommunicationDialog::EVENT_DOWNLOAD, &HTransferLists::DOWNLOAD, HQD71CommunicationDialog::MODE_DOWNLOAD},
            {HQD71CommunicationDialog::EVENT_AUS_CB_UPDATE, &HTransferLists::AUS_CB_UPDATE, HQD71CommunicationDialog::MODE_DOWNLOAD},
            {HQD71CommunicationDialog::EVENT_MAINTENANCE, &HTransferLists::MAINTENANCE, HQD71CommunicationDialog::MODE_UPLOAD},
        };
        const HEventRow* pRow = std::find_if(std::begin(rows), std::end(rows), [nEvent](const HEventRow& row) { return row.nEvent == nEvent; });
        EXPECT_NE(pRow, std::end(rows)) << "event " << nEvent;
        if (pRow == std::end(rows))
            return -1;
        auto* pRequest = NewRequest(nEvent, image);
        conditions.bOverWrite = g_bOverWrite;
        HTransferLists::FillRequest(*pRow->pTransfer, conditions, *pRequest);
        return RunRequest(pRequest, pRow->nMode);
    }

    // A request of the event on the radio's port with a zero-filled work buffer and the image.
    HComRequest* NewRequest(int nEvent, Bytes& image)
    {
        m_aWork.assign(MEMORY_IMAGE_SIZE, 0);
        auto* pRequest = new HComRequest;
        pRequest->m_nEvent = nEvent;
        pRequest->m_nPortNo = kCom;
        pRequest->m_pWorkBuffer = m_aWork.data();
        pRequest->m_pImage = image.data();
        return pRequest;
    }

    // Sends the request (its lists as they are) through a session dialog of the mode.
    int RunRequest(HComRequest* pRequest, int nMode)
    {
        if (!m_bStarted) {
            m_radio.Start();
            m_bStarted = true;
        }
        m_lists = *pRequest;  // the lists as sent, before the session resolves them
        HQD71CommunicationDialog dialog(nMode, &m_port, nullptr);
        const int nResult = SendDlgEvent(&dialog, pRequest);
        dialog.DestroyWindow();
        return nResult;
    }

    std::vector<Block> FramesOf(std::initializer_list<BYTE> commands) const { return BlockFrames(m_radio, commands); }
    std::vector<Bytes> WordWrites() const
    {
        std::vector<Bytes> out;
        for (const HRadioSim::Frame& frame : m_radio.Frames()) {
            if (!frame.bytes.empty() && frame.bytes[0] == kWriteWord)
                out.push_back(frame.bytes);
        }
        return out;
    }
    // The last bytes the PC sent were the reset frame.
    bool EndedWithReset() const
    {
        const Bytes received = m_radio.Received();
        return received.size() >= 3 && Bytes(received.end() - 3, received.end()) == Bytes{0x38, 0x01, 0x39};
    }
    bool RadioWasWritten() const { return !FramesOf({kWriteWord, kWritePage}).empty(); }

    int LastChannelPage(const Bytes& image) const { return LastChannelPageOf(image); }
    Bytes ExpectedRadio(const Bytes& radioBefore, const Bytes& document) const
    {
        return RadioAfterWriting(radioBefore, document, m_lists);
    }

    // Word 255 FF FF first, the lists in order, word 255 A5 5A last.
    std::vector<Block> ExpectedWrites(const Bytes& document) const
    {
        std::vector<Block> writes = {{AREA_EEPROM, 255}};
        for (const Block& b : Expand(AREA_EEPROM, m_lists.m_aEepromWrite, 0))
            writes.push_back(b);
        for (const Block& b : Expand(AREA_FLASH, m_lists.m_aFlashWrite, LastChannelPage(document)))
            writes.push_back(b);
        writes.emplace_back(AREA_EEPROM, 255);
        return writes;
    }

    void ExpectMarkerSequence(bool bFinished) const
    {
        const std::vector<Bytes> words = WordWrites();
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words.front(), Framed({kWriteWord, 0x04, 0xFF, 0xFF, 0xFF}));
        if (bFinished) {
            EXPECT_EQ(words.back(), Framed({kWriteWord, 0x04, 0xFF, 0xA5, 0x5A}));
        }
        const auto nDone = std::count_if(words.begin(), words.end(), [](const Bytes& w) { return w[3] == 0xA5; });
        EXPECT_EQ(nDone, bFinished ? 1 : 0);
    }

    // The boxes the session showed, as (text, icon).
    std::vector<std::pair<QString, UINT>> Boxes() const
    {
        std::vector<std::pair<QString, UINT>> out;
        for (const HTestMessages::Box& box : m_boxes.Boxes())
            out.emplace_back(box.text, box.style & 0xF0);
        return out;
    }

    // The radio goes quiet once it has received nFrames frames.
    void SilenceAfter(size_t nFrames) { m_radio.SwitchOffAfterFrames(static_cast<int>(nFrames)); }

    HTestMessages m_boxes;
    HSerialPort m_port;
    Bytes m_aRadio;
    Bytes m_aWork;
    HComRequest m_lists;
    bool m_bStarted = false;
};

inline std::pair<QString, UINT> Box(const char* pszText, UINT nIcon)
{
    return {QString::fromLatin1(pszText), nIcon};
}
