// The document's file commands: the save question, Save and Save As with their failures, File
// Open and the recent-file path, and the image a new document starts from.
#include <QTest>

#include "HChannels.h"
#include "HHardwareData.h"
#include "HImageMap.h"
#include "HQdFlexgrid.h"
#include "HMainMenu.h"
#include "HShellTestSupport.h"

namespace {

// Runs the document's file commands inside a started application and checks what they leave
// behind: the path, the title, the recent-file list, the global flags and the bytes on disk.
// Answers to message boxes and file dialogs are queued before the command that will ask for them,
// in the order the questions come, and a dialog without a queued answer counts as cancelled. The
// fixture puts default files in place and starts the application; the tests then open a file of
// known content and go on from there. Path and flags are globals, so a test that loops over cases
// has to put them back itself.
class CQD71DocTest : public HShellTest {
protected:
    void SetUp() override
    {
        HShellTest::SetUp();
        AddDefaultFiles();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use Doc()
        // and Frame() without checking that the application came up.
        ASSERT_TRUE(StartApp());
    }

    // An image file on disk, open in the document, not modified.
    QString OpenFile(const QString& strName, const HImage& image)
    {
        const QString strPath = File(strName);
        WriteBytes(strPath, image);
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function
        // returning QString can't do. A failed open is therefore reported, but the test goes on.
        EXPECT_TRUE(Doc()->OpenImageFile(strPath));
        // Boxes from the opening are dropped, so that a test's later comparison with Texts() sees
        // just what its own command brought up.
        m_messages.Clear();
        return strPath;
    }

    // Something the user changed: a byte of the image and the flag.
    void Modify(BYTE nMarker)
    {
        // A direct write into the buffer tells nobody about the change, so the flag has to be set
        // by hand beside it. The last byte is used because tests can find it again at the end of a
        // written file.
        Doc()->GetMemoryImage()[MEMORY_IMAGE_SIZE - 1] = nMarker;
        g_bModified = TRUE;
    }
};

// CheckSaveModified answers whether the caller may go on and replace the image. TRUE comes from an
// unchanged image, from "no" and from a completed save; a cancel or a failed write gives FALSE and
// leaves the modified flag set. "Yes" leads to the Save As dialog here even though the document
// already has a path.
TEST_F(CQD71DocTest, TheSaveQuestionDiscardsNothingUnlessTheImageWasWrittenOrTheUserSaidNo)
{
    // MISSING_FOLDER and A_FOLDER both end in message 35 but get there differently: a name in a
    // folder that isn't there is a new file, so the create question comes first, while an existing
    // folder is no new file and goes straight to the failure.
    enum Target { NO_DIALOG, CANCELLED, MISSING_FOLDER, A_FOLDER, GOOD };
    struct Case {
        const char* pszName;
        BOOL bModified;
        int nAnswer;        // to string 146
        Target target;      // what the Save As dialog then answers
        BOOL bResult;
        BOOL bModifiedAfter;
        std::vector<UINT> aMessages;  // CREATE: the question before a new file is created
    };
    // A marker for the table and no string number: the create question's text depends on the
    // target, so the expected text is built further down, once strTarget is known.
    constexpr UINT CREATE = 0;
    const Case cases[] = {
        {"unchanged image", FALSE, 0, NO_DIALOG, TRUE, FALSE, {}},
        {"cancel", TRUE, IDCANCEL, NO_DIALOG, FALSE, TRUE, {146}},
        {"no", TRUE, IDNO, NO_DIALOG, TRUE, FALSE, {146}},
        {"yes, Save As cancelled", TRUE, IDYES, CANCELLED, FALSE, TRUE, {146}},
        {"yes, folder missing", TRUE, IDYES, MISSING_FOLDER, FALSE, TRUE, {146, CREATE, 35}},
        {"yes, a folder chosen", TRUE, IDYES, A_FOLDER, FALSE, TRUE, {146, 35}},
        {"yes, written", TRUE, IDYES, GOOD, TRUE, FALSE, {146, CREATE}},
    };
    const QString strOriginal = OpenFile(QStringLiteral("original.Q71"), MarkedImage(0x11));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_messages.Clear();
        Modify(0x22);
        // Overrides the flag Modify has just set. In the first row the bytes differ from the file
        // while the flag is FALSE, and no question is expected: the flag decides, not a comparison
        // of the image.
        g_bModified = c.bModified;
        if (c.nAnswer != 0)
            m_messages.Answer(c.nAnswer);
        // Queued after the answer to 146, since the create question comes second. For "yes,
        // written" the queue is IDYES for saving, then IDYES for creating.
        if (std::find(c.aMessages.begin(), c.aMessages.end(), CREATE) != c.aMessages.end())
            m_messages.Answer(IDYES);  // create the new file
        QString strTarget;
        if (c.target == MISSING_FOLDER)
            strTarget = File(QStringLiteral("nowhere/new.Q71"));
        else if (c.target == A_FOLDER)
            strTarget = m_dir.Path();
        else if (c.target == GOOD)
            strTarget = File(QStringLiteral("saved.Q71"));
        // The dialog count runs on through all rows and isn't reset with the messages, so each row
        // is measured by the difference. One dialog is expected even where writing fails: the
        // failure doesn't bring the dialog back.
        const int nDialogsBefore = m_fileDialogs.Count();
        if (c.target != NO_DIALOG)
            m_fileDialogs.Answer(strTarget);

        EXPECT_EQ(Doc()->CheckSaveModified(), c.bResult);
        EXPECT_EQ(g_bModified, c.bModifiedAfter);
        EXPECT_EQ(m_fileDialogs.Count() - nDialogsBefore, c.target == NO_DIALOG ? 0 : 1);
        QStringList expected;
        for (UINT nId : c.aMessages)
            expected << (nId == CREATE ? HPlatform::CreatePromptText(strTarget)
                         : nId == 35   ? MessageText(nId, strTarget)
                                       : MessageText(nId));
        EXPECT_EQ(m_messages.Texts(), expected);
        // The document keeps its file unless another one was written.
        const QString strExpectedPath = c.target == GOOD ? strTarget : strOriginal;
        EXPECT_EQ(g_strFilePath, strExpectedPath);
        EXPECT_EQ(Doc()->GetTitle(), strExpectedPath);
        EXPECT_EQ(m_pApp->GetRecentFiles().GetAt(0), strExpectedPath);
        if (c.target == GOOD) {
            EXPECT_EQ(ReadBytes(strTarget), DocumentImage(Doc()));
        }
        // Checked after each row: neither the answers nor a save under another name may write the
        // changed byte into the file that was open, which still ends up as it was made before the
        // loop.
        EXPECT_EQ(ReadBytes(strOriginal), MarkedImage(0x11));
        if (c.target == GOOD) {
            // Back to the original file for the next case.
            g_bModified = FALSE;
            // Makes strOriginal the current path and the first recent entry again, which the
            // checks above expect of a row that writes nothing. A row added after "yes, written"
            // depends on this.
            ASSERT_TRUE(Doc()->OpenImageFile(strOriginal));
        }
    }
}

