/*
 * Runs a dialog that handles event records in two ways: on the user-interface thread inside the
 * sender's call, or on a worker thread that takes them from a queue. Both paths end in the virtual
 * OnEvent, and the record is released right after it returns. Create builds the controls and then
 * initialises the name and log channel that the trace lines use. The worker's queue, id and
 * completion flag share one mutex, and the trace name and channel have another. StartThread resets
 * the worker's state, and StopThread queues a quit message, joins the thread and releases the
 * records left behind.
 */
#include "HDlgBase.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <chrono>
#include <cstdarg>

#include "HLogPrint.h"
#include "HTiming.h"
#include "HWindowServices.h"

int SendDlgEvent(QObject* pTarget, HEventData* pData)
{
    if (pTarget == nullptr) {
        HDlgBase::ReleaseEventData(pData);
        return 0;
    }
    HDlgEvent event(pData);
    QCoreApplication::sendEvent(pTarget, &event);
    // A receiver that took the event has already released the record in OnEventMessage, so
    // releasing it here is only for the untaken case; doing both would delete it twice.
    if (!event.IsTaken()) {
        HDlgBase::ReleaseEventData(pData);
        return 0;
    }
    return event.GetResult();
}

HDlgBase::HDlgBase(int nTemplateId, QWidget* pParent)
    : QDialog(pParent), m_nTemplateId(nTemplateId), m_pParent(pParent), m_hIcon(QGuiApplication::windowIcon())
{
    setWindowIcon(m_hIcon);
}

HDlgBase::~HDlgBase()
{
    // Subclasses stop the worker themselves while their own parts still exist; this only
    // catches a dialog that never did.
    StopThread();
}

BOOL HDlgBase::Create()
{
    if (m_bCreated)
        return TRUE;
    // Set before the controls are built, so a nested Create call from OnInit returns at once
    // instead of building them again.
    m_bCreated = TRUE;
    if (const HDialogTemplate* pTemplate = GetDialogTemplate())
        HDialogBuilder::Build(this, *pTemplate, m_controls);
    OnInitDialog();
    return TRUE;
}

const HDialogTemplate* HDlgBase::GetDialogTemplate() const { return nullptr; }

QWidget* HDlgBase::AddDlgItem(const HControlDef& def)
{
    QWidget* pControl = HDialogBuilder::CreateControl(def, this);
    if (pControl != nullptr)
        m_controls.Add(&def, pControl);
    return pControl;
}

BOOL HDlgBase::OnInitDialog()
{
    DLG_TRACE(6, "FUNC_IN HDlgBase::OnInitDialog");
    // Both virtuals are called before the lock is taken: an override that traces would otherwise
    // lock m_traceMutex a second time on the same thread.
    const int nLogIndex = GetLogIndex();
    const QString strName = GetName();
    {
        std::lock_guard<std::mutex> lock(m_traceMutex);
        m_nLogIndex = nLogIndex;
        m_strName = strName;
    }
    OnInit();
    DLG_TRACE(6, "FUNC_OUT HDlgBase::OnInitDialog");
    return TRUE;
}

bool HDlgBase::event(QEvent* pEvent)
{
    if (pEvent->type() == WM_DLGEVENT) {
        auto* pDlgEvent = dynamic_cast<HDlgEvent*>(pEvent);
        if (pDlgEvent == nullptr)
            return false;
        pDlgEvent->SetResult(OnEventMessage(pDlgEvent->GetData()));
        return true;
    }
    return QDialog::event(pEvent);
}

int HDlgBase::OnEventMessage(HEventData* pData)
{
    DLG_TRACE(6, "FUNC_IN HDlgBase::OnEventMessage");
    // The session runs inside this call: the window the user watches it in stands on the
    // screen before the first byte goes out.
    HPlatform::DrawWindowNow(this);
    const int nResult = OnEvent(pData);
    ReleaseEventData(pData);
    DLG_TRACE(6, "FUNC_OUT HDlgBase::OnEventMessage");
    return nResult;
}

void HDlgBase::ReleaseEventData(HEventData* pData) { DeleteEventData(pData); }

int HDlgBase::OnEvent(HEventData*) { return 0; }
int HDlgBase::GetLogIndex() { return 0; }
QString HDlgBase::GetName() { return QString(); }
void HDlgBase::OnInit() {}
int HDlgBase::GetThreadTimerInterval() { return 0; }
void HDlgBase::OnThreadQuit() {}
void HDlgBase::OnThreadTimer() {}
int HDlgBase::PreTranslateThreadMessage(UINT, quintptr, qintptr) { return 0; }

