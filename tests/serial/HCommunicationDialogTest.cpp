// The radio session dialog: dispatch and result boxes, the opening and end of a session, the
// range transfers with the download marker, and the checks of production code and programming
// password, end to end against the simulated radio.
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "HChannels.h"
#include "HComPortList.h"
#include "HProgPasswordData.h"
#include "HQD71CommunicationDialog.h"
#include "HSerialTestSupport.h"
#include "HSessionTestSupport.h"
#include "HTestMessages.h"

namespace {

using Bytes = std::vector<BYTE>;
using Fault = HRadioSim::Fault;
using FaultKind = HRadioSim::FaultKind;
using Dialog = HQD71CommunicationDialog;

// The session dialog with handlers of the test's own in its event table.
class HTestSessionDialog : public HQD71CommunicationDialog {
public:
    using Session = std::function<int(HTestSessionDialog&, HComRequest*)>;

    HTestSessionDialog(int nMode, HSerialPort* pPort) : HQD71CommunicationDialog(nMode, pPort, nullptr) {}

    // Stores the session under its event number and enters Run() in the dialog's table at once, so
    // it also works on a dialog that has been created already. A second call for the same event
    // replaces the earlier session; the result box test relies on this when it installs several
    // sessions for EVENT_UPLOAD.
    void Handle(int nEvent, Session fnSession)
    {
        m_sessions[nEvent] = std::move(fnSession);
        // The cast turns a member pointer of this class into one of the base class. That holds
        // because the table entry is called on the object that installed it, which is an
        // HTestSessionDialog.
        SetEventHandler(nEvent, static_cast<EventHandler>(&HTestSessionDialog::Run));
    }

    using HQD71CommunicationDialog::EndSession;
    using HQD71CommunicationDialog::OpenSession;
    using HQD71CommunicationDialog::ReadRanges;
    using HQD71CommunicationDialog::ResetProgress;
    using HQD71CommunicationDialog::SetProgressRange;
    using HQD71CommunicationDialog::SetServiceCaption;
    using HQD71CommunicationDialog::WriteDownloadMarker;
    using HQD71CommunicationDialog::WriteRanges;

protected:
    // The base class does its set-up first and the stored sessions are entered after it, so a
    // test's own handler has the last word for its event, whether Handle() was called before or
    // after Create().
    void OnInit() override
    {
        HQD71CommunicationDialog::OnInit();
        for (const auto& [nEvent, fn] : m_sessions)
            SetEventHandler(nEvent, static_cast<EventHandler>(&HTestSessionDialog::Run));
    }

private:
    // One table entry serves each event the test handles; the request's event number picks the
    // session. The look-up with at() throws for a number without a session, so Run() may be
    // installed only for keys of m_sessions. What the session returns becomes the handler's
    // result.
    int Run(HComRequest* pRequest) { return m_sessions.at(pRequest->m_nEvent)(*this, pRequest); }

    std::map<int, Session> m_sessions;
};

// A list of the port kinds the test names, for the password check's look-up.
class HFixedPorts : public HPortInfoSource {
public:
    explicit HFixedPorts(std::vector<HPortInfo> aPorts) : m_aPorts(std::move(aPorts)) {}
    // Replaces the caller's list with a copy, so the same ports are reported at each enumeration,
    // whatever devices really exist.
    BOOL ListPorts(std::vector<HPortInfo>& aPorts) override
    {
        aPorts = m_aPorts;
        return TRUE;
    }

private:
    std::vector<HPortInfo> m_aPorts;
};

// An image whose groups allocate nChannels channels (a model with a display: 8 groups, 128 channels).
Bytes ImageWithChannels(int nChannels)
{
    Bytes aImage(MEMORY_IMAGE_SIZE, 0);
    // Set before Load(), so that the channel object reads an image that already carries this byte.
    aImage[34] = 0x08;
    HChannels channels;
    channels.Load(aImage.data());
    for (int g = 0; g < 8; ++g) {
        // Fills the groups from the front, 16 channels each, and clamps the rest to zero. For 60
        // channels the groups get 16, 16, 16, 12 and then four times 0; a request above 128 ends
        // at 128.
        const int nCount = std::min(16, std::max(nChannels - 16 * g, 0));
        channels.SetGroupChannelCount(g, nCount);
    }
    channels.Save(aImage.data());
    return aImage;
}

class HCommunicationDialogTest : public HRadioLineTest {
protected:
    // Gives every test a radio whose contents pass the production code check and ask for no
    // password, two buffers that can be told apart from it, and a created upload dialog. The radio
    // is not started here, because some tests change its settings or open the port in their own
    // order.
    void SetUp() override
    {
        HRadioLineTest::SetUp();
        m_aRadio = ImageWithChannels(4);
        // The pattern starts at byte 1024 and leaves the codes and the channel allocation below it
        // alone. Neighbouring bytes differ and the values repeat every 256 bytes, which is two
        // flash pages, so adjacent pages never look alike.
        for (int i = 1024; i < MEMORY_IMAGE_SIZE; ++i)
            m_aRadio[static_cast<size_t>(i)] = static_cast<BYTE>(i * 7 + 3);
        m_aRadio[2] = 36;    // production code: narrow
        m_aRadio[3] = 10;    // custom code
        m_aRadio[33] = 0x08; // product type 1
        m_radio.SetMemory(m_aRadio.data());
        m_radio.SetProgPassword("");
        // The two buffers start with different fill values from the radio's pattern: a zero left
        // in the work buffer shows that a byte was not transferred.
        m_aWork.assign(MEMORY_IMAGE_SIZE, 0);
        m_aImage.assign(MEMORY_IMAGE_SIZE, 0x22);
        m_pDialog = std::make_unique<HTestSessionDialog>(Dialog::MODE_UPLOAD, &m_port);
        m_pDialog->Create();
    }
    // The dialog goes first, while the port and the buffers it works with still exist. The global
    // list pointer is cleared because the password test points it at lists that live on that
    // test's stack.
    void TearDown() override
    {
        m_pDialog.reset();
        g_pComPortList = nullptr;
    }