// The same command is run twice, first with a target that can't be written and then with a good
// one. The first run must leave everything as it was; the second must move all of it together.
TEST_F(CQD71DocTest, SaveAsMovesPathTitleRecentEntryAndFlagsOnlyOnceTheFileIsWritten)
{
    const QString strFirst = OpenFile(QStringLiteral("first.Q71"), MarkedImage(0x31));
    // Both flags start TRUE so that the two outcomes can be told apart: still TRUE after the
    // failed Save As, FALSE after the one that wrote its file.
    g_bSerialWrite = TRUE;
    g_bOverWrite = TRUE;

    m_fileDialogs.Answer(File(QStringLiteral("missing/second.Q71")));
    m_messages.Answer(IDYES);  // create it
    EXPECT_FALSE(Doc()->OnFileSaveAs());
    EXPECT_EQ(g_strFilePath, strFirst);
    EXPECT_EQ(Doc()->GetTitle(), strFirst);
    // The " - " after the path makes the comparison cover the whole name; a title with a longer
    // path that merely begins the same would not pass.
    EXPECT_TRUE(Frame()->windowTitle().startsWith(strFirst + QStringLiteral(" - ")));
    // Still one entry: a target that couldn't be written must not get into the list. After the
    // good save the new path stands at 0 and the first file has moved to 1.
    EXPECT_EQ(m_pApp->GetRecentFiles().GetCount(), 1);
    EXPECT_TRUE(g_bSerialWrite);
    EXPECT_TRUE(g_bOverWrite);

    const QString strSecond = File(QStringLiteral("second.Q71"));
    m_fileDialogs.Answer(strSecond);
    m_messages.Answer(IDYES);
    EXPECT_TRUE(Doc()->OnFileSaveAs());
    EXPECT_EQ(g_strFilePath, strSecond);
    EXPECT_EQ(Doc()->GetTitle(), strSecond);
    EXPECT_TRUE(Frame()->windowTitle().startsWith(strSecond + QStringLiteral(" - ")));
    EXPECT_EQ(m_pApp->GetRecentFiles().GetAt(0), strSecond);
    EXPECT_EQ(m_pApp->GetRecentFiles().GetAt(1), strFirst);
    EXPECT_FALSE(g_bSerialWrite);
    EXPECT_FALSE(g_bOverWrite);
    EXPECT_EQ(ReadBytes(strSecond), MarkedImage(0x31));

    // The Save As dialog was asked as the file type wants.
    ASSERT_EQ(m_fileDialogs.Count(), 2);
    const HPlatform::HFileDialogRequest& request = m_fileDialogs.Requests().back();
    EXPECT_EQ(request.nKind, HPlatform::FILEDIALOG_SAVE);
    EXPECT_EQ(request.strDefaultExt, QStringLiteral("Q71"));
    EXPECT_TRUE(request.nFlags & OFN_OVERWRITEPROMPT);
}

