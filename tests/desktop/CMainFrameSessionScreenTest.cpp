// The radio session window as a user sees it on a real X server: while Upload and Download run
// against a radio that takes its time on the line, the screen's own pixels (read back by a
// client of the server's, not rendered by the widgets on demand) show the window drawn, its
// status line and a progress bar that fills with the pages; with the radio switched off the
// window says so while it waits; nothing of the question box answered just before, or of the
// password prompt answered during the session, remains.
#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <thread>

#include "HMessageBoxService.h"
#include "HPasswordInputDialog.h"
#include "HMessageBoxWindow.h"
#include "HQD71CommunicationDialog.h"
#include "HRadioShellTestSupport.h"
#include "HScreenGrab.h"

namespace {

using Clock = std::chrono::steady_clock;

// Where the parts of the session window stood on the screen when it was shown.
struct HSessionPlaces {
    QRect rcClient;
    QRect rcStatus;
    QRect rcBar;
};

// Notes the places of each session window as it is shown.
class HSessionWatch : public QObject {
public:
    HSessionWatch() { qApp->installEventFilter(this); }
    ~HSessionWatch() override { qApp->removeEventFilter(this); }

    bool WasShown() const { return m_bShown; }
    HSessionPlaces Places() const
    {
        QMutexLocker lock(&m_mutex);
        return m_places;
    }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show) {
            if (auto* pDialog = dynamic_cast<HQD71CommunicationDialog*>(pObject)) {
                QMutexLocker lock(&m_mutex);
                m_places.rcClient = GlobalRect(pDialog);
                m_places.rcStatus = GlobalRect(pDialog->GetDlgItem(HQdCommonCommunication::IDC_STATUS));
                m_places.rcBar = GlobalRect(pDialog->GetProgressBar());
                m_bShown = true;
            }
        }
        return QObject::eventFilter(pObject, pEvent);
    }

private:
    static QRect GlobalRect(const QWidget* pWidget)
    {
        return pWidget != nullptr ? QRect(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size()) : QRect();
    }

    mutable QMutex m_mutex;
    HSessionPlaces m_places;
    std::atomic<bool> m_bShown{false};
};

// Pixels of two images of one size that differ.
int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int nCount = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                ++nCount;
        }
    }
    return nCount;
}

// The image with a part painted over in one colour, so two images can be compared outside it.
QImage Masked(QImage image, const QRect& rcPart)
{
    for (int y = rcPart.top(); y <= rcPart.bottom(); ++y) {
        for (int x = rcPart.left(); x <= rcPart.right(); ++x) {
            if (image.valid(x, y))
                image.setPixel(x, y, 0xFF00FF);
        }
    }
    return image;
}

int Distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Columns of a progress bar's picture that look like the full bar rather than the empty one,
// read along its middle row.
int FilledColumns(const QImage& bar, const QImage& empty, const QImage& full)
{
    if (bar.size() != empty.size() || bar.size() != full.size())
        return -1;
    const int y = bar.height() / 2;
    int nFilled = 0;
    for (int x = 0; x < bar.width(); ++x) {
        const QRgb p = bar.pixel(x, y);
        if (Distance(p, full.pixel(x, y)) < Distance(p, empty.pixel(x, y)))
            ++nFilled;
    }
    return nFilled;
}

QImage ToImage(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }

// The session window as it is meant to look: a window of the same kind, never shown, with the
// status text and the bar at the position given, rendered by the widgets themselves.
struct HSessionPicture {
    QImage client;  // the whole window at bar position 0
    QImage status;
    QImage barEmpty;
    QImage barFull;
};

HSessionPicture ExpectedPicture(int nMode, const QString& strStatus, QWidget* pParent)
{
    HQD71CommunicationDialog dialog(nMode, nullptr, pParent);
    dialog.SetShowWindowFlag(1);
    dialog.Create();
    dialog.SetStatusText(strStatus);
    QProgressBar* pBar = dialog.GetProgressBar();
    pBar->setRange(0, 100);
    pBar->setValue(0);
    HSessionPicture picture;
    picture.client = ToImage(dialog.grab());
    picture.status = ToImage(dialog.GetDlgItem(HQdCommonCommunication::IDC_STATUS)->grab());
    picture.barEmpty = ToImage(pBar->grab());
    pBar->setValue(100);
    picture.barFull = ToImage(pBar->grab());
    dialog.DestroyWindow();
    return picture;
}

