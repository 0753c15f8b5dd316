/*
 * Exercises reading, writing, permission checks, current-path handling and default-file lookup for
 * memory image files, using real files in temporary folders. The table-driven tests build the file
 * a row describes, call the function, then compare its result with the messages it raised, the
 * bytes or the global path. Expected messages are built from the same string table the program
 * uses, so a reworded string does not break them. The functions communicate through the global
 * current path and modified flag, which the fixture saves before a test and puts back after it.
 * The permission test needs a user other than root, so under root it runs in a forked child that
 * reports its failures as text.
 */
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "HCommonFunc.h"
#include "HDataFile.h"
#include "HFileSizeLimit.h"
#include "HGlobals.h"
#include "HStringTable.h"
#include "HTempDir.h"
#include "HTestFifo.h"
#include "HTestMessages.h"

namespace {

using Bytes = std::vector<BYTE>;

// A recognisable pattern, so a shifted or partial read shows.
QByteArray Pattern(int nSize, int nSeed = 0)
{
    QByteArray bytes(nSize, '\0');
    // The factor 7 is odd, so the values repeat only after 256 bytes. Seed 3 gives 3, 10, 17 and
    // so on, and two seeds that differ modulo 256 differ at every position.
    for (int i = 0; i < nSize; ++i)
        bytes[i] = static_cast<char>((i * 7 + nSeed) & 0xFF);
    return bytes;
}

// Returns void because the ASSERT macros leave the function with a bare return. A failed assertion
// ends only this helper: the calling test is marked as failed but runs on. The file is closed on
// return, so the bytes can be read back at once.
void WriteFile(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// An unreadable file and an empty one both give an empty array, so a comparison tells them apart
// from real content only when the expected bytes are not empty.
QByteArray ReadFile(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Message(UINT nId, const QString& strInsert)
{
    return FormatString1(LoadStringById(nId), strInsert);
}

// Restores the program-wide values these functions change.
class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strSavedPath = g_strFilePath;
        m_bSavedModified = g_bModified;
    }
    // Runs even when an assertion ended the test early, so a changed path or flag does not leak
    // into the next test.
    void TearDown() override
    {
        g_strFilePath = m_strSavedPath;
        g_bModified = m_bSavedModified;
    }

    // The fixture is constructed anew for each test, so every test starts with an empty folder,
    // which is deleted with the fixture.
    QTemporaryDir m_dir;

private:
    QString m_strSavedPath;
    BOOL m_bSavedModified = FALSE;
};

// ---------------------------------------------------------------------------- ReadDataFile

struct ReadCase {
    // Also becomes the file name, so it must be unique within the table and valid in a path.
    const char* pszName;
    int nFileSize;        // -1: no file at all
    BOOL bResult;
    int nReadProblems;    // message 34
    int nOpenProblems;    // message 32
};

TEST_F(DataFileTest, ReadDataFileBySize)
{
    // A file that is too long still loads, with one message 34. One that is too short fails with
    // two, even when it is empty. Only a file that cannot be opened gives message 32.
    const ReadCase cases[] = {
        {"exact", MEMORY_IMAGE_SIZE, TRUE, 0, 0},
        {"one byte more", MEMORY_IMAGE_SIZE + 1, TRUE, 1, 0},
        {"one byte less", MEMORY_IMAGE_SIZE - 1, FALSE, 2, 0},
        {"short", 100, FALSE, 2, 0},
        {"empty", 0, FALSE, 2, 0},
        {"missing", -1, FALSE, 0, 1},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const QString strPath = m_dir.filePath(QString::fromLatin1(c.pszName) + QStringLiteral(".Q71"));
        // The size -1 of the missing file is raised to 0 here, as a byte array cannot have a
        // negative length.
        const QByteArray contents = Pattern(std::max(c.nFileSize, 0), 3);
        if (c.nFileSize >= 0)
            WriteFile(strPath, contents);

        // The fill value marks bytes the reader did not touch. The pattern can contain 0xEE as
        // well, so the check below goes position by position.
        Bytes image(MEMORY_IMAGE_SIZE, 0xEE);
        HTestMessages messages;
        EXPECT_EQ(ReadDataFile(strPath, image.data()), c.bResult);

        QStringList expected;
        for (int i = 0; i < c.nOpenProblems; ++i)
            expected << Message(32, strPath);
        for (int i = 0; i < c.nReadProblems; ++i)
            expected << Message(34, strPath);
        EXPECT_EQ(messages.Texts(), expected);
        for (const HTestMessages::Box& box : messages.Boxes())
            EXPECT_EQ(box.style, MB_OK | MB_ICONSTOP);

        // The bytes that were read are in place, the rest of the destination is untouched.
        const int nRead = std::min(std::max(c.nFileSize, 0), MEMORY_IMAGE_SIZE);
        for (int i = 0; i < MEMORY_IMAGE_SIZE; ++i) {
            const BYTE expect = i < nRead ? static_cast<BYTE>(contents[i]) : 0xEE;
            if (image[static_cast<std::size_t>(i)] != expect) {
                ADD_FAILURE() << "byte " << i;
                // One wrong byte is enough; a shifted read would otherwise report thousands of
                // failures.
                break;
            }
        }
    }
}

TEST_F(DataFileTest, ReadDataFileRefusesWhatIsNoFile)
{
    // A named pipe is never opened: opening one waits for a writer that may never come.
    const QString strPipe = m_dir.filePath(QStringLiteral("pipe.Q71"));
    HTestFifo pipe(strPipe);
    ASSERT_TRUE(pipe.Made());
    // An empty path, a folder and a pipe must all end like a missing file: message 32 and an
    // untouched buffer.
    for (const QString& strPath : {QString(), m_dir.path(), strPipe}) {
        SCOPED_TRACE(strPath.toStdString());
        Bytes image(MEMORY_IMAGE_SIZE, 0x11);
        HTestMessages messages;
        EXPECT_FALSE(ReadDataFile(strPath, image.data()));
        EXPECT_EQ(messages.Texts(), QStringList{Message(32, strPath)});
        EXPECT_EQ(image, Bytes(MEMORY_IMAGE_SIZE, 0x11));
    }
    // The lookup of a named file and of a default file only looks, too.
    g_strFilePath = strPipe;
    EXPECT_FALSE(FindDefaultFile(0, 0, DEFAULT_LOOKUP_NAMED_FILE));
    EXPECT_FALSE(pipe.Stop()) << "the pipe was opened";
}

// --------------------------------------------------------------------------- WriteDataFile

TEST_F(DataFileTest, WriteDataFileReplacesTheFileWhole)
{
    const QString strPath = m_dir.filePath(QStringLiteral("radio.Q71"));
    WriteFile(strPath, Pattern(20000, 9));   // a longer file must not keep its tail
    const QByteArray image = Pattern(MEMORY_IMAGE_SIZE, 1);
    // Set beforehand so that the reset by a successful write is visible.
    g_bModified = TRUE;

    HTestMessages messages;
    EXPECT_TRUE(WriteDataFile(strPath, reinterpret_cast<const BYTE*>(image.constData())));
    EXPECT_EQ(messages.Count(), 0);
    EXPECT_EQ(ReadFile(strPath), image);
    EXPECT_FALSE(g_bModified);
    // Nothing besides the file is left in the folder.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("radio.Q71")});
}

TEST_F(DataFileTest, WriteDataFileIntoAMissingFolder)
{
    const QString strPath = m_dir.filePath(QStringLiteral("no such folder/radio.Q71"));
    const QByteArray image = Pattern(MEMORY_IMAGE_SIZE);
    g_bModified = TRUE;

    HTestMessages messages;
    EXPECT_FALSE(WriteDataFile(strPath, reinterpret_cast<const BYTE*>(image.constData())));
    EXPECT_EQ(messages.Texts(), QStringList{Message(35, strPath)});
    // The data is still unsaved after a failed write, so the flag must stay set.
    EXPECT_TRUE(g_bModified);
    EXPECT_FALSE(QFile::exists(strPath));
}

// A write that runs out of room half way (here the file-size limit of the process) must leave
// the previous file as it was.
TEST_F(DataFileTest, FailedWriteLeavesTheOldFileWhole)
{
    const QString strPath = m_dir.filePath(QStringLiteral("radio.Q71"));
    const QByteArray old = Pattern(MEMORY_IMAGE_SIZE, 5);
    WriteFile(strPath, old);
    const QByteArray image = Pattern(MEMORY_IMAGE_SIZE, 6);
    g_bModified = TRUE;

    HTestMessages messages;
    BOOL bWritten = TRUE;
    {
        // The limit lives only in this block, so the checks and file reads after it run without
        // it. 4096 bytes is less than one image, so the write starts but cannot finish.
        const HFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        bWritten = WriteDataFile(strPath, reinterpret_cast<const BYTE*>(image.constData()));
    }

    EXPECT_FALSE(bWritten);
    // Message 33 carries no path, unlike message 35, which is expected when the file cannot be
    // written to at all.
    EXPECT_EQ(messages.Texts(), QStringList{LoadStringById(33)});
    EXPECT_EQ(ReadFile(strPath), old);
    EXPECT_TRUE(g_bModified);
    // A partly written helper file must not stay behind either.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("radio.Q71")});
}

// ------------------------------------------------------------------ permissions of the user

// Runs the checks as an unprivileged user: a root process may write any file, so only another
// user shows what a read-only file does. Returns the failures, one a line.
std::string RunUnprivileged(const std::function<std::string()>& check)
{
    // Without root the process is already subject to file permissions, so the check runs right
    // here.
    if (geteuid() != 0)
        return check();
    int fds[2];
    if (pipe(fds) != 0)
        return "pipe failed";
    // The child works on a copy of the memory. Globals it changes and test failures it records
    // would be lost to the parent, which is why the check returns text that travels through the
    // pipe.
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string failures;
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. The user number must match the one the permission test gives its files to.
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            failures = "could not leave root";
        else
            failures = check();
        const ssize_t n = write(fds[1], failures.data(), failures.size());
        // Leaves without running destructors or exit handlers, so the child does not delete the
        // temporary folder the parent still uses.
        _exit(n == static_cast<ssize_t>(failures.size()) ? 0 : 1);
    }
    // The read loop ends only when every write end is closed, so the parent must drop its own copy
    // or it would wait forever.
    close(fds[1]);
    std::string failures;
    char buffer[256];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        failures.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waits only after the pipe is drained: a child blocked on a full pipe would never exit.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failures += "checking process failed\n";
    return failures;
}