TEST_F(CQD71DocTest, SaveAsAndExportAskTheSameQuestionBeforeCreatingAFile)
{
    OpenFile(QStringLiteral("first.Q71"), MarkedImage(0x35));
    Modify(0x36);
    struct Case {
        const char* pszName;
        UINT nCommand;
        QString strTarget;
    };
    // The order of the rows matters for the checks after the loop. Save As moves the path to
    // new.Q71 and clears the modified flag; the export that follows must change neither, so the
    // path still names new.Q71 and not new.csv.
    const Case cases[] = {
        {"Save As", ID_FILE_SAVE_AS, File(QStringLiteral("new.Q71"))},
        {"Export to CSV", ID_EXPORT_CSV, File(QStringLiteral("new.csv"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // No: the dialog comes back with the name, and Cancel there writes nothing.
        m_messages.Clear();
        const int nDialogs = m_fileDialogs.Count();
        const QString strPathBefore = g_strFilePath;
        const BOOL bModifiedBefore = g_bModified;
        // One answer for two dialogs: the first returns the target, the create question gets "no",
        // and the second dialog finds nothing queued and is cancelled. That is why the count below
        // goes up by two.
        m_fileDialogs.Answer(c.strTarget);
        m_messages.Answer(IDNO);
        Frame()->OnCommand(c.nCommand);
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.Boxes()[0].text, HPlatform::CreatePromptText(c.strTarget));
        EXPECT_EQ(m_messages.Boxes()[0].style, UINT{MB_YESNO | MB_ICONQUESTION});
        ASSERT_EQ(m_fileDialogs.Count(), nDialogs + 2);
        EXPECT_EQ(m_fileDialogs.Requests().back().strInitialName, c.strTarget);
        EXPECT_TRUE(m_fileDialogs.Requests().back().nFlags & OFN_CREATEPROMPT);
        EXPECT_FALSE(QFileInfo::exists(c.strTarget));
        EXPECT_EQ(g_strFilePath, strPathBefore);
        EXPECT_EQ(g_bModified, bModifiedBefore);

        // Yes: the file is written.
        m_messages.Clear();
        m_fileDialogs.Answer(c.strTarget);
        m_messages.Answer(IDYES);
        Frame()->OnCommand(c.nCommand);
        EXPECT_EQ(m_messages.Texts(), QStringList{HPlatform::CreatePromptText(c.strTarget)});
        EXPECT_TRUE(QFileInfo::exists(c.strTarget));

        // A file that is there is replaced without that question.
        m_messages.Clear();
        // No answer for a message box is queued this time, since the file exists from the step
        // before and none is expected.
        m_fileDialogs.Answer(c.strTarget);
        Frame()->OnCommand(c.nCommand);
        EXPECT_EQ(m_messages.Count(), 0);
    }
    EXPECT_EQ(ReadBytes(File(QStringLiteral("new.Q71"))), DocumentImage(Doc()));
    EXPECT_EQ(g_strFilePath, File(QStringLiteral("new.Q71")));
    EXPECT_FALSE(g_bModified);
}

TEST_F(CQD71DocTest, FileDialogsStartInTheFolderLastUsedForTheirKindWhichTheSettingsFileNeverHolds)
{
    for (const char* pszFolder : {"images", "copies", "exports"})
        QDir().mkpath(File(QString::fromLatin1(pszFolder)));
    const QString strImages = QFileInfo(File(QStringLiteral("images"))).absoluteFilePath();
    const QString strCopies = QFileInfo(File(QStringLiteral("copies"))).absoluteFilePath();
    const QString strExports = QFileInfo(File(QStringLiteral("exports"))).absoluteFilePath();
    const QString strOpened = strImages + QStringLiteral("/radio.Q71");
    WriteBytes(strOpened, MarkedImage(0x37));
    // Reads the start folder of the latest request, so it has to be called right after the command
    // whose dialog is meant.
    const auto start = [this] { return m_fileDialogs.Requests().back().strStartFolder; };

    m_fileDialogs.Answer(strOpened);
    m_pApp->OnFileOpen();
    EXPECT_EQ(g_strFilePath, strOpened);
    // Nothing is queued, so the dialog is cancelled, but its request is still recorded. It starts
    // in the folder File Open used last: Open and Save As share one kind.
    Frame()->OnCommand(ID_FILE_SAVE_AS);  // cancelled
    EXPECT_EQ(start(), strImages);
    // The export is a kind of its own.
    m_fileDialogs.Answer(strExports + QStringLiteral("/radio.csv"));
    m_messages.Answer(IDYES);
    Frame()->OnCommand(ID_EXPORT_CSV);
    // The first export has no folder of its own yet and starts with none, although an image folder
    // is already known. The cancelled export after it then starts where this one wrote.
    EXPECT_EQ(start(), QString());
    Frame()->OnCommand(ID_EXPORT_CSV);
    EXPECT_EQ(start(), strExports);
    // The file is the one picked, wherever the dialog started.
    const QString strCopy = strCopies + QStringLiteral("/copy.Q71");
    m_fileDialogs.Answer(strCopy);
    m_messages.Answer(IDYES);
    Frame()->OnCommand(ID_FILE_SAVE_AS);
    // Start folder and result differ here: the dialog began in images, the picked file lies in
    // copies, and the next File Open therefore starts in copies.
    EXPECT_EQ(start(), strImages);
    EXPECT_EQ(g_strFilePath, strCopy);
    EXPECT_EQ(ReadBytes(strCopy), MarkedImage(0x37));
    m_pApp->OnFileOpen();
    EXPECT_EQ(start(), strCopies);
    // The messages haven't been cleared since the start of the test, so this covers all the steps
    // above: two create questions and nothing else.
    EXPECT_EQ(m_messages.Texts(),
              (QStringList{HPlatform::CreatePromptText(strExports + QStringLiteral("/radio.csv")),
                           HPlatform::CreatePromptText(strCopy)}));

    // The folders are the dialogs' own state; the program's settings file never holds them
    // (its recent-file list names the files).
    EndApp();
    const QStringList ini = IniLines(Ini());
    ASSERT_FALSE(ini.isEmpty());
    for (const QString& strLine : ini) {
        // Everything after the first "=", so a value that itself holds "=" stays whole; a line
        // without one, such as a section heading, gives an empty value. The whole value is
        // compared, because a recent-file entry like copies/copy.Q71 contains the folder and is
        // allowed.
        const QString strValue = strLine.section(QLatin1Char('='), 1);
        for (const QString& strFolder : {strImages, strCopies, strExports})
            EXPECT_FALSE(strValue == strFolder || strValue == strFolder + QLatin1Char('/')) << strLine.toStdString();
    }
    const QString strState = ReadText(m_fileDialogs.StateFile());
    // The images folder isn't looked for: the last image file was picked in copies, which took its
    // place for that kind.
    EXPECT_TRUE(strState.contains(strCopies));
    EXPECT_TRUE(strState.contains(strExports));
}

TEST_F(CQD71DocTest, SaveWritesTheNamedFileAnUntitledImageGoesToSaveAsAndDefaultFilesAreAskedFor)
{
    // Untitled: Save is Save As.
    EXPECT_EQ(g_strFilePath, QStringLiteral("<none>"));
    // The Save As dialog has no answer queued and is cancelled, and Save passes that on as FALSE.
    EXPECT_FALSE(Doc()->OnFileSave());
    EXPECT_EQ(m_fileDialogs.Count(), 1);

    // A titled image is written in place, with the view's channels committed first.
    const QString strPath = OpenFile(QStringLiteral("radio.Q71"), MarkedImage(0x41));
    // The edit goes into the view's channels and not into the document's image. Without the commit
    // before writing, the file would still hold the old tag.
    Frame()->GetView()->GetChannels().SetChannelText(0, CH_TAG, QStringLiteral("EDITED"));
    EXPECT_TRUE(Doc()->OnFileSave());
    EXPECT_EQ(m_fileDialogs.Count(), 1);
    HChannels saved;
    const HImage written = ReadBytes(strPath);
    // Load gets a bare pointer and no length, so a short file has to stop the test here before it
    // is read past its end.
    ASSERT_EQ(written.size(), static_cast<size_t>(MEMORY_IMAGE_SIZE));
    saved.Load(written.data());
    EXPECT_EQ(saved.GetChannelText(0, CH_TAG).trimmed(), QStringLiteral("EDITED"));

    // Over a default file only after "yes" to string 36; the name is compared in any case.
    struct Case {
        int nAnswer;
        BOOL bWritten;
    };
    // "No" has to come first: it expects the path to be still radio.Q71, which is no longer so
    // once the "yes" round has saved under the default name.
    for (const Case& c : {Case{IDNO, FALSE}, Case{IDYES, TRUE}}) {
        SCOPED_TRACE(c.nAnswer);
        m_messages.Clear();
        // Differs from the default file's usual spelling in case and lies in a subfolder, so the
        // question must go by the file name alone, not by the folder.
        const QString strDefault = File(QStringLiteral("sub/DEFAULTV.Q71"));
        QDir().mkpath(File(QStringLiteral("sub")));
        // With the file gone, both rounds meet the create question first and then string 36, in
        // the order the two answers are queued.
        QFile::remove(strDefault);
        m_messages.Answer(IDYES);  // create it
        m_messages.Answer(c.nAnswer);
        m_fileDialogs.Answer(strDefault);
        EXPECT_EQ(Doc()->OnFileSaveAs(), c.bWritten);
        EXPECT_EQ(m_messages.Texts(), (QStringList{HPlatform::CreatePromptText(strDefault), MessageText(36)}));
        EXPECT_EQ(m_messages.Boxes().back().style & MB_TYPEMASK, MB_YESNO);
        EXPECT_EQ(QFileInfo::exists(strDefault), c.bWritten == TRUE);
        EXPECT_EQ(g_strFilePath, c.bWritten ? strDefault : strPath);
    }
}

TEST_F(CQD71DocTest, AFileWithoutAWriteBitIsReadOnlyForEveryUserRootIncluded)
{
    // Whoever runs the test, root too: the user marked the file read-only.
    const QString strPath = OpenFile(QStringLiteral("locked.Q71"), MarkedImage(0x42));
    // Root can open a file for writing whatever its mode says, so waiting for the open to fail
    // wouldn't be enough. The save has to look at the permission bits itself, and this test gives
    // the same result for any user.
    ASSERT_TRUE(QFile::setPermissions(strPath, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    Modify(0x43);
    Frame()->GetAction(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(m_messages.Texts(), QStringList{MessageText(49, strPath)});
    EXPECT_EQ(ReadBytes(strPath), MarkedImage(0x42));
    // A refused save must leave the flag set, or the change could later be dropped without the
    // save question.
    EXPECT_TRUE(g_bModified);
    EXPECT_EQ(g_strFilePath, strPath);

    // With its owner's write bit back it is written.
    m_messages.Clear();
    ASSERT_TRUE(QFile::setPermissions(strPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    Frame()->GetAction(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(m_messages.Count(), 0);
    // 0x43 is the byte Modify set before the refused save: the change survived the refusal and
    // reached the file at the second try.
    EXPECT_EQ(ReadBytes(strPath).back(), 0x43);
    EXPECT_FALSE(g_bModified);
}

TEST_F(CQD71DocTest, SaveMakesWideChannelsNarrowWhereTheRuleWantsItAndSaysSo)
{
    const QString strPath = OpenFile(QStringLiteral("wide.Q71"), MarkedImage(0x51));
    HChannels& channels = Frame()->GetView()->GetChannels();
    // The test needs a channel in use, and one that counts as wide after the two settings below;
    // if either doesn't hold, the save would have nothing to make narrow and the test would prove
    // nothing.
    ASSERT_TRUE(channels.ChannelIsEnable(0));
    channels.SetChannelData(0, CH_TX_FREQUENCY, 154100000);
    channels.SetChannelData(0, CH_BANDWIDTH, 1);
    ASSERT_TRUE(channels.IsChannelWide(0));

    EXPECT_TRUE(Doc()->OnFileSave());
    // A notice and not a question: no answer is queued, and the save still returns TRUE.
    EXPECT_EQ(m_messages.Texts(), QStringList{MessageText(8002)});
    HChannels saved;
    const HImage written = ReadBytes(strPath);
    ASSERT_EQ(written.size(), static_cast<size_t>(MEMORY_IMAGE_SIZE));
    // Read back from the written bytes, so the change is shown to be in the file and not just in
    // the view. 1 was wide, 0 is narrow.
    saved.Load(written.data());
    EXPECT_EQ(saved.GetChannelData(0, CH_BANDWIDTH), 0);

    // Nothing wide left: no message the next time.
    m_messages.Clear();
    // A quiet second save shows that the program's own channels were made narrow as well. Had the
    // first save changed the file alone, the wide channel would be found again.
    EXPECT_TRUE(Doc()->OnFileSave());
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(CQD71DocTest, FileOpenRefusesBadFilesBeforeTouchingTheDocumentOrItsFlags)
{
    struct Case {
        const char* pszName;
        int nSize;       // -1: no file
        UINT nMessage;   // 0: opened
    };
    // The good file comes last because it replaces the current one; the refused rows before it
    // compare with the image and path of current.Q71.
    const Case cases[] = {
        {"missing", -1, 32},
        {"empty", 0, 37},
        {"one byte short", MEMORY_IMAGE_SIZE - 1, 37},
        {"one byte long", MEMORY_IMAGE_SIZE + 1, 37},
        {"right size", MEMORY_IMAGE_SIZE, 0},
    };
    const QString strCurrent = OpenFile(QStringLiteral("current.Q71"), MarkedImage(0x61));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_messages.Clear();
        // This and the settings below are put to the opposite of what a successful opening leaves.
        // A refused file must keep them all, so a reset done before the file is checked would show
        // up here.
        g_bSerialWrite = TRUE;
        g_bAusCbGroupEnable = FALSE;
        Frame()->GetView()->SetTagColumnRequest(FALSE);
        Frame()->GetView()->GetGrid().SetColHidden(3, TRUE);  // the user hid TAG
        // The TAG column is number 3 in the grid but entry 2 in this array; both must change
        // together when the column is shown again.
        g_aItemVisible[2] = 0;
        const QString strPath = File(QStringLiteral("candidate.Q71"));
        QFile::remove(strPath);
        HImage image = MarkedImage(0x62);
        // Cuts the image or fills it up with 0x62 to the wanted size. The sizes one byte off on
        // either side show that the length must match exactly. -1 gives an empty image here that
        // isn't written at all.
        image.resize(c.nSize < 0 ? 0 : static_cast<size_t>(c.nSize), 0x62);
        if (c.nSize >= 0)
            WriteBytes(strPath, image);
        m_fileDialogs.Answer(strPath);

        m_pApp->OnFileOpen();
        if (c.nMessage != 0) {
            EXPECT_EQ(m_messages.Texts(), QStringList{MessageText(c.nMessage, strPath)});
            EXPECT_EQ(m_messages.Boxes().front().style & MB_ICONMASK, MB_ICONSTOP);
            EXPECT_EQ(DocumentImage(Doc()), MarkedImage(0x61));
            EXPECT_EQ(g_strFilePath, strCurrent);
            EXPECT_TRUE(g_bSerialWrite);
            EXPECT_FALSE(g_bAusCbGroupEnable);
            EXPECT_FALSE(Frame()->GetView()->GetTagColumnRequest());
            EXPECT_TRUE(Frame()->GetView()->GetGrid().GetColHidden(3));
        } else {
            EXPECT_EQ(m_messages.Count(), 0);
            EXPECT_EQ(DocumentImage(Doc()), image);
            EXPECT_EQ(g_strFilePath, strPath);
            EXPECT_EQ(Doc()->GetTitle(), strPath);
            EXPECT_FALSE(g_bSerialWrite);
            EXPECT_TRUE(g_bAusCbGroupEnable);
            // The view took the request at its next column adjustment: TAG is shown again.
            EXPECT_FALSE(Frame()->GetView()->GetTagColumnRequest());
            EXPECT_FALSE(Frame()->GetView()->GetGrid().GetColHidden(3));
            EXPECT_EQ(g_aItemVisible[2], 1);
        }
    }
    const HPlatform::HFileDialogRequest& request = m_fileDialogs.Requests().back();
    EXPECT_EQ(request.nKind, HPlatform::FILEDIALOG_OPEN);
    // The dialog is asked to accept existing files only, but the program doesn't rely on that: the
    // row without a file gets past the dialog and is refused with message 32.
    EXPECT_TRUE(request.nFlags & OFN_FILEMUSTEXIST);
}

TEST_F(CQD71DocTest, OpeningOverAModifiedImageAsksFirstAndCancelKeepsEverything)
{
    const QString strCurrent = OpenFile(QStringLiteral("current.Q71"), MarkedImage(0x71));
    const QString strOther = File(QStringLiteral("other.Q71"));
    WriteBytes(strOther, MarkedImage(0x72));

    Modify(0x73);
    g_bSerialWrite = TRUE;
    m_messages.Answer(IDCANCEL);
    m_fileDialogs.Answer(strOther);
    m_pApp->OnFileOpen();
    EXPECT_EQ(m_messages.Texts(), QStringList{MessageText(146)});
    // The unsaved byte is still in memory after the cancel, so the other file was not loaded over
    // it.
    EXPECT_EQ(Doc()->GetMemoryImage()[MEMORY_IMAGE_SIZE - 1], 0x73);
    EXPECT_TRUE(g_bModified);
    EXPECT_TRUE(g_bSerialWrite);
    EXPECT_EQ(g_strFilePath, strCurrent);

    // The same through the recent-file list.
    m_messages.Clear();
    m_pApp->GetRecentFiles().Add(strOther);
    m_messages.Answer(IDCANCEL);
    m_pApp->OnOpenRecentFile(0);
    EXPECT_EQ(m_messages.Texts(), QStringList{MessageText(146)});
    EXPECT_EQ(g_strFilePath, strCurrent);
    // Cancelling keeps the entry in the list; the file itself is good and can be chosen again. An
    // entry whose file turns out to be no image is removed instead.
    EXPECT_EQ(m_pApp->GetRecentFiles().GetAt(0), strOther);

    // "No" throws the change away and opens the file.
    m_messages.Clear();
    m_messages.Answer(IDNO);
    m_fileDialogs.Answer(strOther);
    m_pApp->OnFileOpen();
    EXPECT_EQ(DocumentImage(Doc()), MarkedImage(0x72));
    EXPECT_FALSE(g_bModified);
    EXPECT_EQ(g_strFilePath, strOther);
}

// Each bad entry is opened from the list, must give one box and disappear, and must leave the
// unsaved image alone. The Save afterwards shows that the path hasn't quietly moved to the bad
// file.
TEST_F(CQD71DocTest, ARecentFileThatIsNoImageLeavesThePreviousImageAndPathAndLeavesTheList)
{
    const QString strCurrent = OpenFile(QStringLiteral("current.Q71"), MarkedImage(0x81));
    enum Kind { SIZED, GONE, FOLDER, PIPE };
    struct Case {
        const char* pszName;
        Kind kind;
        int nSize;
        UINT nMessage;           // the one box, with the path
    };
    const Case cases[] = {
        {"longer: an image and more", SIZED, MEMORY_IMAGE_SIZE + 1, 37},
        {"much longer", SIZED, 20000, 37},
        {"short", SIZED, 100, 37},
        {"empty", SIZED, 0, 37},
        {"gone", GONE, 0, 32},
        {"a folder", FOLDER, 0, 32},
        {"a named pipe", PIPE, 0, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const QString strBad = File(QStringLiteral("bad.Q71"));
        QFile::remove(strBad);
        // QFile::remove doesn't take a folder away, so both calls are needed: the folder of one
        // row would otherwise stand in the way of the pipe in the next.
        QDir(strBad).removeRecursively();
        std::unique_ptr<HTestFifo> pPipe;
        if (c.kind == SIZED) {
            HImage bytes(static_cast<size_t>(c.nSize), 0x82);
            // A pattern instead of one repeated value, so that any part of it copied into the
            // document or overwritten in the file shows. The cast wraps: byte 36 is 255, byte 37
            // is 262 - 256 = 6.
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<BYTE>(i * 7 + 3);
            WriteBytes(strBad, bytes);
        } else if (c.kind == FOLDER) {
            ASSERT_TRUE(QDir().mkpath(strBad));
        } else if (c.kind == PIPE) {
            pPipe = std::make_unique<HTestFifo>(strBad);
            ASSERT_TRUE(pPipe->Made());
        }
        // Taken for ordinary files alone; reading the pipe here could block the test, and would
        // open it as well.
        const HImage before = c.kind == SIZED ? ReadBytes(strBad) : HImage();
        m_pApp->GetRecentFiles().Add(strBad);
        ASSERT_EQ(m_pApp->GetRecentFiles().GetAt(0), strBad);
        // Changes not saved yet: the file is looked at before the save question, which a file
        // that is no image never brings up.
        g_bModified = TRUE;
        m_messages.Clear();

        // The first entry of the recent-file menu, which is the bad file just added at index 0.
        // Once it is removed, the current file is back at the front.
        Frame()->OnCommand(ID_FILE_MRU_FILE1);
        EXPECT_EQ(m_messages.Texts(), QStringList{MessageText(c.nMessage, strBad)});
        if (pPipe) {
            // Opening a pipe can wait for its other end without limit, so the program has to
            // recognise it by its type and refuse it unopened.
            EXPECT_FALSE(pPipe->Stop()) << "the pipe was opened";
        }
        EXPECT_EQ(DocumentImage(Doc()), MarkedImage(0x81));
        EXPECT_EQ(g_strFilePath, strCurrent);
        EXPECT_EQ(Doc()->GetTitle(), strCurrent);
        EXPECT_TRUE(g_bModified);
        EXPECT_EQ(m_pApp->GetRecentFiles().GetAt(0), strCurrent);

        // Saving goes to the current file; the other one stays as it was.
        g_bModified = FALSE;
        Frame()->GetAction(ID_FILE_SAVE)->trigger();
        // Zero for the whole test: files were opened directly or from the list, and Save knows its
        // path, so a dialog would mean the path was lost.
        EXPECT_EQ(m_fileDialogs.Count(), 0);
        if (c.kind == SIZED) {
            EXPECT_EQ(ReadBytes(strBad), before);
        }
        pPipe.reset();
        QFile::remove(strBad);
    }
}

TEST_F(CQD71DocTest, ANewDocumentStartsFromTheModelOfTheLastRun)
{
    struct Case {
        const char* pszName;
        const char* pszBand;         // "Freq.Band"; null: no key
        const char* pszProductType;  // "ProductType"
        const char* pszDefaultFile;  // the only default file, made from the band's built-in image
        int nFileBand;
        int nFileProductType;
        int nBand;                   // of the new image
        int nProductType;
        bool bFromFile;
    };
    // The rows vary the stored band and product type against a single default file. With no usable
    // band, the first default file found is taken; a band whose file isn't there gets the built-in
    // image. Band 4 with the VHF file gives an image of band 0, so the file's own band stays.
    const Case cases[] = {
        {"no settings: the first default file", nullptr, nullptr, "defaultUA.q71", 2, 0, 2, 0, true},
        {"band 1 is none chosen", "1", "0", "defaultUA.q71", 2, 0, 2, 0, true},
        {"band 9 is none chosen", "9", "0", "defaultUA.q71", 2, 0, 2, 0, true},
        {"band without a file: built in", "3", "0", "defaultV.q71", 0, 0, 3, 0, false},
        {"band 4 looks for the VHF file", "4", "0", "defaultV.q71", 0, 0, 0, 0, true},
        {"product type 5 is a mobile", "0", "5", "defaultV.q71", 0, 1, 0, 0, true},
        {"product type 1 marks the image", "0", "1", "defaultV.q71", 0, 0, 0, 1, true},
        {"a handheld keeps the file's own type", "0", "2", "defaultV.q71", 0, 3, 0, 3, true},
        {"product type 1 on the built-in image", "6", "1", "defaultV.q71", 0, 0, 6, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Takes away the default files from SetUp and from the row before; otherwise one of them
        // could be picked in place of the row's own file.
        ClearFolder();
        HImage file = DefaultImage(c.nFileBand);
        // The product type sits in bits 3 and 4, so the mask 0x18 clears them and the shift fills
        // them: type 1 gives 0x08, type 3 gives 0x18. The other bits keep their values.
        file[HImageMap::HARDWARE_BITS] =
            static_cast<BYTE>((file[HImageMap::HARDWARE_BITS] & ~0x18) | (c.nFileProductType << 3));
        // Marks the image as coming from the file. The built-in image lacks this byte value, which
        // is how bFromFile is checked below.
        file[MEMORY_IMAGE_SIZE - 1] = 0x91;
        AddDefaultFile(QString::fromLatin1(c.pszDefaultFile), file);
        if (c.pszBand)
            HProfile::WritePrivateProfileString(QStringLiteral("End Status"), QStringLiteral("Freq.Band"),
                                                QString::fromLatin1(c.pszBand), Ini());
        if (c.pszProductType)
            HProfile::WritePrivateProfileString(QStringLiteral("End Status"), QStringLiteral("ProductType"),
                                                QString::fromLatin1(c.pszProductType), Ini());
        HProfile::WritePrivateProfileString(QStringLiteral("End Status"), QStringLiteral("LCDType"), QStringLiteral("1"), Ini());

        // A document of the test's own and not the application's, so each row starts afresh and
        // reads the settings just written.
        CQD71Doc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        HHardwareData hardware;
        hardware.Load(doc.GetMemoryImage());
        EXPECT_EQ(hardware.GetData(HHardwareData::BAND), c.nBand);
        EXPECT_EQ(hardware.GetData(HHardwareData::PRODUCT_TYPE), c.nProductType);
        EXPECT_EQ(doc.GetMemoryImage()[MEMORY_IMAGE_SIZE - 1] == 0x91, c.bFromFile);
        // The display type goes into the field of the image's product type.
        EXPECT_EQ(hardware.GetData(c.nProductType > 1 ? HHardwareData::DISPLAY_HANDHELD : HHardwareData::DISPLAY_MOBILE), 1);
        // A new image is untitled, whichever file it came from.
        EXPECT_EQ(g_strFilePath, QStringLiteral("<none>"));
        EXPECT_EQ(doc.GetTitle(), QStringLiteral("<none>"));
    }
}

}  // namespace