void HDlgBase::Trace(int nLevel, const char* pszFile, int nLine, const char* pszFormat, ...) const
{
    va_list args;
    va_start(args, pszFormat);
    const QString strText = QString::vasprintf(pszFormat, args);
    va_end(args);

    QString strName;
    int nLogIndex;
    {
        // Copies are taken under the lock and the line is written after it, so a slow log write
        // doesn't hold up the other thread. Name and text are joined without a separator.
        std::lock_guard<std::mutex> lock(m_traceMutex);
        strName = m_strName;
        nLogIndex = m_nLogIndex;
    }
    HLogPrint::Write(nLevel, nLogIndex, pszFile, nLine, strName + strText);
}

// ---- worker thread ----------------------------------------------------------------------------

int HDlgBase::StartThread()
{
    DLG_TRACE(6, "FUNC_IN HDlgBase::StartThread");
    // Joinable stays true after the worker has ended, until StopThread joins it, so a restart
    // needs StopThread first.
    if (m_thread.joinable()) {
        DLG_TRACE(2, "The worker thread already exists.");
        DLG_TRACE(6, "FUNC_OUT HDlgBase::StartThread");
        return 1;
    }
    // Asked here, not in the worker, so the worker calls no virtual while the dialog is still
    // being constructed.
    const int nInterval = GetThreadTimerInterval();
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        // A flag left true by an earlier run would make PostThreadMessage refuse messages and end
        // StopThread's timed wait at once.
        m_bThreadCompleted = false;
        m_aThreadQueue.clear();
        m_threadId = std::thread::id();
    }
    DLG_TRACE(3, "******** Worker thread is created ********");
    m_thread = std::thread(&HDlgBase::ThreadMain, this, nInterval);
    DLG_TRACE(6, "FUNC_OUT HDlgBase::StartThread");
    return 0;
}

int HDlgBase::StopThread()
{
    if (!m_thread.joinable())
        return 0;
    DLG_TRACE(6, "FUNC_IN HDlgBase::StopThread");
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        // The quit message goes to the back of the queue, so messages posted earlier are still
        // handled before the worker ends.
        m_aThreadQueue.push_back({HDLG_MSG_THREADQUIT, 0, 0});
    }
    m_threadWake.notify_all();

    const int nWaitMs = HTiming::Scaled(STOP_WAIT_MS);
    bool bCompleted;
    {
        std::unique_lock<std::mutex> lock(m_threadMutex);
        // The predicate is tested before waiting, so a worker that finished before this point
        // isn't missed.
        bCompleted = m_threadDone.wait_for(lock, std::chrono::milliseconds(nWaitMs), [this] { return m_bThreadCompleted; });
    }
    if (!bCompleted)
        DLG_TRACE(2, "The worker thread did not end within %d ms; waiting for its handler to finish.", nWaitMs);
    m_thread.join();
    DrainThreadQueue();
    DLG_TRACE(3, "******** Worker thread is stopped ********");
    DLG_TRACE(6, "FUNC_OUT HDlgBase::StopThread");
    return 0;
}

BOOL HDlgBase::IsThreadRunning() const { return m_thread.joinable() ? TRUE : FALSE; }

BOOL HDlgBase::IsThreadCompleted() const
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    return m_bThreadCompleted ? TRUE : FALSE;
}

std::thread::id HDlgBase::GetThreadId() const
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    return m_threadId;
}

BOOL HDlgBase::PostThreadMessage(UINT nMessage, quintptr wParam, qintptr lParam)
{
    if (!m_thread.joinable())
        return FALSE;
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        // On FALSE the record in lParam has not been taken over, so it remains the caller's to
        // release.
        if (m_bThreadCompleted)
            return FALSE;
        m_aThreadQueue.push_back({nMessage, wParam, lParam});
    }
    m_threadWake.notify_all();
    return TRUE;
}

void HDlgBase::DrainThreadQueue()
{
    std::deque<HThreadMessage> aLeft;
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        // Swapping empties the queue in one step and lets the records be released without holding
        // the lock.
        aLeft.swap(m_aThreadQueue);
    }
    // Records the worker never reached are still owned by the dialog.
    for (const HThreadMessage& msg : aLeft) {
        if (msg.nMessage == HDLG_MSG_THREADEVENT)
            ReleaseEventData(reinterpret_cast<HEventData*>(msg.lParam));
    }
}