class CMainFrameSessionScreenTest : public HRadioShellTest {
protected:
    void SetUp() override
    {
        HRadioShellTest::SetUp();
        // Waits as the program has them: this is about what the user sees while they pass.
        HTiming::SetScale(1.0);
        HProfile::WritePrivateProfileString(QStringLiteral("Initialize"), QStringLiteral("BAUDRATE"),
                                            QStringLiteral("19200"), Ini());
        m_radio.SetPaced(true);
        m_radio.SetCheckInterval(50);
        // Real boxes, each answered once it has been on the screen for a moment.
        HPlatform::SetMessageBoxHook([this](const QString& strText, UINT nStyle, UINT nHelpId) {
            m_astrBoxes << strText;
            int nAnswer = HPlatform::SafeAnswer(nStyle);
            if (!m_aAnswers.empty()) {
                nAnswer = m_aAnswers.front();
                m_aAnswers.pop_front();
            }
            AnswerWhenDrawn(nAnswer);
            return HPlatform::ShowMessageBoxWindow(strText, nStyle, nHelpId);
        });
    }
    void TearDown() override
    {
        HTestMessages::InstallDefault();
        HRadioShellTest::TearDown();
    }

    void StartOnScreen()
    {
        StartWith();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
    }

    // Acts on the next modal window of type T once it has been on the screen for a moment, as a
    // user who reads it first.
    template <class T>
    static void WhenDrawn(std::function<void(T*)> fnAct)
    {
        auto* pTimer = new QTimer;
        auto tExposed = std::make_shared<Clock::time_point>();
        QObject::connect(pTimer, &QTimer::timeout, [pTimer, fnAct, tExposed] {
            auto* pWindow = qobject_cast<T*>(QApplication::activeModalWidget());
            if (pWindow == nullptr || pWindow->windowHandle() == nullptr || !pWindow->windowHandle()->isExposed())
                return;
            if (*tExposed == Clock::time_point())
                *tExposed = Clock::now();
            if (Clock::now() - *tExposed < std::chrono::milliseconds(300))
                return;
            pTimer->stop();
            pTimer->deleteLater();
            fnAct(pWindow);
        });
        pTimer->start(10);
    }

    static void AnswerWhenDrawn(int nAnswer)
    {
        WhenDrawn<QMessageBox>([nAnswer](QMessageBox* pBox) {
            const QMessageBox::StandardButton button = nAnswer == IDYES ? QMessageBox::Yes
                                                       : nAnswer == IDNO ? QMessageBox::No
                                                       : nAnswer == IDCANCEL ? QMessageBox::Cancel
                                                                             : QMessageBox::Ok;
            if (QAbstractButton* pButton = pBox->button(button))
                pButton->click();
        });
    }

    // Frames of the command the radio has taken so far.
    int FramesTaken(BYTE nCommand) const
    {
        int nCount = 0;
        for (const HRadioSim::Frame& frame : m_radio.Frames()) {
            if (frame.bytes.size() > 1 && frame.bytes[0] == nCommand)
                ++nCount;
        }
        return nCount;
    }

    // Presses the key of a radio command and, while the session runs on the program's thread,
    // grabs the screen from a thread of its own each time the radio has taken the next count of
    // frames of the command.
    void PressWhileGrabbing(Qt::Key nKey, BYTE nCommand)
    {
        std::thread grabber([this, nCommand] {
            for (int nCount : {6, 18, 30}) {
                const Clock::time_point tEnd = Clock::now() + std::chrono::seconds(60);
                while (FramesTaken(nCommand) < nCount && Clock::now() < tEnd)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                m_aShots.push_back(GrabScreen(m_strExecutable));
            }
        });
        QTest::keyClick(Frame(), nKey);
        grabber.join();
    }

