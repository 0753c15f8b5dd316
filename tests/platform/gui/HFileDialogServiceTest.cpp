// The file dialogs: the question before a file is created.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "HFileDialogService.h"
#include "HTestFileDialogs.h"
#include "HTestMessages.h"

namespace {

using HPlatform::HFileDialogRequest;

const QString kImageFilter = QStringLiteral("QD71 Files(*.Q71)|*.Q71||");
const QString kCsvFilter = QStringLiteral("text Files(*.csv)|*.csv||");

HFileDialogRequest Request(int nKind, const QString& strFilter, const QString& strExt, UINT nFlags)
{
    return HFileDialogRequest{nKind, strFilter, strExt, QString(), nFlags, nullptr};
}
HFileDialogRequest SaveImage()
{
    return Request(HPlatform::FILEDIALOG_SAVE, kImageFilter, QStringLiteral("Q71"),
                   OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT);
}
HFileDialogRequest SaveCsv()
{
    return Request(HPlatform::FILEDIALOG_SAVE, kCsvFilter, QStringLiteral("csv"),
                   OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT);
}

class FileDialogServiceTest : public ::testing::Test {
protected:
    QString Touch(const QString& strPath)
    {
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return strPath;
    }
    // The dialog answered with strPath; the path it gave back ("" on Cancel).
    QString Run(const HFileDialogRequest& request, const QString& strPath)
    {
        m_dialogs.Answer(strPath);
        QString strChosen;
        if (!HPlatform::RunFileDialog(request, strChosen))
            return QString();
        return strChosen;
    }

    QTemporaryDir m_dir;
    HTestMessages m_messages;
    HTestFileDialogs m_dialogs;
};

TEST_F(FileDialogServiceTest, TheCreateFlagAsksBeforeANewFileIsTakenAndNoBringsTheDialogBack)
{
    const QString strNew = m_dir.filePath(QStringLiteral("new.Q71"));
    const QString strOld = Touch(m_dir.filePath(QStringLiteral("old.Q71")));
    struct Case {
        const char* pszName;
        HFileDialogRequest request;
        QString strPicked;
        std::vector<int> aAnswers;  // to the question, in order
        QString strResult;          // empty: cancelled
        int nDialogs;
        int nQuestions;
    };
    const HFileDialogRequest withoutFlag =
        Request(HPlatform::FILEDIALOG_SAVE, kImageFilter, QStringLiteral("Q71"), OFN_OVERWRITEPROMPT);
    const HFileDialogRequest openWithFlag =
        Request(HPlatform::FILEDIALOG_OPEN, kImageFilter, QStringLiteral("Q71"), OFN_CREATEPROMPT);
    const Case cases[] = {
        {"new file, yes", SaveImage(), strNew, {IDYES}, strNew, 1, 1},
        {"new file, no, then cancel", SaveImage(), strNew, {IDNO}, QString(), 2, 1},
        {"existing file", SaveImage(), strOld, {}, strOld, 1, 0},
        {"no flag", withoutFlag, strNew, {}, strNew, 1, 0},
        {"the flag on an open dialog", openWithFlag, strNew, {IDYES}, strNew, 1, 1},
        {"a CSV export", SaveCsv(), m_dir.filePath(QStringLiteral("new.csv")), {IDYES},
         m_dir.filePath(QStringLiteral("new.csv")), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_messages.Clear();
        const int nBefore = m_dialogs.Count();
        for (int nAnswer : c.aAnswers)
            m_messages.Answer(nAnswer);
        EXPECT_EQ(Run(c.request, c.strPicked), c.strResult);
        EXPECT_EQ(m_dialogs.Count() - nBefore, c.nDialogs);
        ASSERT_EQ(m_messages.Count(), c.nQuestions);
        if (c.nQuestions > 0) {
            EXPECT_EQ(m_messages.Boxes()[0].text,
                      c.strPicked + QStringLiteral("\r\nThis file does not exist yet.\r\nDo you want to create it?"));
            EXPECT_EQ(m_messages.Boxes()[0].style, UINT{MB_YESNO | MB_ICONQUESTION});
        }
        // The dialog that came back offers the name again.
        if (c.nDialogs == 2) {
            EXPECT_EQ(m_dialogs.Requests().back().strInitialName, c.strPicked);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(strNew));  // the dialogs only choose; nothing is created here
}

}  // namespace
