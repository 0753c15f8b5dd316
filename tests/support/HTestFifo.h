#pragma once
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe where a test names an image file. A watcher opens it for writing whenever a
// reader has opened it (an open for writing without waiting only succeeds then), so a program
// that opens the pipe is let go again instead of hanging the test; Stop() tells whether that
// ever happened.
class HTestFifo {
public:
    explicit HTestFifo(const QString& strPath) : m_strPath(strPath)
    {
        m_bMade = ::mkfifo(QFile::encodeName(strPath).constData(), 0600) == 0;
        if (m_bMade)
            m_watcher = std::thread([this] { Watch(); });
    }
    ~HTestFifo() { Stop(); }
    bool Made() const { return m_bMade; }
    // TRUE when some reader opened the pipe while it stood there.
    bool Stop()
    {
        m_bStop = true;
        if (m_watcher.joinable())
            m_watcher.join();
        return m_bReaderCame;
    }

private:
    void Watch()
    {
        const QByteArray path = QFile::encodeName(m_strPath);
        while (!m_bStop) {
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_bReaderCame = true;
                ::close(fd);   // the reader sees the end of the data
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QString m_strPath;
    bool m_bMade = false;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bReaderCame{false};
    std::thread m_watcher;
};
