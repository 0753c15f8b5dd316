#pragma once
// The open and save dialogs in tests: answered in order with the paths a test gives. The
// folders the dialogs remember go to a state file of the test's own, never the user's.
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "HFileDialogService.h"

// Answers the open and save dialogs in order with the paths given (an empty path cancels);
// when the answers run out, the dialog is cancelled.
class HTestFileDialogs {
public:
    HTestFileDialogs()
    {
        HPlatform::SetFileDialogStateFile(StateFile());
        HPlatform::SetFileDialogHook([this](const HPlatform::HFileDialogRequest& request) {
            m_requests.push_back(request);
            if (m_answers.empty())
                return QString();
            const QString strPath = m_answers.front();
            m_answers.pop_front();
            return strPath;
        });
    }
    ~HTestFileDialogs()
    {
        HPlatform::SetFileDialogHook({});
        HPlatform::SetFileDialogStateFile(QString());
    }

    void Answer(const QString& strPath) { m_answers.push_back(strPath); }
    int Count() const { return static_cast<int>(m_requests.size()); }
    // Each dialog as it was shown, with the folder it started in.
    const std::vector<HPlatform::HFileDialogRequest>& Requests() const { return m_requests; }
    // Where the dialogs keep the folders they remember.
    QString StateFile() const { return m_stateDir.filePath(QStringLiteral("FileDialogs.ini")); }

private:
    QTemporaryDir m_stateDir;
    std::deque<QString> m_answers;
    std::vector<HPlatform::HFileDialogRequest> m_requests;
};