    // Builds a request on the heap for SendDlgEvent(). The tests neither delete it nor touch it
    // once it has been sent. Its buffers are borrowed from the fixture, so m_aWork and m_aImage
    // must not be resized while a session runs.
    HComRequest* NewRequest(int nEvent, int nPort = kCom)
    {
        auto* pRequest = new HComRequest;
        pRequest->m_nEvent = nEvent;
        pRequest->m_nPortNo = nPort;
        pRequest->m_pWorkBuffer = m_aWork.data();
        pRequest->m_pImage = m_aImage.data();
        return pRequest;
    }

    // Opens the port and takes the radio over, for the checks that run inside a session.
    void EnterCloneMode(HComRequest& request)
    {
        request.m_nPortNo = kCom;
        request.m_pWorkBuffer = m_aWork.data();
        request.m_pImage = m_aImage.data();
        // The radio must be answering before the port is opened and the take-over is tried. The
        // asserts return from this helper only, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop the test as well.
        m_radio.Start();
        ASSERT_TRUE(m_pDialog->OpenPort(&request));
        ASSERT_TRUE(m_pDialog->SetCloneMode(&request));
        ASSERT_TRUE(m_radio.WaitForMode(HRadioSim::Mode::Clone, 1000));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Cleared last, after a short wait for the take-over to settle, so that the frames a test
        // compares begin with its own first command and not with "40".
        m_radio.ClearRecord();
    }

    // The command and block of every frame the radio received, "40" for the take-over.
    QStringList FrameHeads() const
    {
        QStringList heads;
        for (const HRadioSim::Frame& frame : m_radio.Frames()) {
            QString head = QStringLiteral("%1").arg(frame.bytes[0], 2, 16, QLatin1Char('0')).toUpper();
            // The length decides whether a block number is added. The reset frame 38 01 39 has
            // three bytes and gives just "38", while a longer frame starting with F0 and carrying
            // 10 as its third byte gives "F0 10".
            if (frame.bytes.size() > 3)  // a block frame: its word or page
                head += QStringLiteral(" %1").arg(frame.bytes[2], 2, 16, QLatin1Char('0')).toUpper();
            heads << head;
        }
        return heads;
    }

    // The command and the block select the exchange that goes wrong. Tests that need a single bad
    // exchange pass 1 for nTimes; those that keep the default clear the faults themselves before
    // the next case.
    static Fault MakeFault(FaultKind kind, int nCommand, int nBlock, int nTimes = -1)
    {
        Fault fault;
        fault.kind = kind;
        fault.nCommand = nCommand;
        fault.nBlock = nBlock;
        fault.nTimes = nTimes;
        return fault;
    }

