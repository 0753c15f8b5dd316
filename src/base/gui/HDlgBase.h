#pragma once
// Base of the radio-session dialogs. It delivers one event record at a time to OnEvent, inside
// the sender's call, and releases the record afterwards; it writes trace lines on the dialog's
// log channel; it runs an idle worker thread with its own message queue that is stopped with a
// bounded wait; and it can keep the window hidden while a session runs.
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "HComRequest.h"
#include "HDialogTemplate.h"
#include "HTypes.h"

// Message numbers as the sessions know them: the dialog event, then the worker's two.
constexpr UINT HDLG_WM_USER = 0x0400;
constexpr UINT HDLG_MSG_DLGEVENT = HDLG_WM_USER + 1;     // an event record for the dialog
constexpr UINT HDLG_MSG_THREADEVENT = HDLG_WM_USER + 2;  // an event record for the worker
constexpr UINT HDLG_MSG_THREADQUIT = HDLG_WM_USER + 3;   // the worker is to end

// The dialog event as a Qt event type; sent, never posted, so the session runs inside the call.
inline const QEvent::Type WM_DLGEVENT = static_cast<QEvent::Type>(QEvent::User + HDLG_MSG_DLGEVENT);

class HDlgEvent : public QEvent {
public:
    explicit HDlgEvent(HEventData* pData) : QEvent(WM_DLGEVENT), m_pData(pData) {}

    HEventData* GetData() const { return m_pData; }
    // Set by the dialog that took the record; it has then released it.
    void SetResult(int nResult)
    {
        m_nResult = nResult;
        m_bTaken = true;
    }
    int GetResult() const { return m_nResult; }
    bool IsTaken() const { return m_bTaken; }

private:
    HEventData* m_pData;
    int m_nResult = 0;
    bool m_bTaken = false;
};

// Sends WM_DLGEVENT with the record and returns the handler's result. The record belongs to the
// receiver from here on: it is released when the handler returns, and also when no session
// dialog took it (null target, or an object that is no HDlgBase), which then gives 0.
int SendDlgEvent(QObject* pTarget, HEventData* pData);

class HDlgBase : public QDialog {
    Q_OBJECT
public:
    static constexpr int STOP_WAIT_MS = 10000;  // bounded wait for the worker's end

    HDlgBase(int nTemplateId, QWidget* pParent);
    ~HDlgBase() override;

    HDlgBase(const HDlgBase&) = delete;
    HDlgBase& operator=(const HDlgBase&) = delete;

    int GetTemplateId() const { return m_nTemplateId; }
    QWidget* GetParentWindow() const { return m_pParent; }

    // Creates the window's contents once (the template's controls, then OnInitDialog); whether
    // the window then shows is up to OnInitDialog's position change and the show-window flag.
    BOOL Create();
    BOOL IsCreated() const { return m_bCreated; }

    // Deletes a record by its object type; a null record is ignored.
    static void ReleaseEventData(HEventData* pData);

    // printf-style line with the dialog's name in front, on the dialog's log channel.
    void Trace(int nLevel, const char* pszFile, int nLine, const char* pszFormat, ...) const
        __attribute__((format(printf, 5, 6)));

    // 0 = started; 1 = a worker already runs (nothing changes).
    int StartThread();
    // Tells the worker to end and waits for it; always 0. The worker is never killed: one that
    // is still busy after STOP_WAIT_MS is reported and waited for to the end, because a thread
    // cut off in a handler would leave the log's lock and the dialog's state behind.
    int StopThread();
    BOOL IsThreadRunning() const;
    // The worker signalled its end (reset by StartThread).
    BOOL IsThreadCompleted() const;
    std::thread::id GetThreadId() const;

    // 1 keeps the window hidden; any other value lets every position change show it.
    void SetShowWindowFlag(int nFlag);
    int GetShowWindowFlag() const { return m_nShowWindowFlag; }

    // A position change of the window (moves it; shows it unless the flag is 1).
    void MoveWindow(int nX, int nY);
    // Places the window over the centre of its parent, or of the screen; a position change.
    void CenterWindow();

    void setVisible(bool bVisible) override;

    QIcon GetIcon() const { return m_hIcon; }

    // The control with that id, null when none.
    QWidget* GetDlgItem(int nId) const { return m_controls.Find(nId); }

protected:
    bool event(QEvent* pEvent) override;

    // Runs the record's event on the user-interface thread, releases the record, gives the result.
    int OnEventMessage(HEventData* pData);

    virtual int OnEvent(HEventData* pData);
    virtual int GetLogIndex();
    virtual QString GetName();
    virtual void OnInit();
    virtual int GetThreadTimerInterval();
    virtual void OnThreadQuit();
    virtual void OnThreadTimer();
    virtual int PreTranslateThreadMessage(UINT nMessage, quintptr wParam, qintptr lParam);

    // The template whose controls Create makes; null for none.
    virtual const HDialogTemplate* GetDialogTemplate() const;
    // A control made after the template (such as the session's progress bar), found by its id.
    QWidget* AddDlgItem(const HControlDef& def);
    // The framework's initialisation: log index, name, OnInit; TRUE.
    virtual BOOL OnInitDialog();

    // Queues a message for the worker; FALSE when no worker runs. For HDLG_MSG_THREADEVENT,
    // lParam is the event record, which the worker then owns.
    BOOL PostThreadMessage(UINT nMessage, quintptr wParam = 0, qintptr lParam = 0);

private:
    struct HThreadMessage {
        UINT nMessage;
        quintptr wParam;
        qintptr lParam;
    };

    void ThreadMain(int nInterval);
    void DrainThreadQueue();

    int m_nTemplateId;
    QWidget* m_pParent;
    BOOL m_bCreated = FALSE;
    HControlMap m_controls;

    std::thread m_thread;
    std::thread::id m_threadId;
    mutable std::mutex m_threadMutex;  // queue, thread id, completion
    std::condition_variable m_threadWake;
    std::condition_variable m_threadDone;
    std::deque<HThreadMessage> m_aThreadQueue;
    bool m_bThreadCompleted = false;
    UINT m_nTimerId = 0;

    mutable std::mutex m_traceMutex;  // name and channel are read by the worker too
    QString m_strName;
    int m_nLogIndex = 0;

    int m_nShowWindowFlag = 0;
    QIcon m_hIcon;
};

// Trace with the call site's file and line.
#define DLG_TRACE(level, ...) Trace((level), __FILE__, __LINE__, __VA_ARGS__)