struct PermissionCase {
    const char* pszName;
    mode_t nMode;        // 0: no file
    bool bOwnedByUser;   // the checking user owns the file
    BOOL bWritable;
};

TEST_F(DataFileTest, CheckReadOnlyAsksForTheUsersOwnRight)
{
    // Taken before the fork and captured by the check below, since the child is no longer root
    // when it runs.
    const bool bRoot = geteuid() == 0;
    const PermissionCase cases[] = {
        {"missing", 0, true, TRUE},
        {"writable by all", 0666, true, TRUE},
        {"read-only", 0444, true, FALSE},
        // The owner's write bit is set, but the checking user is not the owner.
        {"someone else's", 0644, false, FALSE},
    };
    // A temporary folder is open to its owner only, so the unprivileged child could not even reach
    // the files in it.
    ASSERT_EQ(chmod(QFile::encodeName(m_dir.path()).constData(), 0777), 0);
    std::vector<QString> paths;
    for (const PermissionCase& c : cases) {
        const QString strPath = m_dir.filePath(QString::fromLatin1(c.pszName) + QStringLiteral(".Q71"));
        // Added before the row can be skipped, so that paths[i] always belongs to cases[i].
        paths.push_back(strPath);
        if (c.nMode == 0 || (!c.bOwnedByUser && !bRoot))
            continue;
        WriteFile(strPath, Pattern(MEMORY_IMAGE_SIZE));
        // Set after writing, because an owner without root could not open a 0444 file for writing.
        // An explicit chmod also makes the mode independent of the umask.
        ASSERT_EQ(chmod(QFile::encodeName(strPath).constData(), c.nMode), 0);
        if (bRoot && c.bOwnedByUser) {
            ASSERT_EQ(chown(QFile::encodeName(strPath).constData(), 65534, 65534), 0);
        }
    }

    const std::string failures = RunUnprivileged([&]() {
        std::string out;
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const PermissionCase& c = cases[i];
            if (!c.bOwnedByUser && !bRoot && c.nMode != 0)
                continue;   // a file of another user cannot be made without root
            // Differs from the path being checked, which proves that message 49 names the current
            // file and not the argument.
            g_strFilePath = QStringLiteral("current file");
            HTestMessages messages;
            const BOOL bResult = CheckReadOnly(paths[i]);
            const QStringList expected = c.bWritable ? QStringList() : QStringList{Message(49, g_strFilePath)};
            if (bResult != c.bWritable)
                out += std::string(c.pszName) + ": wrong result\n";
            if (messages.Texts() != expected)
                out += std::string(c.pszName) + ": wrong messages\n";

            // The writer refuses a file the user may not write and leaves it alone.
            if (c.nMode != 0 && !c.bWritable) {
                // The folder is writable for everyone, so the system would allow replacing the
                // file by a rename. The refusal therefore has to come from the rights on the file
                // itself. Both modes used here, 0444 and 0644, let the user read it for this
                // comparison.
                const QByteArray before = ReadFile(paths[i]);
                HTestMessages writeMessages;
                const QByteArray image = Pattern(MEMORY_IMAGE_SIZE, 2);
                if (WriteDataFile(paths[i], reinterpret_cast<const BYTE*>(image.constData())))
                    out += std::string(c.pszName) + ": written\n";
                if (writeMessages.Texts() != QStringList{Message(35, paths[i])})
                    out += std::string(c.pszName) + ": wrong write messages\n";
                if (ReadFile(paths[i]) != before)
                    out += std::string(c.pszName) + ": file changed\n";
            }
        }
        return out;
    });
    EXPECT_EQ(failures, "");
}