    HSessionLog m_log{m_dir};
    // Declared before the dialog, which keeps a plain pointer to it; members are destroyed in
    // reverse order, so the port outlives the dialog.
    HSerialPort m_port;
    std::unique_ptr<HTestSessionDialog> m_pDialog;
    Bytes m_aRadio;
    Bytes m_aWork;
    Bytes m_aImage;
};

TEST_F(HCommunicationDialogTest, ResultBoxByResultAndText)
{
    struct Case {
        int nEvent;
        int nResult;
        const char* pszText;
        // One entry for each box expected; an empty list means that no box may appear.
        std::vector<UINT> aStyles;
    };
    // The text decides whether there is a box and the result decides its icon: 0 gives the
    // information icon, other results the stop icon, and 203 the exclamation mark, but for the AUS
    // CB update alone. With an empty text no box appears, even after a failure, as the
    // EVENT_DOWNLOAD row shows.
    const Case cases[] = {
        {Dialog::EVENT_UPLOAD, 0, "Upload Complete!", {MB_OK | MB_ICONINFORMATION}},
        {Dialog::EVENT_UPLOAD, 1, "Communication Error!", {MB_OK | MB_ICONSTOP}},
        {Dialog::EVENT_AUS_CB_UPDATE, 203, "Update the firmware Ver.2.02 or later.", {MB_OK | MB_ICONEXCLAMATION}},
        {Dialog::EVENT_AUS_CB_UPDATE, 0, "Download Complete!", {MB_OK | MB_ICONINFORMATION}},
        {Dialog::EVENT_UPLOAD, 203, "Refused", {MB_OK | MB_ICONSTOP}},  // a refusal only for the AUS CB update
        {Dialog::EVENT_ALIGN_START, 2, "Communication Error!", {MB_OK | MB_ICONSTOP}},
        {Dialog::EVENT_DOWNLOAD, 1, "", {}},
        {Dialog::EVENT_MAINTENANCE, 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        // The session holds the case by reference. This is sound because it runs inside
        // SendDlgEvent(), before the loop moves on to the next case.
        m_pDialog->Handle(c.nEvent, [&c](HTestSessionDialog&, HComRequest* pRequest) {
            pRequest->m_strStatus = QString::fromUtf8(c.pszText);
            return c.nResult;
        });
        HTestMessages boxes;
        EXPECT_EQ(SendDlgEvent(m_pDialog.get(), NewRequest(c.nEvent)), c.nResult);
        // The count is asserted and not merely expected, since the loop below indexes the recorded
        // boxes by it.
        ASSERT_EQ(boxes.Count(), static_cast<int>(c.aStyles.size()));
        for (size_t i = 0; i < c.aStyles.size(); ++i) {
            EXPECT_EQ(boxes.Boxes()[i].text, QString::fromUtf8(c.pszText));
            EXPECT_EQ(boxes.Boxes()[i].style, c.aStyles[i]);
        }
    }
}

TEST_F(HCommunicationDialogTest, EventWithoutHandlerFailsQuietly)
{
    // A plain dialog and not the test class, so that no handler of the test's own can answer.
    Dialog dialog(Dialog::MODE_UPLOAD, &m_port, nullptr);
    dialog.Create();
    // The values lie just below the table, just past its last entry and far outside it, so both
    // bounds of the look-up are tried.
    for (int nEvent : {-1, static_cast<int>(Dialog::EVENT_COUNT), 1000}) {
        EXPECT_EQ(dialog.GetEventHandler(nEvent), nullptr);
        HTestMessages boxes;
        HComRequest* pRequest = NewRequest(nEvent);
        pRequest->m_strStatus = QStringLiteral("left by the command");
        EXPECT_EQ(SendDlgEvent(&dialog, pRequest), Dialog::RESULT_FAILED);
        EXPECT_EQ(boxes.Count(), 1);  // the text there was is still shown as a failure
    }
    HTestMessages boxes;
    // A bare HEventData is not an HComRequest and has no status text. The dialog has to notice
    // this before it reads any request field, and with no text there is no box either.
    EXPECT_EQ(SendDlgEvent(&dialog, new HEventData), Dialog::RESULT_FAILED);  // no request at all
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(HCommunicationDialogTest, WindowCaptionControlsAndWorker)
{
    struct Case {
        int nMode;
        const char* pszCaption;
    };
    // The lowest bit of the mode chooses the caption: 0x101 is a download like 1, and 0x100 an
    // upload like 0. The higher bit must not change it.
    for (const Case& c : {Case{0, "Upload"}, Case{1, "Download"}, Case{0x101, "Download"}, Case{0x100, "Upload"}}) {
        Dialog dialog(c.nMode, &m_port, nullptr);
        // The worker thread runs from construction on, before there is a window; DestroyWindow()
        // below has to end it.
        EXPECT_TRUE(dialog.IsThreadRunning());
        dialog.Create();
        // The caption is padded to its length; the title bar shows it without the blanks.
        EXPECT_EQ(Dialog::PaddedCaption(QString::fromLatin1(c.pszCaption), Dialog::CAPTION_LENGTH_TRANSFER).size(),
                  Dialog::CAPTION_LENGTH_TRANSFER);
        EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(c.pszCaption));
        EXPECT_TRUE(dialog.isVisible());  // the centring is a position change

        EXPECT_NE(qobject_cast<QLabel*>(dialog.GetDlgItem(HQdCommonCommunication::IDC_STATUS)), nullptr);
        auto* pOk = qobject_cast<QPushButton*>(dialog.GetDlgItem(Dialog::IDC_OK));
        auto* pCancel = qobject_cast<QPushButton*>(dialog.GetDlgItem(Dialog::IDC_CANCEL));
        ASSERT_NE(pOk, nullptr);
        ASSERT_NE(pCancel, nullptr);
        EXPECT_EQ(pOk->text(), QStringLiteral("OK"));
        EXPECT_EQ(pCancel->text(), QStringLiteral("CANCEL"));
        QProgressBar* pBar = dialog.GetProgressBar();
        ASSERT_NE(pBar, nullptr);
        EXPECT_EQ(pBar, dialog.GetDlgItem(HQdCommonCommunication::IDC_PROGRESS));
        const QRect rc = dialog.rect();
        EXPECT_EQ(pBar->geometry().center().x(), rc.width() / 2);
        // The division comes before the multiplication, as in the dialog's layout, and the order
        // matters for the rounding: a height of 203 gives 40 * 3 - 10 = 110, where multiplying
        // first would give 111.
        EXPECT_EQ(pBar->geometry().top(), (rc.height() / 5) * 3 - 10);

        dialog.DestroyWindow();
        EXPECT_FALSE(dialog.IsThreadRunning());
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(Dialog::PaddedCaption(QStringLiteral("Basic alignment"), Dialog::CAPTION_LENGTH_SERVICE).size(), 97);
    HTestSessionDialog service(Dialog::MODE_DOWNLOAD, &m_port);
    service.Create();
    for (const char* pszWords : {"Basic alignment", "Channel fine alignment", "Adjustment Recover"}) {
        // The captions are set one after another on the same window, so each must replace the one
        // before it completely, including a longer one.
        service.SetServiceCaption(pszWords);
        EXPECT_EQ(service.windowTitle(), QString::fromLatin1(pszWords));
    }
    service.DestroyWindow();
}

TEST_F(HCommunicationDialogTest, AMinimisedSessionWindowShowsTheProgramsIconInItsMiddle)
{
    QPixmap red(32, 32);
    red.fill(Qt::red);
    // The window icon belongs to the whole application, so the old one is kept and put back for
    // the tests that follow.
    const QIcon previous = QGuiApplication::windowIcon();
    QGuiApplication::setWindowIcon(QIcon(red));
    {
        Dialog dialog(Dialog::MODE_UPLOAD, &m_port, nullptr);
        dialog.Create();
        EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
        // Grabs the window afresh at each call, so the same helper shows the middle before
        // minimising and after restoring.
        const auto centre = [&dialog] { return dialog.grab().toImage().pixelColor(dialog.width() / 2, dialog.height() / 2); };
        EXPECT_NE(centre(), QColor(Qt::red));
        dialog.setWindowState(Qt::WindowMinimized);
        ASSERT_TRUE(dialog.isMinimized());
        const QImage minimised = dialog.grab().toImage();
        EXPECT_EQ(minimised.pixelColor(dialog.width() / 2, dialog.height() / 2), QColor(Qt::red));
        // The corner must not be red: the icon is drawn at the centre and not stretched over the
        // window.
        EXPECT_NE(minimised.pixelColor(1, 1), QColor(Qt::red));
        dialog.setWindowState(Qt::WindowNoState);
        EXPECT_NE(centre(), QColor(Qt::red));
        dialog.DestroyWindow();
    }
    QGuiApplication::setWindowIcon(previous);
}

TEST_F(HCommunicationDialogTest, OpeningFailuresGiveTheirText)
{
    const HTimingScale shorter(0.02);
    // EndSession() is called although OpenSession() may have failed. The failure text travels in
    // the request and the result in the flags, so the handler needs no branch of its own.
    m_pDialog->Handle(Dialog::EVENT_UPLOAD, [](HTestSessionDialog& dlg, HComRequest* pRequest) {
        Dialog::HSessionFlags flags;
        dlg.OpenSession(pRequest, flags);
        dlg.EndSession(pRequest);
        return flags.Result();
    });
    struct Case {
        const char* pszWhat;
        int nPort;
        bool bRadioOn;
        bool bDeviceLost;  // the device goes away after the port is open
        const char* pszText;
    };
    // The order counts: the last case removes the port's device link and nothing restores it, so
    // no case on kCom can follow.
    const Case cases[] = {
        {"no device behind the port", 200, true, false, "Port Open Error!"},
        {"radio switched off", kCom, false, false, "Switch radio On!"},
        {"device lost at the port reset", kCom, false, true, "Communication Error!"},
    };
    m_radio.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        m_radio.SetRadioOn(c.bRadioOn);
        m_radio.ClearRecord();
        std::thread lose;
        if (c.bDeviceLost) {
            // The link is removed from a second thread because SendDlgEvent() blocks this one
            // until the session is over. The radio is switched off in this case too, so the
            // session gets no answer while it waits for the loss.
            lose = std::thread([this] {
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
                QFile::remove(m_dir.File(QStringLiteral("ports/com%1").arg(kCom)));
            });
        }
        HTestMessages boxes;
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(SendDlgEvent(m_pDialog.get(), NewRequest(Dialog::EVENT_UPLOAD, c.nPort)), Dialog::RESULT_FAILED);
        const auto elapsed = std::chrono::steady_clock::now() - t0;
        // A thread object that is still joinable ends the program when it is destroyed, so it is
        // joined within the same round; the cases without a lost device have no thread to join.
        if (lose.joinable())
            lose.join();
        EXPECT_EQ(boxes.Texts(), QStringList{QString::fromLatin1(c.pszText)});
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].style, MB_OK | MB_ICONSTOP);
        // The pause after the handshake is kept whatever happened (2000 ms scaled).
        EXPECT_GE(elapsed, std::chrono::milliseconds(HTiming::Scaled(Dialog::SESSION_PAUSE_MS)));
        const Bytes aReceived = m_radio.Received();
        // With the radio merely silent, the line still works and the reset frame reaches the
        // simulator. With no device, or one that is lost, not a single byte may arrive.
        if (c.nPort == kCom && !c.bDeviceLost) {
            // The session ended with the reset frame.
            ASSERT_GE(aReceived.size(), 3u);
            // The size check before this keeps end() - 3 inside the vector.
            EXPECT_EQ(Bytes(aReceived.end() - 3, aReceived.end()), (Bytes{0x38, 0x01, 0x39}));
        } else {
            EXPECT_TRUE(aReceived.empty());
        }
        EXPECT_FALSE(m_port.IsOpen());
    }
}