void HDlgBase::ThreadMain(int nInterval)
{
    DLG_TRACE(6, "FUNC_IN HDlgBase::ThreadMain");
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        m_threadId = std::this_thread::get_id();
    }
    DLG_TRACE(3, "******** Worker thread starts ********");

    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(HTiming::Scaled(nInterval));
    Clock::time_point tNextTick = Clock::now() + period;
    if (nInterval > 0) {
        DLG_TRACE(5, "Thread timer of %d ms", nInterval);
        m_nTimerId = 1;
    }

    std::unique_lock<std::mutex> lock(m_threadMutex);
    for (;;) {
        if (m_aThreadQueue.empty()) {
            if (m_nTimerId != 0) {
                // False means the deadline passed with the queue still empty, so waiting messages
                // go ahead of a tick.
                if (!m_threadWake.wait_until(lock, tNextTick, [this] { return !m_aThreadQueue.empty(); })) {
                    // Deadlines advance from the schedule, not from the handler's end. With a
                    // period of 100 ms, a tick at 100 whose handler runs until 450 is followed at
                    // once by those due at 200, 300 and 400.
                    tNextTick += period;
                    lock.unlock();
                    DLG_TRACE(6, "Thread message 0x%04X (timer)", 0x0113u);
                    OnThreadTimer();
                    lock.lock();
                    continue;
                }
            } else {
                m_threadWake.wait(lock, [this] { return !m_aThreadQueue.empty(); });
            }
        }
        const HThreadMessage msg = m_aThreadQueue.front();
        m_aThreadQueue.pop_front();
        // Handlers run unlocked, so they and other threads can post messages meanwhile; the lock
        // is taken again before the queue is next examined.
        lock.unlock();

        DLG_TRACE(3, "Thread message 0x%04X", msg.nMessage);
        bool bQuit = false;
        switch (msg.nMessage) {
        case HDLG_MSG_THREADEVENT: {
            auto* pData = reinterpret_cast<HEventData*>(msg.lParam);
            OnEvent(pData);
            ReleaseEventData(pData);
            break;
        }
        case HDLG_MSG_THREADQUIT:
            OnThreadQuit();
            bQuit = true;
            break;
        default:
            // An override returns nonzero to mark the message as handled; 0 only causes the trace
            // line.
            if (PreTranslateThreadMessage(msg.nMessage, msg.wParam, msg.lParam) == 0)
                DLG_TRACE(2, "Unexpected thread message 0x%X", msg.nMessage);
            break;
        }
        lock.lock();
        if (bQuit)
            break;
    }
    lock.unlock();

    if (m_nTimerId != 0) {
        DLG_TRACE(5, "Thread timer ends");
        m_nTimerId = 0;
    }
    DLG_TRACE(3, "******** Worker thread ends ********");
    DLG_TRACE(6, "FUNC_OUT HDlgBase::ThreadMain");
    {
        std::lock_guard<std::mutex> guard(m_threadMutex);
        m_bThreadCompleted = true;
    }
    m_threadDone.notify_all();
}

// ---- window ----------------------------------------------------------------------------------

void HDlgBase::SetShowWindowFlag(int nFlag)
{
    DLG_TRACE(3, "SetShowWindowFlag %d", nFlag);
    m_nShowWindowFlag = nFlag;
}

void HDlgBase::setVisible(bool bVisible)
{
    // Showing through show() also arrives here, so flag 1 blocks it too, while hiding always
    // passes. Setting the flag does not hide a window already on screen.
    if (bVisible && m_nShowWindowFlag == 1)
        return;
    QDialog::setVisible(bVisible);
}

void HDlgBase::MoveWindow(int nX, int nY)
{
    move(nX, nY);
    if (m_nShowWindowFlag != 1)
        show();
}

void HDlgBase::CenterWindow()
{
    QRect rcOver;
    if (m_pParent != nullptr && m_pParent->isVisible())
        rcOver = m_pParent->window()->frameGeometry();
    else if (QScreen* pScreen = QGuiApplication::primaryScreen())
        rcOver = pScreen->availableGeometry();
    const QSize size = frameGeometry().size();
    // For a parent frame at x 100, 800 wide, the centre is 499; a dialog 300 wide is then moved to
    // 499 - 150 = 349.
    MoveWindow(rcOver.center().x() - size.width() / 2, rcOver.center().y() - size.height() / 2);
}
