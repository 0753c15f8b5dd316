// The file dialogs: the question before a file is created, and the folder each kind of file
// starts in, remembered in the dialogs' own state file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "HFileDialogService.h"
#include "HTestFileDialogs.h"
#include "HTestMessages.h"

namespace {

using HPlatform::HFileDialogRequest;

// The text before the first bar is what the user reads and the part after it is the pattern. The
// folder test clears the default extension and still expects the kind to be found, so the pattern
// has to name the same extension as the request does.
const QString kImageFilter = QStringLiteral("QD71 Files(*.Q71)|*.Q71||");
const QString kCsvFilter = QStringLiteral("text Files(*.csv)|*.csv||");

// The values are matched to the request's members by position, so a change in the order of
// HFileDialogRequest has to be followed here.
HFileDialogRequest Request(int nKind, const QString& strFilter, const QString& strExt, UINT nFlags)
{
    return HFileDialogRequest{nKind, strFilter, strExt, QString(), nFlags, nullptr};
}
HFileDialogRequest OpenImage() { return Request(HPlatform::FILEDIALOG_OPEN, kImageFilter, QStringLiteral("Q71"), OFN_FILEMUSTEXIST); }
// Carries OFN_CREATEPROMPT, so picking a file that does not exist raises the question. A test that
// accepts a new name through it must queue an answer in m_messages first.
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
    // Returns the absolute form because the tests compare it as text with the folder the service
    // hands back. Asking for a folder that already exists simply returns its path again.
    QString Folder(const QString& strName)
    {
        QDir().mkpath(m_dir.filePath(strName));
        return QFileInfo(m_dir.filePath(strName)).absoluteFilePath();
    }
    // Opening for writing creates the file and empties an existing one; it is closed when the
    // function returns. The parent folder must exist already, hence the nested Folder calls in
    // some tests.
    QString Touch(const QString& strPath)
    {
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return strPath;
    }
    // The dialog answered with strPath; the path it gave back ("" on Cancel).
    QString Run(const HFileDialogRequest& request, const QString& strPath)
    {
        // The answer has to be queued before the call, because RunFileDialog returns only once the
        // choice is made. An empty path stands for Cancel.
        m_dialogs.Answer(strPath);
        QString strChosen;
        if (!HPlatform::RunFileDialog(request, strChosen))
            return QString();
        return strChosen;
    }
    // Tells where the latest dialog started, not what is remembered now: a folder picked in that
    // dialog shows up only with the next one. At least one dialog must have run, since back()
    // needs an entry.
    QString LastStart() const { return m_dialogs.Requests().back().strStartFolder; }