TEST_F(HCommunicationDialogTest, WholeSessionOnTheWire)
{
    // Starts at a value no count can give, so a session that never reaches the counting shows up.
    int nPagesCounted = -1;
    QString strStatusLine;
    m_pDialog->Handle(Dialog::EVENT_UPLOAD, [&](HTestSessionDialog& dlg, HComRequest* pRequest) {
        Dialog::HSessionFlags flags;
        if (!dlg.OpenSession(pRequest, flags)) {
            dlg.EndSession(pRequest);
            return flags.Result();
        }
        strStatusLine = dlg.GetStatusText();
        // Both checks come before the transfers and a failure of either ends the session at once.
        // They cause the frames F0 01, F0 10 and F2 01 that stand in front of the ranges in the
        // expected list.
        if (!dlg.ProductionCodeCheck(pRequest) || dlg.PasswordCheck(pRequest) != Dialog::PASSWORD_OK) {
            dlg.EndSession(pRequest);
            return Dialog::RESULT_FAILED;
        }
        // The words must be read before the pages are counted: the count takes the channel
        // allocation from the work buffer, which is all zero until now. Counting also replaces the
        // open end of the channel range, so the flash read below asks for the resolved pages only.
        dlg.ReadRanges(pRequest, AREA_EEPROM, pRequest->m_aEepromRead, pRequest->m_pWorkBuffer, flags);
        nPagesCounted = dlg.CalcReadPageCount(pRequest);
        dlg.SetProgressRange(nPagesCounted);
        dlg.ReadRanges(pRequest, AREA_FLASH, pRequest->m_aFlashRead, pRequest->m_pWorkBuffer, flags);
        dlg.EndSession(pRequest);
        if (flags.bOk)
            pRequest->m_strStatus = QStringLiteral("Upload Complete!");
        return flags.Result();
    });

    m_radio.Start();
    HComRequest* pRequest = NewRequest(Dialog::EVENT_UPLOAD);
    pRequest->m_aEepromRead.Add(0, 127);
    pRequest->m_aFlashRead.Add(0, 1);
    pRequest->m_aFlashRead.Add(8, HBlockRanges::LAST_CHANNEL_PAGE);
    HTestMessages boxes;
    EXPECT_EQ(SendDlgEvent(m_pDialog.get(), pRequest), Dialog::RESULT_OK);
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Upload Complete!")});
    EXPECT_EQ(strStatusLine, QStringLiteral("Now uploading"));

    // The take-over, then word 1 with the codes in bytes 2 and 3, word 16 with byte 33, and page 1
    // for the password. A word w covers the bytes 2 * w and 2 * w + 1.
    QStringList expected{"40", "F0 01", "F0 10", "F2 01"};
    for (int w = 0; w < 128; ++w)
        expected << QStringLiteral("F0 %1").arg(w, 2, 16, QLatin1Char('0')).toUpper();
    expected << "F2 00" << "F2 01" << "F2 08" << "F2 09" << "38";
    EXPECT_EQ(FrameHeads(), expected);
    EXPECT_EQ(nPagesCounted, 4);  // pages 0-1, then 8 to 8 + 4 / 3
    // The bar counts flash pages alone: the 128 words read before leave no trace in the position.
    EXPECT_EQ(m_pDialog->GetProgressPos(), 4);
    EXPECT_EQ(m_pDialog->GetProgressBar()->maximum(), 4);
    const Bytes aRadio = m_radio.GetMemory();
    EXPECT_EQ(Bytes(m_aWork.begin(), m_aWork.begin() + 256), Bytes(aRadio.begin(), aRadio.begin() + 256));
    // Page p starts at byte 512 + 128 * p, so pages 0 and 1 are bytes 512 to 767, and pages 8 and
    // 9 are bytes 1536 to 1791.
    EXPECT_EQ(Bytes(m_aWork.begin() + 512, m_aWork.begin() + 768), Bytes(aRadio.begin() + 512, aRadio.begin() + 768));
    EXPECT_EQ(Bytes(m_aWork.begin() + 1536, m_aWork.begin() + 1792), Bytes(aRadio.begin() + 1536, aRadio.begin() + 1792));
    // The radio holds 3 at this byte (1792 * 7 + 3, cut to a byte), so a zero proves that the page
    // was left out.
    EXPECT_EQ(m_aWork[1792], 0);  // page 10 was not read
    EXPECT_EQ(m_radio.ResetCount(), 1);
    EXPECT_FALSE(m_port.IsOpen());
}