    // Each shot shows the window as expected, its status line with the text, and the bar filled
    // further than in the shot before.
    void ExpectDrawnWithGrowingBar(int nMode, const QString& strStatus)
    {
        ASSERT_TRUE(m_watch.WasShown());
        const HSessionPlaces places = m_watch.Places();
        const HSessionPicture expected = ExpectedPicture(nMode, strStatus, Frame());
        ASSERT_EQ(expected.client.size(), places.rcClient.size());
        const QRect rcBarInClient = places.rcBar.translated(-places.rcClient.topLeft());
        int nFilledBefore = 0;
        for (size_t i = 0; i < m_aShots.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "moment " << i + 1);
            const QImage& shot = m_aShots[i];
            ASSERT_FALSE(shot.isNull());
            EXPECT_EQ(DifferingPixels(shot.copy(places.rcStatus), expected.status), 0);
            EXPECT_EQ(DifferingPixels(Masked(shot.copy(places.rcClient), rcBarInClient),
                                      Masked(expected.client, rcBarInClient)),
                      0);
            const int nFilled = FilledColumns(shot.copy(places.rcBar), expected.barEmpty, expected.barFull);
            EXPECT_GT(nFilled, nFilledBefore);
            nFilledBefore = std::max(nFilled, nFilledBefore);
        }
    }

    const QString m_strExecutable = QCoreApplication::applicationFilePath();
    HSessionWatch m_watch;
    std::vector<QImage> m_aShots;
    std::deque<int> m_aAnswers;
    QStringList m_astrBoxes;
};

TEST_F(CMainFrameSessionScreenTest, AnUploadAfterTheSaveQuestionShowsItsStatusAndAGrowingBar)
{
    StartOnScreen();
    OpenDocument(FactoryImage(0, 40, 0x52));
    g_bModified = TRUE;
    m_aAnswers = {IDNO};

    PressWhileGrabbing(Qt::Key_F9, kReadPage);

    EXPECT_EQ(m_astrBoxes, (QStringList{LoadStringById(146), QStringLiteral("Upload Complete!")}));
    ASSERT_EQ(m_aShots.size(), 3u);
    ExpectDrawnWithGrowingBar(HQD71CommunicationDialog::MODE_UPLOAD, QStringLiteral("Now uploading"));
}

TEST_F(CMainFrameSessionScreenTest, NothingOfThePasswordPromptRemainsOnTheUploadWindow)
{
    StartOnScreen();
    OpenDocument(FactoryImage(0, 40, 0x52));
    m_radio.SetProgPassword("1234");
    WhenDrawn<HPasswordInputDialog>([](HPasswordInputDialog* pPrompt) {
        QTest::keyClicks(pPrompt->GetEdit(), QStringLiteral("1234"));
        for (QPushButton* pButton : pPrompt->findChildren<QPushButton*>()) {
            if (pButton->text() == QStringLiteral("OK"))
                pButton->click();
        }
    });

    PressWhileGrabbing(Qt::Key_F9, kReadPage);

    EXPECT_EQ(m_astrBoxes, (QStringList{QStringLiteral("Upload Complete!")}));
    ASSERT_EQ(m_aShots.size(), 3u);
    ExpectDrawnWithGrowingBar(HQD71CommunicationDialog::MODE_UPLOAD, QStringLiteral("Now uploading"));
}

TEST_F(CMainFrameSessionScreenTest, ADownloadShowsItsStatusAndAGrowingBar)
{
    StartOnScreen();
    OpenDocument(m_aRadio);

    PressWhileGrabbing(Qt::Key_F12, kWritePage);

    EXPECT_EQ(m_astrBoxes, (QStringList{QStringLiteral("Download Complete!")}));
    ASSERT_EQ(m_aShots.size(), 3u);
    ExpectDrawnWithGrowingBar(HQD71CommunicationDialog::MODE_DOWNLOAD, QStringLiteral("Now downloading"));
}

TEST_F(CMainFrameSessionScreenTest, ARadioSwitchedOffIsAskedForOnTheScreenWhileTheUploadWaits)
{
    StartOnScreen();
    OpenDocument(FactoryImage(0, 40, 0x52));
    m_radio.SetRadioOn(false);
    std::thread grabber([this] {
        const Clock::time_point tEnd = Clock::now() + std::chrono::seconds(60);
        while (!m_watch.WasShown() && Clock::now() < tEnd)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::seconds(3));
        m_aShots.push_back(GrabScreen(m_strExecutable));
        m_radio.SetRadioOn(true);
    });

    QTest::keyClick(Frame(), Qt::Key_F9);
    grabber.join();

    EXPECT_EQ(m_astrBoxes, (QStringList{QStringLiteral("Upload Complete!")}));
    ASSERT_EQ(m_aShots.size(), 1u);
    ASSERT_FALSE(m_aShots[0].isNull());
    const HSessionPlaces places = m_watch.Places();
    const HSessionPicture expected =
        ExpectedPicture(HQD71CommunicationDialog::MODE_UPLOAD, QStringLiteral("Switch radio ON, then start uploading"), Frame());
    EXPECT_EQ(DifferingPixels(m_aShots[0].copy(places.rcClient), expected.client), 0);
}

}  // namespace
