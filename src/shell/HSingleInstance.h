#pragma once
// One running program per user and program name. The first start holds a lock and listens on
// a local socket (a Unix-domain socket of the user's own, watched from the event loop); a
// later start finds the lock taken, asks the first one to bring its main window to the front,
// and ends. The lock is the kernel's lock on an open file: it goes with the process however
// that ends, so a program that died leaves no lock behind to be judged stale, and taking it
// costs no write to the disk.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include "HTypes.h"

class QSocketNotifier;
class QWidget;

class HSingleInstance : public QObject {
    Q_OBJECT
public:
    // strName: the program's file name without extension; the user's id is added to it.
    explicit HSingleInstance(const QString& strName, QObject* pParent = nullptr);
    ~HSingleInstance() override;

    // TRUE: this is the one instance (the lock is held until the object goes). FALSE: another
    // instance runs and has been asked to come to the front.
    BOOL Claim();

    // The window that a later start brings to the front; none until the main window exists.
    void SetWindow(QWidget* pWindow);
    void ClearWindow();
    QWidget* GetWindow() const { return m_pWindow; }

    QString GetKey() const { return m_strKey; }
    int GetRaiseCount() const { return m_nRaiseCount; }

    // Restores a minimised window, brings it and its active modal dialog to the front.
    static void BringToFront(QWidget* pWindow);

signals:
    void RaiseRequested();

private:
    QString SocketPath() const;
    QString LockPath() const;
    // The descriptor of the lock file at path, locked; -1 when another process holds it.
    static int LockFile(const QByteArray& path);
    BOOL Listen();
    void OnNewConnection();
    void OnRaiseRequest();
    BOOL AskFirstInstance();

    QString m_strKey;
    int m_nLockFd = -1;
    int m_nListenFd = -1;
    QSocketNotifier* m_pListenNotifier = nullptr;
    QPointer<QWidget> m_pWindow;
    int m_nRaiseCount = 0;
};