TEST_F(HCommunicationDialogTest, ProductionCodeCheckByCodesAndProductType)
{
    HComRequest request;
    ASSERT_NO_FATAL_FAILURE(EnterCloneMode(request));
    struct Case {
        BYTE nProduction;
        BYTE nCustom;
        BYTE nByte33;
        BOOL bPass;
    };
    // The product type sits in bits 3 and 4 of byte 33: 0x08 gives 1, 0x10 gives 2, and 0xE7 has
    // both clear and gives 0. The codes count as a pair: 5 passes with custom code 0 but not with
    // 3.
    const Case cases[] = {
        {36, 10, 0x08, TRUE},   // product type 1
        {36, 10, 0x10, FALSE},  // product type 2
        {36, 10, 0xE7, TRUE},   // other bits of byte 33 do not count
        {5, 0, 0x00, TRUE},
        {15, 10, 0x08, TRUE},
        {7, 10, 0x08, FALSE},
        {7, 0, 0x18, FALSE},
        {5, 3, 0x00, FALSE},
        {0, 0, 0x00, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.nProduction) << "/" << int(c.nCustom) << "/" << int(c.nByte33));
        m_radio.SetByte(2, c.nProduction);
        m_radio.SetByte(3, c.nCustom);
        m_radio.SetByte(33, c.nByte33);
        m_radio.ClearRecord();
        EXPECT_EQ(m_pDialog->ProductionCodeCheck(&request), c.bPass);
        // Both words are read in every case, even where the codes in the first would already
        // settle the answer.
        EXPECT_EQ(FrameHeads(), (QStringList{"F0 01", "F0 10"}));
    }

    // A word that cannot be read fails the check.
    m_radio.SetByte(2, 36);
    m_radio.SetByte(3, 10);
    m_radio.SetByte(33, 0x08);
    // The codes were put back to a passing set first, so the missing answer for word 16 is the one
    // thing that can fail the check. The first word is still answered.
    m_radio.AddFault(MakeFault(FaultKind::NoReply, 0xF0, 16, 1));
    EXPECT_FALSE(m_pDialog->ProductionCodeCheck(&request));
    EXPECT_EQ(request.m_nErrorCode, COM_ERROR_TIMEOUT);
}

