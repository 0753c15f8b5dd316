// The session dialog base: the event delivered inside the sender's call and released after it,
// the worker thread's start and bounded stop, the show-window switch and the trace lines.
#include <QFile>
#include <QLabel>
#include <QObject>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

#include "HDlgBase.h"
#include "HLogPrint.h"
#include "HTempDir.h"
#include "HTiming.h"

namespace {

// A request whose status text shares its buffer with the test's probe: when the request is
// destroyed as a request, the probe is the buffer's only owner again.
struct HProbe {
    // fromLatin1 allocates a counted buffer. A string literal's static data would have no owners
    // to count, and Released() could tell nothing.
    QString strText = QString::fromLatin1("probe text that lives on the heap");
    // The assignment shares the buffer instead of copying the characters, so the probe is no
    // longer its only owner. The caller gets the request as a raw pointer and passes its ownership
    // on with the event.
    HComRequest* NewRequest(int nEvent)
    {
        auto* pRequest = new HComRequest;
        pRequest->m_nEvent = nEvent;
        pRequest->m_strStatus = strText;
        return pRequest;
    }
    bool Released() const { return strText.isDetached(); }
};

class HTestDlg : public HDlgBase {
public:
    explicit HTestDlg(QWidget* pParent = nullptr) : HDlgBase(900, pParent) {}
    // The worker has to be stopped here. Once this destructor has finished, the members are gone
    // and virtual calls no longer reach this class, while the thread could still be using both.
    ~HTestDlg() override { StopThread(); }

    using HDlgBase::PostThreadMessage;

    // The thread id is a plain member, written before the atomic ones. A test that has first seen
    // a later atomic change may read it without a race.
    int OnEvent(HEventData* pData) override
    {
        m_eventThread = std::this_thread::get_id();
        m_nLastEvent = pData != nullptr ? pData->m_nEvent : -1;
        ++m_nEvents;
        return m_nResult;
    }
    QString GetName() override { return m_strName; }
    int GetThreadTimerInterval() override { return m_nTimerMs; }
    void OnThreadTimer() override { ++m_nTicks; }
    void OnThreadQuit() override
    {
        if (m_nQuitBusyMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_nQuitBusyMs));
        // Set only after the delay, so the flag proves that the handler ran to its end and was not
        // merely entered.
        m_bQuitDone = true;
    }
    int PreTranslateThreadMessage(UINT nMessage, quintptr, qintptr) override
    {
        m_nOtherMessage = static_cast<int>(nMessage);
        return 1;
    }

    int m_nResult = 0;
    std::atomic<int> m_nEvents{0};
    std::atomic<int> m_nLastEvent{-1};
    std::thread::id m_eventThread;
    QString m_strName;
    int m_nTimerMs = 0;
    std::atomic<int> m_nTicks{0};
    int m_nQuitBusyMs = 0;
    std::atomic<bool> m_bQuitDone{false};
    std::atomic<int> m_nOtherMessage{0};
};