// ----------------------------------------------------------------------- SetCurrentFilePath

class RecordingDocument : public HDocumentPath {
public:
    void SetPathName(const QString& strPath) override { m_pathNames << strPath; }
    void AddToRecentFileList(const QString& strPath) override { m_recent << strPath; }

    // Lists rather than single strings, so a call made twice or not at all shows up.
    QStringList m_pathNames;
    QStringList m_recent;
};

TEST_F(DataFileTest, SetCurrentFilePathNamesTheDocument)
{
    struct Case {
        QString strPath;
        QString strPathName;
        bool bRecent;
    };
    // The placeholder and the empty path both give the document a single space as its name and
    // stay out of the recent list, while the global keeps the path as passed.
    const Case cases[] = {
        {QStringLiteral("/data/radio.Q71"), QStringLiteral("/data/radio.Q71"), true},
        {QStringLiteral("<none>"), QStringLiteral(" "), false},
        {QString(), QStringLiteral(" "), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strPath.toStdString());
        RecordingDocument doc;
        SetCurrentFilePath(c.strPath, &doc);
        EXPECT_EQ(g_strFilePath, c.strPath);
        EXPECT_EQ(doc.m_pathNames, QStringList{c.strPathName});
        EXPECT_EQ(doc.m_recent, c.bRecent ? QStringList{c.strPath} : QStringList());
    }
    // The document is optional: with null only the global path is set.
    SetCurrentFilePath(QStringLiteral("/data/other.Q71"), nullptr);
    EXPECT_EQ(g_strFilePath, QStringLiteral("/data/other.Q71"));
}