TEST_F(HCommunicationDialogTest, PasswordQuestionWithItsThreeTries)
{
    // The port lists are made while the port is free: a port held open counts as absent.
    const char* const kDescriptions[] = {"", "USB Serial Port", "UIA-4", "UIA-4 Special", "UIA-6", "UIA-6 SPECIAL"};
    // The descriptions are indexed by port kind, so their order must follow the kind constants.
    // Each list is a complete one with a single port, and all of them must outlive the loop that
    // points g_pComPortList at them.
    std::map<int, std::unique_ptr<HComPortList>> lists;
    for (int nKind = PORT_KIND_PLAIN; nKind <= PORT_KIND_UIA6S; ++nKind) {
        lists[nKind] = std::make_unique<HComPortList>(std::make_unique<HFixedPorts>(
            std::vector<HPortInfo>{{m_radio.DevicePath(), QString::fromLatin1(kDescriptions[nKind]), QString()}}));
        lists[nKind]->EnumPorts();
        ASSERT_EQ(lists[nKind]->GetPortKind(kCom), nKind);
    }
    HComRequest request;
    // One session serves all the cases: the password check neither opens nor closes it, so only
    // the dialog, the passwords and the port list change from case to case.
    ASSERT_NO_FATAL_FAILURE(EnterCloneMode(request));

    const QString kCancel = HPromptAnswers::kCancel;
    struct Case {
        const char* pszWhat;
        int nMode;
        int nKind;                   // port kind of the session's COM port
        const char* pszRadio;        // the radio's password; empty = disabled
        const char* pszImage;        // the PC image's password; null = disabled
        QStringList answers;
        int nResult;
        int nPrompts;
        bool bMismatchBox;
    };
    // A question is skipped in three ways: the radio has no password, the interface is one of the
    // /S kinds, or a download finds the same password in the image. The image counts for a
    // download only, and a difference in one character (12AB34 against 12AC34) brings the question
    // back.
    const Case cases[] = {
        {"right in lower case", 0, PORT_KIND_PLAIN, "12AB", nullptr, {"12ab"}, Dialog::PASSWORD_OK, 1, false},
        {"right at the second try", 0, PORT_KIND_PLAIN, "12AB", nullptr, {"QZQZQZ", "12AB"}, Dialog::PASSWORD_OK, 2, false},
        {"three wrong tries", 0, PORT_KIND_PLAIN, "12AB", nullptr, {"QZQZQZ", "1", ""}, Dialog::PASSWORD_FAILED, 3, true},
        {"right at the third try", 0, PORT_KIND_PLAIN, "12AB", nullptr, {"1", "2", "12AB"}, Dialog::PASSWORD_OK, 3, false},
        {"cancel at once", 0, PORT_KIND_PLAIN, "12AB", nullptr, {kCancel}, Dialog::PASSWORD_CANCELLED, 1, false},
        {"cancel after a wrong try", 0, PORT_KIND_PLAIN, "12AB", nullptr, {"9", kCancel}, Dialog::PASSWORD_CANCELLED, 2, false},
        {"seventh character not taken", 0, PORT_KIND_PLAIN, "12AB12", nullptr, {"12AB123"}, Dialog::PASSWORD_OK, 1, false},
        {"password disabled", 0, PORT_KIND_PLAIN, "", nullptr, {}, Dialog::PASSWORD_OK, 0, false},
        {"download with the image's own password", 1, PORT_KIND_PLAIN, "12AB34", "12AB34", {}, Dialog::PASSWORD_OK, 0, false},
        {"download with another image password", 1, PORT_KIND_PLAIN, "12AB34", "12AC34", {"12AB34"}, Dialog::PASSWORD_OK, 1, false},
        {"upload ignores the image's password", 0, PORT_KIND_PLAIN, "12AB34", "12AB34", {kCancel}, Dialog::PASSWORD_CANCELLED, 1, false},
        {"UIA-4/S interface", 0, PORT_KIND_UIA4S, "12AB", nullptr, {}, Dialog::PASSWORD_OK, 0, false},
        {"UIA-6/S interface", 0, PORT_KIND_UIA6S, "12AB", nullptr, {}, Dialog::PASSWORD_OK, 0, false},
        {"UIA-4 interface asks", 0, PORT_KIND_UIA4, "12AB", nullptr, {"12AB"}, Dialog::PASSWORD_OK, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        g_pComPortList = lists[c.nKind].get();

        // A dialog of its own for each case, because the mode is fixed at construction and decides
        // whether the image's password is looked at.
        HTestSessionDialog dialog(c.nMode, &m_port);
        dialog.Create();
        m_radio.SetProgPassword(c.pszRadio);
        m_aImage.assign(MEMORY_IMAGE_SIZE, 0);
        HProgPasswordData pc;
        pc.SetData(HProgPasswordData::ENABLED, c.pszImage != nullptr ? 1 : 0);
        pc.SetText(0, QString::fromLatin1(c.pszImage != nullptr ? c.pszImage : "0000"));
        pc.Save(m_aImage.data());
        m_radio.ClearRecord();
        m_log.Clear();

        HTestMessages boxes;
        // Plays the listed answers in turn and counts the prompts; one beyond the list is counted
        // as unexpected, so a question too many is noticed.
        HPromptAnswers answers(c.answers);
        EXPECT_EQ(dialog.PasswordCheck(&request), c.nResult);
        g_pComPortList = nullptr;

        EXPECT_EQ(answers.Prompts(), c.nPrompts);
        EXPECT_EQ(answers.Unexpected(), 0);
        for (const QString& strTyped : answers.Typed())
            EXPECT_LE(strTyped.size(), Dialog::PASSWORD_LENGTH);
        if (c.bMismatchBox) {
            ASSERT_EQ(boxes.Count(), 1);
            EXPECT_EQ(boxes.Boxes()[0].text, QStringLiteral("Password mismatched! "));
            EXPECT_EQ(boxes.Boxes()[0].style, MB_OK | MB_ICONEXCLAMATION);
        } else {
            EXPECT_EQ(boxes.Count(), 0);
        }
        const bool bService = c.nKind == PORT_KIND_UIA4S || c.nKind == PORT_KIND_UIA6S;
        // On a /S interface the password page is not even read; otherwise it is read once, however
        // many tries follow.
        EXPECT_EQ(FrameHeads(), bService ? QStringList{} : QStringList{"F2 01"});
        // Three wrong tries have already shown their own box, so the status stays empty; a text
        // here would bring up a second box when the event ends.
        EXPECT_TRUE(request.m_strStatus.isEmpty());
        // Neither the radio's password nor what was typed reaches the log.
        const QString strLog = m_log.Text();
        // Only this wrong answer is searched for, since answers such as "1" could turn up in any
        // log text.
        EXPECT_FALSE(strLog.contains(QStringLiteral("QZQZQZ"), Qt::CaseInsensitive));
        // An empty string is contained in every text, so the search makes sense only when the
        // radio has a password.
        if (*c.pszRadio != '\0') {
            EXPECT_FALSE(strLog.contains(QString::fromLatin1(c.pszRadio), Qt::CaseInsensitive));
        }
    }

    // The password page cannot be read: a failure with its text, and no question.
    m_radio.SetProgPassword("12AB");
    m_radio.AddFault(MakeFault(FaultKind::SpoilSum, 0xF2, 1, 1));
    HPromptAnswers answers;
    EXPECT_EQ(m_pDialog->PasswordCheck(&request), Dialog::PASSWORD_FAILED);
    EXPECT_EQ(request.m_strStatus, QStringLiteral("Communication Error!"));
    EXPECT_EQ(answers.Prompts(), 0);
}

TEST_F(HCommunicationDialogTest, PageCountsResolveTheLastChannelPage)
{
    struct Range {
        BYTE nStart;
        BYTE nEnd;
    };
    struct Case {
        const char* pszWhat;
        int nEvent;
        int nChannels;
        std::vector<Range> ranges;
        std::vector<int> ends;  // after the count
        int nPages;
    };
    // The end 255 is a placeholder that becomes 8 + channels / 3 in whole numbers: 4 channels give
    // page 9, 128 give page 50. The alignment events go at least to page 13, which makes 6 pages
    // from page 8. Any other end stays as it is, so 8 to 20 and 3 to 3 make 14 pages whatever the
    // channel count.
    const Case cases[] = {
        {"4 channels", Dialog::EVENT_UPLOAD, 4, {{8, 255}}, {9}, 2},
        {"one channel", Dialog::EVENT_UPLOAD, 1, {{8, 255}}, {8}, 1},  // no image allocates none
        {"128 channels", Dialog::EVENT_UPLOAD, 128, {{8, 255}}, {50}, 43},
        {"alignment with one channel", Dialog::EVENT_ALIGN_START, 1, {{8, 255}}, {13}, 6},
        {"alignment end with 4 channels", Dialog::EVENT_ALIGN_END, 4, {{8, 255}}, {13}, 6},
        {"alignment with 128 channels", Dialog::EVENT_ALIGN_START_FAIL, 128, {{8, 255}}, {50}, 43},
        {"the upload lists", Dialog::EVENT_UPLOAD, 4, {{0, 7}, {8, 255}, {51, 94}}, {7, 9, 94}, 8 + 2 + 44},
        {"fixed ends stay", Dialog::EVENT_DOWNLOAD, 60, {{8, 20}, {3, 3}}, {20, 3}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Bytes aImage = ImageWithChannels(c.nChannels);
        HChannels check;
        check.Load(aImage.data());
        ASSERT_EQ(check.GetAllocatedChannelCount(), c.nChannels);

        // Reading takes the channel count from the work buffer and writing from the image. Each
        // round puts the channels in one buffer only, so a count from the wrong one gives a
        // different end.
        for (bool bWrite : {false, true}) {
            HComRequest request;
            request.m_nEvent = c.nEvent;
            request.m_pWorkBuffer = bWrite ? m_aWork.data() : aImage.data();  // the other buffer holds no channels
            request.m_pImage = bWrite ? aImage.data() : m_aWork.data();
            HBlockRanges& ranges = bWrite ? request.m_aFlashWrite : request.m_aFlashRead;
            for (const Range& r : c.ranges)
                ranges.Add(r.nStart, r.nEnd);
            const int nPages = bWrite ? m_pDialog->CalcWritePageCount(&request) : m_pDialog->CalcReadPageCount(&request);
            EXPECT_EQ(nPages, c.nPages);
            ASSERT_EQ(ranges.GetCount(), static_cast<int>(c.ends.size()));
            for (int k = 0; k < ranges.GetCount(); ++k)
                EXPECT_EQ(ranges.GetEnd(k), c.ends[static_cast<size_t>(k)]);
        }
    }
    // The result is the number of pages beyond the first channel page: 5 / 3 is 1 and 6 / 3 is 2,
    // so the step falls at each third channel.
    EXPECT_EQ(Dialog::GetChannelPageCount(ImageWithChannels(5).data()), 1);
    EXPECT_EQ(Dialog::GetChannelPageCount(ImageWithChannels(6).data()), 2);
}

TEST_F(HCommunicationDialogTest, HardwareTypeComparesTheRegionCode)
{
    Bytes aFile(MEMORY_IMAGE_SIZE, 0);
    // The two images differ in all other bytes, so a match can come from byte 3 alone.
    Bytes aRadio(MEMORY_IMAGE_SIZE, 0x5A);
    struct Case {
        BYTE nFile;
        BYTE nRadio;
        BOOL bSame;
    };
    for (const Case& c : {Case{10, 10, TRUE}, Case{0, 10, FALSE}, Case{10, 0, FALSE}, Case{3, 3, TRUE}}) {
        aFile[3] = c.nFile;
        aRadio[3] = c.nRadio;
        EXPECT_EQ(Dialog::HardwareTypeCheck(aFile.data(), aRadio.data()), c.bSame) << int(c.nFile) << "/" << int(c.nRadio);
    }
}

TEST_F(HCommunicationDialogTest, WritingBetweenTheDownloadMarkers)
{
    // The calls follow one another without a check, because the shared flags carry a failure on:
    // once one call has failed, the later writes and the closing marker send nothing. The closing
    // marker therefore reaches the radio only after everything before it was accepted.
    m_pDialog->Handle(Dialog::EVENT_DOWNLOAD, [](HTestSessionDialog& dlg, HComRequest* pRequest) {
        Dialog::HSessionFlags flags;
        if (dlg.OpenSession(pRequest, flags)) {
            dlg.ResetProgress();
            dlg.SetProgressRange(dlg.CalcWritePageCount(pRequest));
            dlg.WriteDownloadMarker(pRequest, FALSE, flags);
            dlg.WriteRanges(pRequest, AREA_FLASH, pRequest->m_aFlashWrite, pRequest->m_pImage, flags);
            dlg.WriteRanges(pRequest, AREA_EEPROM, pRequest->m_aEepromWrite, pRequest->m_pImage, flags);
            dlg.WriteDownloadMarker(pRequest, TRUE, flags);
            if (flags.bOk)
                pRequest->m_strStatus = QStringLiteral("Download Complete!");
        }
        dlg.EndSession(pRequest);
        return flags.Result();
    });
    struct Case {
        const char* pszWhat;
        std::vector<Fault> faults;
        QStringList frames;
        Bytes aMarker;  // the radio's word 255 afterwards
        int nResult;
        const char* pszText;
        int nProgress;
    };
    // A refused page ends its own range, but the next range of the same call is still written:
    // after page 9 come 14 and 15 (pages 20 and 21), without 0A. The words and the closing marker
    // are then left out, so the opening marker FF FF stays in the radio. The bar counts accepted
    // pages, here 8, 20 and 21, which makes 3 of 5.
    const Case cases[] = {
        {"all accepted", {},
         {"40", "F1 FF", "F3 08", "F3 09", "F3 0A", "F3 14", "F3 15", "F1 03", "F1 04", "F1 FF", "38"},
         {0xA5, 0x5A}, 0, "Download Complete!", 5},
        {"page 9 refused", {MakeFault(FaultKind::Refuse, 0xF3, 9)},
         {"40", "F1 FF", "F3 08", "F3 09", "F3 14", "F3 15", "38"},
         {0xFF, 0xFF}, 1, "Communication Error!", 3},
        {"opening marker refused", {MakeFault(FaultKind::SpoilSum, 0xF1, 255)},
         {"40", "F1 FF", "38"}, {0xFF, 0xFF}, 1, "Communication Error!", 0},
        {"last word refused", {MakeFault(FaultKind::WrongCommand, 0xF1, 4)},
         {"40", "F1 FF", "F3 08", "F3 09", "F3 0A", "F3 14", "F3 15", "F1 03", "F1 04", "38"},
         {0xFF, 0xFF}, 1, "Communication Error!", 5},
    };
    m_radio.SetRestartDelay(1);
    m_radio.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        m_radio.ClearFaults();
        for (const Fault& f : c.faults)
            m_radio.AddFault(f);
        // Word 255 is cleared to a value neither marker uses, so the bytes found afterwards were
        // written in this case. With the opening marker refused they are still FF FF: the radio
        // stores the word and only its reply is spoiled.
        m_radio.SetByte(510, 0);
        m_radio.SetByte(511, 0);
        // The session before ended with a reset, so the radio must be waiting again before the
        // next take-over. The record is cleared after this wait, to start the frame list with
        // "40".
        ASSERT_TRUE(m_radio.WaitForMode(HRadioSim::Mode::Waiting, 1000));
        m_radio.ClearRecord();
        // Covers the 14 pages from 8 to 21, which holds both flash ranges of the request, with
        // values that differ from the fill of 0x22 and from page to page.
        for (int i = 1536; i < 1536 + 128 * 14; ++i)
            m_aImage[static_cast<size_t>(i)] = static_cast<BYTE>(i ^ 0x5C);

        HComRequest* pRequest = NewRequest(Dialog::EVENT_DOWNLOAD);
        pRequest->m_aFlashWrite.Add(8, 10);
        pRequest->m_aFlashWrite.Add(20, 21);
        pRequest->m_aEepromWrite.Add(3, 4);
        HTestMessages boxes;
        EXPECT_EQ(SendDlgEvent(m_pDialog.get(), pRequest), c.nResult);
        EXPECT_EQ(boxes.Texts(), QStringList{QString::fromLatin1(c.pszText)});
        EXPECT_EQ(FrameHeads(), c.frames);
        EXPECT_EQ(Bytes({m_radio.GetByte(510), m_radio.GetByte(511)}), c.aMarker);
        EXPECT_EQ(m_pDialog->GetProgressPos(), c.nProgress);
        // The maximum is set from the count before the first marker, 3 + 2 pages, and so is 5 even
        // when the session fails early; the two words do not count.
        EXPECT_EQ(m_pDialog->GetProgressBar()->maximum(), 5);
        if (c.nResult == 0) {
            const std::vector<BYTE> aMemory = m_radio.GetMemory();
            EXPECT_EQ(Bytes(aMemory.begin() + 1536, aMemory.begin() + 1536 + 3 * 128),
                      Bytes(m_aImage.begin() + 1536, m_aImage.begin() + 1536 + 3 * 128));
        }
    }
}

}  // namespace
