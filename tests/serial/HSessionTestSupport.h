#pragma once
// What the session tests share: the session log of a test read back line by line, and the
// password prompt answered as a user would answer it.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>

#include "HLogPrint.h"
#include "HPasswordInputDialog.h"
#include "HTempDir.h"

// Logs every level of channel 0 into "session.log" of the test's program folder while it
// lives; the log is closed again afterwards.
class HSessionLog {
public:
    explicit HSessionLog(const HTempProgramDir& dir) : m_strIni(dir.File("INI_LOG.ini")), m_strLog(dir.File("session.log"))
    {
        QFile ini(m_strIni);
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[LOG_INFO]\r\nDEF_LOG_NAME=session.log\r\nLOG_LEVEL0=6\r\n");
        ini.close();
        HLogPrint::Open();
    }
    ~HSessionLog()
    {
        QFile::remove(m_strIni);
        HLogPrint::Open();
    }

    QString Text() const
    {
        QFile log(m_strLog);
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // The message of each line (between the level tag and the call site).
    QStringList Messages() const
    {
        static const QRegularExpression re(QStringLiteral("^\\S+ \\S+ \\[..\\] (.*) \\(File:\\[.*\\] Line:\\[\\d+\\]\\)$"));
        QStringList out;
        for (const QString& line : Text().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = re.match(line);
            if (m.hasMatch())
                out << m.captured(1);
        }
        return out;
    }

    // Messages that start with one of the prefixes, in order.
    QStringList Select(const QStringList& prefixes) const
    {
        QStringList out;
        for (const QString& msg : Messages()) {
            for (const QString& prefix : prefixes) {
                if (msg.startsWith(prefix)) {
                    out << msg;
                    break;
                }
            }
        }
        return out;
    }

    void Clear() const { QFile::remove(m_strLog); }

private:
    QString m_strIni;
    QString m_strLog;
};

// Answers each password prompt that comes up with the next entry: typed key by key into the
// field and confirmed with OK, or Cancel for kCancel. When the entries run out the prompt is
// cancelled (and counted), so a test never hangs on a prompt.
class HPromptAnswers {
public:
    static inline const QString kCancel = QStringLiteral("<cancel>");

    explicit HPromptAnswers(const QStringList& answers = {}) : m_answers(answers.begin(), answers.end())
    {
        m_timer.setInterval(2);
        m_timer.callOnTimeout([this] { Poll(); });
        m_timer.start();
    }

    int Prompts() const { return m_nPrompts; }
    int Unexpected() const { return m_nUnexpected; }
    // What the field held when each prompt was confirmed (after its length limit).
    const QStringList& Typed() const { return m_typed; }

private:
    void Poll()
    {
        auto* pDlg = qobject_cast<HPasswordInputDialog*>(QApplication::activeModalWidget());
        if (pDlg == nullptr || !pDlg->isVisible())
            return;
        ++m_nPrompts;
        QString strAnswer = kCancel;
        if (m_answers.empty()) {
            ++m_nUnexpected;
        } else {
            strAnswer = m_answers.front();
            m_answers.pop_front();
        }
        const QString strButton = strAnswer == kCancel ? QStringLiteral("Cancel") : QStringLiteral("OK");
        if (strAnswer != kCancel) {
            QTest::keyClicks(pDlg->GetEdit(), strAnswer);
            m_typed << pDlg->GetEdit()->text();
        }
        for (QPushButton* pButton : pDlg->findChildren<QPushButton*>()) {
            if (pButton->text() == strButton) {
                pButton->click();
                return;
            }
        }
    }

    QTimer m_timer;
    std::deque<QString> m_answers;
    QStringList m_typed;
    int m_nPrompts = 0;
    int m_nUnexpected = 0;
};