// ------------------------------------------------------------------------ default file names

TEST(DefaultFiles, IsDefaultFileNameLooksAtTheFilePartOnly)
{
    struct Case {
        const char* pszPath;
        BOOL bDefault;
    };
    // Case does not matter, but the whole last path component must match. NotDefined is a default
    // name only without an extension, and a folder called defaultV.q71 does not count.
    const Case cases[] = {
        {"/opt/qd71/DEFAULTV.Q71", TRUE},
        {"defaultUD.q71", TRUE},
        {"/x/defaultLb.Q71", TRUE},
        {"/x/NotDefined", TRUE},
        {"/x/notdefined", TRUE},
        {"/x/NotDefined.q71", FALSE},
        {"/x/AUS_CB_DEF.Q71", FALSE},
        {"/x/defaultV.q71.bak", FALSE},
        {"/defaultV.q71/radio.q71", FALSE},
        {"/x/mydefaultV.q71", FALSE},
        {"", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDefaultFileName(QString::fromLatin1(c.pszPath)), c.bDefault) << c.pszPath;
}

struct LookupCase {
    const char* pszName;
    std::vector<const char*> files;    // present in the program folder; "!" prefix: empty file
    int nCode;
    const char* pszFound;              // null: nothing found
};

TEST_F(DataFileTest, FindDefaultFileGoesByTheLookupCode)
{
    // Code 7 accepts any band and prefers VHF. Codes 1, 4 and 5 settle for the VHF file, even when
    // a low band file is present. Codes 2, 3 and 6 accept only their own UHF file.
    const LookupCase cases[] = {
        {"UHF D only by its name", {"defaultV.q71", "defaultUD.q71"}, 3, "defaultUD.q71"},
        {"UHF D missing", {"defaultV.q71", "defaultUA.q71"}, 3, nullptr},
        {"any band, only UHF A", {"defaultUA.q71"}, 7, "defaultUA.q71"},
        {"any band, VHF first", {"defaultUI.q71", "defaultUA.q71", "defaultV.q71"}, 7, "defaultV.q71"},
        {"any band, UHF I last", {"defaultUI.q71"}, 7, "defaultUI.q71"},
        {"any band, empty VHF skipped", {"!defaultV.q71", "defaultUD.q71"}, 7, "defaultUD.q71"},
        {"any band, none", {"AUS_CB_DEF.Q71", "NotDefined"}, 7, nullptr},
        {"band not defined uses VHF", {"defaultV.q71", "NotDefined"}, 1, "defaultV.q71"},
        {"low band A uses VHF", {"defaultV.q71", "defaultLA.q71"}, 4, "defaultV.q71"},
        {"low band B uses VHF", {"defaultV.q71", "defaultLB.q71"}, 5, "defaultV.q71"},
        {"UHF I", {"defaultUI.q71"}, 6, "defaultUI.q71"},
        {"UHF A is not UHF I", {"defaultUI.q71"}, 2, nullptr},
        {"names are exact", {"DEFAULTV.Q71"}, 0, nullptr},
        {"empty file is no file", {"!defaultV.q71"}, 0, nullptr},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // A new folder for each row, so files from an earlier row cannot satisfy a later lookup.
        HTempProgramDir dir;
        for (const char* pszFile : c.files) {
            // The mark is cut off by moving the pointer one character on: "!defaultV.q71" creates
            // defaultV.q71 with no bytes in it.
            const bool bEmpty = pszFile[0] == '!';
            WriteFile(dir.File(QString::fromLatin1(pszFile + (bEmpty ? 1 : 0))),
                      bEmpty ? QByteArray() : Pattern(MEMORY_IMAGE_SIZE));
        }
        g_strFilePath = QStringLiteral("unchanged");
        HTestMessages messages;
        // The band and product type arguments play no part.
        EXPECT_EQ(FindDefaultFile(6, 2, c.nCode), c.pszFound != nullptr ? TRUE : FALSE);
        // A failed lookup must leave the current path alone; a successful one stores the full path
        // of the file it found.
        EXPECT_EQ(g_strFilePath, c.pszFound ? dir.File(QString::fromLatin1(c.pszFound)) : QStringLiteral("unchanged"));
        EXPECT_EQ(messages.Count(), 0);
    }
}

TEST_F(DataFileTest, FindDefaultFileWithANamedFileChecksOnlyThatFile)
{
    HTempProgramDir dir;
    // A default file is present on purpose: if the lookup fell back to it, the rows with a missing
    // or empty named file would wrongly succeed.
    WriteFile(dir.File(QStringLiteral("defaultV.q71")), Pattern(MEMORY_IMAGE_SIZE));
    WriteFile(dir.File(QStringLiteral("mine.Q71")), Pattern(10));
    WriteFile(dir.File(QStringLiteral("empty.Q71")), QByteArray());
    struct Case {
        const char* pszNamed;
        int nCode;
        BOOL bFound;
    };
    // The low digit of the code has no effect here: 0x17 and 0x10 give the same answers. Ten bytes
    // are enough to be found, so the lookup does not check for a full image.
    const Case cases[] = {
        {"mine.Q71", 0x17, TRUE},
        {"mine.Q71", 0x10, TRUE},
        {"missing.Q71", 0x17, FALSE},
        {"missing.Q71", 0x10, FALSE},
        {"empty.Q71", 0x17, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszNamed);
        g_strFilePath = dir.File(QString::fromLatin1(c.pszNamed));
        const QString strBefore = g_strFilePath;
        EXPECT_EQ(FindDefaultFile(0, 0, c.nCode), c.bFound);
        EXPECT_EQ(g_strFilePath, strBefore);
    }
}

TEST_F(DataFileTest, FindByIndexAndTheAusCbFile)
{
    HTempProgramDir dir;
    WriteFile(dir.File(QStringLiteral("NotDefined")), Pattern(5));
    g_strFilePath = QStringLiteral("unchanged");
    EXPECT_FALSE(FindAusCbDefaultFile());
    EXPECT_EQ(g_strFilePath, QStringLiteral("unchanged"));
    // The first index past the end and the one before the start are both refused without touching
    // the path.
    EXPECT_FALSE(FindDefaultFileByIndex(0, DEFAULT_NAME_COUNT));
    EXPECT_FALSE(FindDefaultFileByIndex(0, -1));
    EXPECT_EQ(g_strFilePath, QStringLiteral("unchanged"));

    EXPECT_TRUE(FindDefaultFileByIndex(0, DEFAULT_NAME_NOT_DEFINED));
    EXPECT_EQ(g_strFilePath, dir.File(QStringLiteral("NotDefined")));

    // Created only now, so the same call that failed above has to succeed because of this file.
    WriteFile(dir.File(QStringLiteral("AUS_CB_DEF.Q71")), Pattern(MEMORY_IMAGE_SIZE));
    EXPECT_TRUE(FindAusCbDefaultFile());
    EXPECT_EQ(g_strFilePath, dir.File(QStringLiteral("AUS_CB_DEF.Q71")));
}

} // namespace
