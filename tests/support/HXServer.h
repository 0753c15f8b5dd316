#pragma once
// A virtual X server of the test's own, for the tests that need what only a real display
// does: windows that are mapped and exposed, pixels in a framebuffer that another client can
// read back. Each test process starts one, so tests that run side by side never share a
// screen; it ends with the process.
#include <QByteArray>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

class HXServer {
public:
    HXServer() = default;
    HXServer(const HXServer&) = delete;
    HXServer& operator=(const HXServer&) = delete;
    ~HXServer() { Stop(); }

    // Starts the server on the first free display with one screen of the given geometry
    // ("1280x1024x24"); the display name (":N") once it listens, empty when it did not start.
    QByteArray Start(const char* pszScreen)
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return {};
        m_pid = ::fork();
        if (m_pid == 0) {
            // The write end must survive exec: the server reports its display number on it.
            ::fcntl(fds[1], F_SETFD, 0);
            const int nNull = ::open("/dev/null", O_WRONLY);
            if (nNull >= 0) {
                ::dup2(nNull, STDOUT_FILENO);
                ::dup2(nNull, STDERR_FILENO);
            }
            const std::string strFd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", strFd.c_str(), "-screen", "0", pszScreen, "-nolisten", "tcp",
                     "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        if (m_pid < 0) {
            ::close(fds[0]);
            return {};
        }
        QByteArray number;
        for (;;) {
            pollfd pfd{fds[0], POLLIN, 0};
            if (::poll(&pfd, 1, kStartWaitMs) <= 0)
                break;
            char c = 0;
            const ssize_t n = ::read(fds[0], &c, 1);
            if (n <= 0 || c == '\n')
                break;
            number += c;
        }
        ::close(fds[0]);
        if (number.isEmpty()) {
            Stop();
            return {};
        }
        return ":" + number;
    }

    void Stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        int nStatus = 0;
        while (::waitpid(m_pid, &nStatus, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }

private:
    static constexpr int kStartWaitMs = 20000;
    pid_t m_pid = -1;
};