    // Declared first and so destroyed last, which keeps the folder in place until both helpers are
    // gone.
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
    // Still has the overwrite flag, which shows that this flag alone does not bring up the create
    // question.
    const HFileDialogRequest withoutFlag =
        Request(HPlatform::FILEDIALOG_SAVE, kImageFilter, QStringLiteral("Q71"), OFN_OVERWRITEPROMPT);
    const HFileDialogRequest openWithFlag =
        Request(HPlatform::FILEDIALOG_OPEN, kImageFilter, QStringLiteral("Q71"), OFN_CREATEPROMPT);
    // No case creates strNew, so each one that picks it meets a missing file. In the "no" case one
    // path is queued: the first dialog takes it, IDNO brings up a second, and that one finds
    // nothing queued and counts as cancelled, giving two dialogs and one question.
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
        // The dialog count runs on through all cases, so each is measured as a difference; the
        // messages are cleared instead.
        const int nBefore = m_dialogs.Count();
        for (int nAnswer : c.aAnswers)
            m_messages.Answer(nAnswer);
        EXPECT_EQ(Run(c.request, c.strPicked), c.strResult);
        EXPECT_EQ(m_dialogs.Count() - nBefore, c.nDialogs);
        // Stops the test on a wrong count, because Boxes()[0] below needs an entry.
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

// The steps build on each other: each accepted dialog changes what a later one starts with, so
// their order matters.
TEST_F(FileDialogServiceTest, EachKindOfFileStartsInTheFolderLastUsedForItAcrossRuns)
{
    const QString strImages = Folder(QStringLiteral("images"));
    const QString strOther = Folder(QStringLiteral("other images"));
    const QString strExports = Folder(QStringLiteral("exports"));

    // Nothing remembered yet: the dialog's usual start.
    EXPECT_EQ(Run(OpenImage(), QString()), QString());
    EXPECT_EQ(LastStart(), QString());

    const QString strOpened = Touch(strImages + QStringLiteral("/radio.Q71"));
    EXPECT_EQ(Run(OpenImage(), strOpened), strOpened);
    // Save As of the same kind starts there, the CSV export does not.
    EXPECT_EQ(Run(SaveImage(), QString()), QString());
    EXPECT_EQ(LastStart(), strImages);
    // The export does not exist yet, so the create question comes up. The folder is remembered
    // from the accepted path alone; the file is never written.
    m_messages.Answer(IDYES);
    const QString strExport = strExports + QStringLiteral("/radio.csv");
    EXPECT_EQ(Run(SaveCsv(), strExport), strExport);
    EXPECT_EQ(LastStart(), QString());

    // The user may still pick any folder; the path comes back as picked and that folder is
    // the next start. A cancelled dialog changes nothing.
    const QString strSaved = Touch(strOther + QStringLiteral("/copy.Q71"));
    EXPECT_EQ(Run(SaveImage(), strSaved), strSaved);
    // This dialog opened before the new choice was made, so it still shows the images folder; the
    // next one shows the other.
    EXPECT_EQ(LastStart(), strImages);
    EXPECT_EQ(Run(OpenImage(), QString()), QString());
    EXPECT_EQ(LastStart(), strOther);
    EXPECT_EQ(Run(SaveCsv(), QString()), QString());
    EXPECT_EQ(LastStart(), strExports);
    // The kind is the extension in either case.
    HFileDialogRequest lower = OpenImage();
    lower.strDefaultExt = QStringLiteral("q71");
    // Asks for the start folder without showing a dialog, so LastStart is not affected.
    EXPECT_EQ(HPlatform::FileDialogStartFolder(lower), strOther);
    // Without a default extension the filter's first pattern tells the kind.
    HFileDialogRequest byFilter = SaveCsv();
    byFilter.strDefaultExt.clear();
    EXPECT_EQ(HPlatform::FileDialogStartFolder(byFilter), strExports);

    // The next run reads the same state file.
    const QString strCopy = m_dir.filePath(QStringLiteral("next run.ini"));
    // Under a new path the folders can only come from what was already written to disk.
    ASSERT_TRUE(QFile::copy(m_dialogs.StateFile(), strCopy));
    HPlatform::SetFileDialogStateFile(strCopy);
    EXPECT_EQ(HPlatform::FileDialogStartFolder(OpenImage()), strOther);
    EXPECT_EQ(HPlatform::FileDialogStartFolder(SaveCsv()), strExports);
    HPlatform::SetFileDialogStateFile(m_dialogs.StateFile());
    EXPECT_EQ(m_messages.Count(), 1);  // the create question of the export only
}

TEST_F(FileDialogServiceTest, ADamagedStateFileOrAFolderSinceRemovedStartsAsAlwaysWithoutAWord)
{
    const QString strState = m_dialogs.StateFile();
    const QString strGone = Folder(QStringLiteral("gone"));
    const QString strPicked = Touch(Folder(QStringLiteral("elsewhere")) + QStringLiteral("/radio.Q71"));
    struct Case {
        const char* pszName;
        // Runs inside the loop, not while the table is built, so each damage replaces whatever the
        // case before it left behind.
        std::function<void()> damage;
    };
    // The path may hold a file or a folder from an earlier case, and each of the two removals
    // deals with one of them. The lambda returns nothing because ASSERT_TRUE requires that, and a
    // failure leaves only the lambda.
    const auto write = [&](const QByteArray& bytes) {
        QFile::remove(strState);
        QDir(strState).removeRecursively();
        QFile file(strState);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // The byte count is passed along because the data begins with a zero, where a plain C string
    // would end.
    const Case cases[] = {
        {"no state file", [&] { QFile::remove(strState); }},
        {"not text", [&] { write(QByteArray("\x00\xFF\xFE[\x01=\x02\n\x00", 10)); }},
        {"empty", [&] { write(QByteArray()); }},
        {"a folder in its place", [&] { QFile::remove(strState); QDir().mkpath(strState); }},
        {"the folder was removed", [&] {
             write("[Last Folder]\nq71=" + strGone.toUtf8() + "\n");
             // The folder was made at the start of the test, so it has to go now for the entry to
             // point nowhere.
             QDir(strGone).removeRecursively();
         }},
        {"a relative folder", [&] { write("[Last Folder]\nq71=images\n"); }},
        {"a file, not a folder", [&] { write("[Last Folder]\nq71=" + strPicked.toUtf8() + "\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_messages.Clear();
        c.damage();
        EXPECT_EQ(HPlatform::FileDialogStartFolder(OpenImage()), QString());
        // Accepting a file also has to work when the state file's place is taken by a folder, and
        // without a message.
        EXPECT_EQ(Run(OpenImage(), strPicked), strPicked);
        EXPECT_EQ(LastStart(), QString());
        EXPECT_EQ(m_messages.Count(), 0);
        // Clears away the folder one case puts there; it does nothing when a file is in its place.
        QDir(strState).removeRecursively();
    }
}

TEST_F(FileDialogServiceTest, TheDialogOnTheScreenOpensInTheRememberedFolder)
{
    const QString strImages = Folder(QStringLiteral("images"));
    Run(OpenImage(), Touch(strImages + QStringLiteral("/radio.Q71")));
    // The real dialog this time, with the state file of this test. The toolkit's dialog keeps
    // settings of its own in the user's configuration; they go to this test's folder instead.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder(QStringLiteral("config")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Folder(QStringLiteral("config")));
    HPlatform::SetFileDialogHook({});
    struct Case {
        const char* pszName;
        HFileDialogRequest request;
        QString strStart;
    };
    const Case cases[] = {
        {"nothing remembered: where the dialog always started", SaveCsv(), QDir::currentPath()},
        {"an image file", SaveImage(), strImages},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        QString strShown;
        bool bSeen = false;
        QTimer timer;
        // RunFileDialog blocks in the dialog's own event loop, so the check must be set up
        // beforehand and is run from that loop. Ticks before the dialog is up find no QFileDialog
        // and simply wait for the next.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                timer.stop();
                bSeen = true;
                // Read before reject(), while the dialog is still open.
                strShown = pDialog->directory().absolutePath();
                pDialog->reject();
            }
        });
        timer.start(5);
        // A dialog that never came up ends the wait all the same.
        QTimer::singleShot(5000, &timer, [&] {
            timer.stop();
            if (QWidget* pModal = QApplication::activeModalWidget())
                pModal->close();
        });
        QString strPath;
        EXPECT_FALSE(HPlatform::RunFileDialog(c.request, strPath));
        ASSERT_TRUE(bSeen);
        EXPECT_EQ(strShown, c.strStart);
    }
}

}  // namespace
