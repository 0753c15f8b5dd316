#pragma once
// What the tests of the radio commands through the main window share: the program started in
// the test's folder with the simulated radio on COM 7 (a "ports/com7" link to its
// pseudo-terminal, described as the interface the test names), shortened waits, and documents
// opened from files of the test's own.
#include <QApplication>

#include "HRadioSim.h"
#include "HSerialTestSupport.h"
#include "HSessionTestSupport.h"
#include "HShellTestSupport.h"
#include "HTransferTestSupport.h"
#include "HViewMessages.h"

class HRadioShellTest : public HShellTest {
protected:
    static constexpr int kRadioCom = 7;

    void SetUp() override
    {
        HShellTest::SetUp();
        AddDefaultFiles();
        ASSERT_TRUE(m_radio.IsValid());
        ASSERT_TRUE(m_radio.LinkAsCom(m_dir.Path(), kRadioCom));
        m_radio.SetCheckInterval(5);
        m_radio.SetRestartDelay(5);
        m_aRadio = FactoryImage(0, 128, 0x21);
        m_radio.SetMemory(m_aRadio.data());
        HProfile::WritePrivateProfileString(QStringLiteral("Initialize"), QStringLiteral("COM_PORT"),
                                            QString::number(kRadioCom), Ini());
    }
    // The program with the radio's port described as strDescription, and the radio switched on.
    void StartWith(const QString& strDescription = QStringLiteral("USB Serial Port"))
    {
        ASSERT_TRUE(StartApp({}, {{m_radio.DevicePath(), strDescription, QString()}}));
        ASSERT_EQ(g_nComPort, kRadioCom);
        if (!m_bRadioStarted) {
            m_radio.Start();
            m_bRadioStarted = true;
        }
        // The keys of the menus reach an active window only.
        Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
        m_messages.Clear();
    }

    // The image as the document's file "doc.Q71", opened; the document is then not modified.
    void OpenDocument(const Bytes& image)
    {
        ASSERT_TRUE(WriteBytes(DocumentPath(), image));
        g_bModified = FALSE;
        ASSERT_TRUE(Doc()->OpenImageFile(DocumentPath()));
        SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
        ASSERT_FALSE(g_bModified);
    }
    QString DocumentPath() const { return File(QStringLiteral("doc.Q71")); }

    // The image as the view committed it.
    Bytes CommittedImage()
    {
        SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
        return DocumentImage(Doc());
    }

    std::vector<Block> FramesOf(std::initializer_list<BYTE> commands) const { return BlockFrames(m_radio, commands); }
    bool RadioWasWritten() const { return !FramesOf({kWriteWord, kWritePage}).empty(); }

    // The boxes shown, as (text, icon).
    std::vector<std::pair<QString, UINT>> Boxes() const
    {
        std::vector<std::pair<QString, UINT>> out;
        for (const HTestMessages::Box& box : m_messages.Boxes())
            out.emplace_back(box.text, box.style & MB_ICONMASK);
        return out;
    }

    HTimingScale m_scale{kTestScale};
    HRadioSim m_radio;
    Bytes m_aRadio;
    bool m_bRadioStarted = false;
};

// Channels 0 to nCount - 1 tagged with the prefix and their number, so that a page out of place
// shows.
inline void SetTags(Bytes& image, const char* pszPrefix, int nCount)
{
    HChannels channels;
    channels.Load(image.data());
    for (int n = 0; n < nCount; ++n)
        channels.SetChannelText(n, CH_TAG, QString::asprintf("%s%03d", pszPrefix, n));
    channels.Save(image.data());
}

inline std::pair<QString, UINT> BoxOf(UINT nId, UINT nIcon) { return {LoadStringById(nId), nIcon}; }
inline std::pair<QString, UINT> BoxOf(const char* pszText, UINT nIcon) { return {QString::fromLatin1(pszText), nIcon}; }
