#pragma once
// A disk that fills up, for as long as the object lives: the process may write files up to the
// given size only, and a write beyond it fails (instead of ending the process).
#include <csignal>
#include <sys/resource.h>

class HFileSizeLimit {
public:
    explicit HFileSizeLimit(rlim_t nBytes)
    {
        m_bSet = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        m_previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = nBytes;
        m_bSet = m_bSet && setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~HFileSizeLimit()
    {
        if (m_bSet)
            setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previous);
    }
    HFileSizeLimit(const HFileSizeLimit&) = delete;
    HFileSizeLimit& operator=(const HFileSizeLimit&) = delete;

    // The limit is in force.
    bool IsSet() const { return m_bSet; }

private:
    rlimit m_saved {};
    void (*m_previous)(int) = SIG_DFL;
    bool m_bSet = false;
};