// The condition is tested before the time limit, so it is checked at least once. It usually
// watches what the worker writes, so it should read atomics or functions meant for use across
// threads.
bool WaitFor(const std::function<bool()>& fnDone, int nMs = 2000)
{
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMs);
    while (!fnDone()) {
        if (std::chrono::steady_clock::now() > tEnd)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(HDlgBaseTest, EventRunsInsideTheCallAndTheRecordIsReleasedByItsType)
{
    struct Case {
        int nResult;
        int nEvent;
    };
    // The results include 0 and a negative value, which have to come back unchanged and must not
    // be taken for a failed delivery.
    const Case cases[] = {{5, 0}, {0, 13}, {203, 12}, {-1, 7}};
    for (const Case& c : cases) {
        HTestDlg dlg;
        dlg.m_nResult = c.nResult;
        HProbe probe;
        HComRequest* pRequest = probe.NewRequest(c.nEvent);
        // Makes sure the buffer really is shared beforehand; otherwise the check after the call
        // would pass without a release.
        ASSERT_FALSE(probe.Released());
        // The record belongs to the call from here on and is gone when it returns, so pRequest
        // must not be used afterwards.
        EXPECT_EQ(SendDlgEvent(&dlg, pRequest), c.nResult);
        EXPECT_EQ(dlg.m_nEvents, 1);
        EXPECT_EQ(dlg.m_nLastEvent, c.nEvent);
        EXPECT_EQ(dlg.m_eventThread, std::this_thread::get_id());
        EXPECT_TRUE(probe.Released()) << "event " << c.nEvent;
    }

    // A plain record is released as a plain record.
    HTestDlg dlg;
    dlg.m_nResult = 3;
    auto* pPlain = new HEventData;
    pPlain->m_nEvent = 4;
    EXPECT_EQ(SendDlgEvent(&dlg, pPlain), 3);
    EXPECT_EQ(dlg.m_nLastEvent, 4);
}

TEST(HDlgBaseTest, RecordNobodyTakesIsReleasedToo)
{
    HProbe probe;
    QObject notADialog;
    // The sender hands over the record even when the target is no dialog or is null. The result is
    // then 0, and the sender must not delete the record itself.
    EXPECT_EQ(SendDlgEvent(&notADialog, probe.NewRequest(0)), 0);
    EXPECT_TRUE(probe.Released());

    HProbe probe2;
    EXPECT_EQ(SendDlgEvent(nullptr, probe2.NewRequest(1)), 0);
    EXPECT_TRUE(probe2.Released());
}

TEST(HDlgBaseTest, WorkerStartsOnceAndStopsAtOnceWhenIdle)
{
    HTestDlg dlg;
    EXPECT_EQ(dlg.StopThread(), 0);  // none yet: nothing happens
    EXPECT_FALSE(dlg.IsThreadRunning());

    ASSERT_EQ(dlg.StartThread(), 0);
    // A second start is refused with 1 and leaves the running worker in place.
    EXPECT_EQ(dlg.StartThread(), 1);
    // The worker's id may appear only some time after StartThread has returned, so the test waits
    // for it.
    ASSERT_TRUE(WaitFor([&] { return dlg.GetThreadId() != std::thread::id(); }));
    EXPECT_NE(dlg.GetThreadId(), std::this_thread::get_id());
    EXPECT_FALSE(dlg.IsThreadCompleted());

    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(dlg.StopThread(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500));
    EXPECT_TRUE(dlg.IsThreadCompleted());
    EXPECT_TRUE(dlg.m_bQuitDone);
    EXPECT_FALSE(dlg.IsThreadRunning());

    // Once stopped it can be started again.
    EXPECT_EQ(dlg.StartThread(), 0);
    // A new start clears the completed mark of the previous run, so the mark always speaks of the
    // latest worker.
    EXPECT_FALSE(dlg.IsThreadCompleted());
    EXPECT_EQ(dlg.StopThread(), 0);
    EXPECT_TRUE(dlg.IsThreadCompleted());
}

TEST(HDlgBaseTest, BusyWorkerIsWaitedForNeverCutOff)
{
    // The bounded wait shrinks to 10 ms; the worker's quit handler takes 300 ms.
    const double previous = HTiming::GetScale();
    // The scale applies to the whole program, so the old value is put back at the end, after the
    // inner scope has destroyed the dialog.
    HTiming::SetScale(0.001);
    {
        HTestDlg dlg;
        dlg.m_nQuitBusyMs = 300;
        ASSERT_EQ(dlg.StartThread(), 0);
        const auto t0 = std::chrono::steady_clock::now();
        dlg.StopThread();
        // The stop has to last as long as the quit handler, far beyond the 10 ms wait; the limit
        // leaves 10 ms of slack below its 300.
        EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(290));
        EXPECT_TRUE(dlg.m_bQuitDone);
        EXPECT_TRUE(dlg.IsThreadCompleted());
        EXPECT_FALSE(dlg.IsThreadRunning());
    }
    HTiming::SetScale(previous);
}

TEST(HDlgBaseTest, WorkerHandlesItsMessagesInOrder)
{
    HTestDlg dlg;
    EXPECT_FALSE(dlg.PostThreadMessage(HDLG_MSG_THREADEVENT, 0, 0));  // no worker
    // The interval is set before the worker starts, so no other thread reads the plain member
    // while it changes.
    dlg.m_nTimerMs = 5;
    ASSERT_EQ(dlg.StartThread(), 0);

    HProbe probe;
    // The request travels as an integer and belongs to the worker once the post has succeeded.
    ASSERT_TRUE(dlg.PostThreadMessage(HDLG_MSG_THREADEVENT, 0, reinterpret_cast<qintptr>(probe.NewRequest(9))));
    ASSERT_TRUE(dlg.PostThreadMessage(HDLG_WM_USER + 40, 1, 2));
    // Waiting for the second message is enough: messages are handled in order, so the event before
    // it has been dealt with and its record released.
    ASSERT_TRUE(WaitFor([&] { return dlg.m_nOtherMessage != 0; }));
    EXPECT_EQ(dlg.m_nLastEvent, 9);
    EXPECT_NE(dlg.m_eventThread, std::this_thread::get_id());
    EXPECT_TRUE(probe.Released());
    EXPECT_EQ(dlg.m_nOtherMessage, static_cast<int>(HDLG_WM_USER + 40));
    EXPECT_TRUE(WaitFor([&] { return dlg.m_nTicks >= 3; }));
    dlg.StopThread();
    EXPECT_FALSE(dlg.PostThreadMessage(HDLG_MSG_THREADEVENT, 0, 0));  // stopped
}

// Flag 1 keeps the window hidden even against show(). Setting the flag back changes nothing by
// itself; the window appears with the next MoveWindow or CenterWindow. Flag 2 does not hold it
// back either.
TEST(HDlgBaseTest, ShowWindowFlagKeepsTheWindowHidden)
{
    HTestDlg dlg;
    EXPECT_EQ(dlg.GetShowWindowFlag(), 0);

    dlg.SetShowWindowFlag(1);
    dlg.show();
    EXPECT_FALSE(dlg.isVisible());
    dlg.MoveWindow(30, 40);
    EXPECT_FALSE(dlg.isVisible());
    dlg.CenterWindow();
    EXPECT_FALSE(dlg.isVisible());

    // With the flag back at 0 the next position change shows it.
    dlg.SetShowWindowFlag(0);
    EXPECT_FALSE(dlg.isVisible());
    dlg.MoveWindow(50, 60);
    EXPECT_TRUE(dlg.isVisible());
    dlg.hide();

    dlg.SetShowWindowFlag(2);
    dlg.CenterWindow();
    EXPECT_TRUE(dlg.isVisible());
}

TEST(HDlgBaseTest, TraceLinesCarryTheNameOnTheDialogChannel)
{
    HTempProgramDir dir;
    {
        // The inner scope closes the file, so its contents are on disk before HLogPrint::Open
        // needs them.
        QFile ini(dir.File("INI_LOG.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[LOG_INFO]\r\nDEF_LOG_NAME=dlg.log\r\nLOG_LEVEL0=3\r\n");
    }
    ASSERT_TRUE(HLogPrint::Open());

    HTestDlg dlg;
    dlg.m_strName = QStringLiteral("[Sess]");
    // The name is already set in the member but not yet taken over, so this line has to appear
    // without it.
    dlg.Trace(3, "before.cpp", 1, "not named yet %d", 1);
    dlg.Create();  // the name is taken when the window is initialised
    dlg.Trace(3, "here.cpp", 42, "value %d and %s", 7, "text");
    // The ini sets level 3 for this channel: a line of level 3 is written, one of level 4 is
    // dropped.
    dlg.Trace(4, "here.cpp", 43, "too detailed");

    // The log is opened again with the ini gone, so this test's settings do not carry over to
    // later ones.
    QFile::remove(dir.File("INI_LOG.ini"));
    HLogPrint::Open();

    QFile log(dir.File("dlg.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString strLog = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(strLog.contains(QStringLiteral("[D1] not named yet 1 (File:[before.cpp] Line:[1])")));
    EXPECT_TRUE(strLog.contains(QStringLiteral("[D1] [Sess]value 7 and text (File:[here.cpp] Line:[42])")));
    EXPECT_FALSE(strLog.contains(QStringLiteral("too detailed")));
}

}  // namespace
