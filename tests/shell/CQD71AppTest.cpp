// Start-up and the end of the run: the default-file check, the file named on the command line,
// one instance only, and the settings file the run leaves behind.
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "HDamagedIni.h"

#include "HHardwareData.h"
#include "HImageMap.h"
#include "HMainMenu.h"
#include "HProgramPath.h"
#include "HShellTestSupport.h"
#include "HSingleInstance.h"

namespace {

class CQD71AppTest : public HShellTest {};

TEST_F(CQD71AppTest, StartsWithTheImageOfTheCommandLineOrANewOneOnlyWhenADefaultFileExists)
{
    enum Arg { NONE, GOOD, LONG, RANDOM, SHORT, EMPTY, MISSING, FOLDER, PIPE };
    struct Case {
        const char* pszName;
        bool bDefaultFile;
        Arg arg;
        BOOL bStarts;
        std::vector<UINT> aMessages;   // ids of the boxes, in order (32 carries the path)
    };
    const Case cases[] = {
        {"no default file", false, NONE, FALSE, {61459}},
        {"no default file, a good file named", false, GOOD, FALSE, {61459}},
        {"new image", true, NONE, TRUE, {}},
        {"good file", true, GOOD, TRUE, {}},
        // A file that is no image starts the program as without one, after one box.
        {"an image and one byte more", true, LONG, TRUE, {37}},
        {"20000 random bytes", true, RANDOM, TRUE, {37}},
        {"short file", true, SHORT, TRUE, {37}},
        {"empty file", true, EMPTY, TRUE, {37}},
        {"missing file", true, MISSING, TRUE, {32}},
        {"a folder", true, FOLDER, TRUE, {32}},
        {"a named pipe", true, PIPE, TRUE, {37}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ClearFolder();
        if (c.bDefaultFile)
            AddDefaultFiles();
        const QString strFile = File(QStringLiteral("radio.Q71"));
        HImage image = MarkedImage(0x5A);
        image[HImageMap::HARDWARE_BITS] = 0x08;   // product type 1 in the file
        QStringList args;
        if (c.arg != NONE)
            args << strFile;
        if (c.arg == GOOD)
            WriteBytes(strFile, image);
        else if (c.arg == LONG)
            WriteBytes(strFile, [&] {
                HImage longer = image;
                longer.push_back(0xEE);
                return longer;
            }());
        else if (c.arg == SHORT)
            WriteBytes(strFile, HImage(image.begin(), image.begin() + 100));
        else if (c.arg == RANDOM)
            WriteBytes(strFile, [] {
                HImage bytes(20000);
                unsigned n = 12345;
                for (BYTE& b : bytes)
                    b = static_cast<BYTE>((n = n * 1103515245u + 12345u) >> 16);
                return bytes;
            }());
        else if (c.arg == EMPTY)
            WriteBytes(strFile, HImage());
        else if (c.arg == FOLDER)
            QDir().mkpath(strFile);
        std::unique_ptr<HTestFifo> pPipe;
        if (c.arg == PIPE) {
            pPipe = std::make_unique<HTestFifo>(strFile);
            ASSERT_TRUE(pPipe->Made());
        }
        const HImage fileBefore = QFileInfo(strFile).isFile() ? ReadBytes(strFile) : HImage();

        ASSERT_EQ(StartApp(args), c.bStarts);
        if (pPipe) {
            EXPECT_FALSE(pPipe->Stop()) << "the pipe was opened";
        }
        QStringList expected;
        for (UINT nId : c.aMessages)
            expected << (nId == 61459 ? MessageText(nId) : MessageText(nId, strFile));
        EXPECT_EQ(m_messages.Texts(), expected);

        if (!c.bStarts) {
            // Nothing is shown, and the image that never loaded leaves no model behind.
            EXPECT_EQ(Frame(), nullptr);
            m_pApp->ExitInstance();
            EXPECT_FALSE(HProfile::HasPrivateProfileKey(QStringLiteral("End Status"), QStringLiteral("ProductType"), Ini()));
            EXPECT_TRUE(HProfile::HasPrivateProfileKey(QStringLiteral("ITEM"), QStringLiteral("ITEM18"), Ini()));
            continue;
        }
        ASSERT_NE(Frame(), nullptr);
        EXPECT_TRUE(Frame()->isVisible());
        if (c.arg != GOOD) {
            // The default file's image, with the display type of the last run (none: 0).
            HImage expectedImage = DefaultImage(0);
            HHardwareData hardware;
            hardware.Load(expectedImage.data());
            hardware.SetData(HHardwareData::DISPLAY_MOBILE, 0);
            hardware.Save(expectedImage.data());
            EXPECT_EQ(DocumentImage(Doc()), expectedImage);
            EXPECT_EQ(g_strFilePath, QStringLiteral("<none>"));
        } else {
            EXPECT_EQ(DocumentImage(Doc()), image);
            EXPECT_EQ(g_strFilePath, strFile);
            EXPECT_EQ(m_pApp->GetRecentFiles().GetAt(0), strFile);
        }
        EXPECT_TRUE(Frame()->windowTitle().startsWith(g_strFilePath + QStringLiteral(" - QD71Win for KM-610/620 Series")));
        if (c.arg == LONG || c.arg == RANDOM || c.arg == SHORT) {
            // File > Save asks for a name: the file that is no image is never written over.
            m_messages.Clear();
            const int nDialogs = m_fileDialogs.Count();
            Frame()->GetAction(ID_FILE_SAVE)->trigger();
            EXPECT_EQ(m_fileDialogs.Count(), nDialogs + 1);
            EXPECT_EQ(ReadBytes(strFile), fileBefore);
            EXPECT_EQ(m_pApp->GetRecentFiles().GetCount(), 0);
        }
        EndApp();
    }
}

TEST_F(CQD71AppTest, ASecondStartBringsTheFirstWindowToTheFrontAndWritesNothing)
{
    AddDefaultFiles();
    const QString strName = UniqueInstanceName();
    auto pFirst = std::make_unique<CQD71App>();
    CQD71App& first = *pFirst;
    first.SetInstanceName(strName);
    first.SetPortInfoSource(std::make_unique<HTestPortSource>(std::vector<HPortInfo>{}));
    ASSERT_TRUE(first.InitInstance({QStringLiteral("QD71")}));
    first.GetMainFrame()->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.GetMainFrame()->isMinimized(); }));
    const HImage settingsBefore = ReadBytes(Ini());
    ASSERT_FALSE(settingsBefore.empty());
    g_bModified = FALSE;

    {
        CQD71App second;
        second.SetInstanceName(strName);
        EXPECT_FALSE(second.InitInstance({QStringLiteral("QD71"), File(QStringLiteral("other.Q71"))}));
        EXPECT_TRUE(second.IsSecondInstance());
        EXPECT_EQ(second.GetMainFrame(), nullptr);
        second.ExitInstance();
    }
    EXPECT_EQ(ReadBytes(Ini()), settingsBefore);
    EXPECT_EQ(m_messages.Count(), 0);

    EXPECT_TRUE(QTest::qWaitFor([&] { return first.GetSingleInstance()->GetRaiseCount() == 1; }));
    EXPECT_EQ(first.GetSingleInstance()->GetRaiseCount(), 1);
    EXPECT_FALSE(first.GetMainFrame()->isMinimized());

    // Once the first instance has gone, the next start is the one instance again.
    first.GetMainFrame()->close();
    first.ExitInstance();
    pFirst.reset();
    HSingleInstance again(strName);
    EXPECT_TRUE(again.Claim());
}

TEST_F(CQD71AppTest, StartUpRepairsOutOfRangeSettingsAndTheRunWritesEveryKeyInOrder)
{
    AddDefaultFiles();
    WriteBytes(Ini(), [] {
        const QByteArray text =
            "[Initialize]\nPORT_TYPE=2\nCOM_PORT=257\nBAUDRATE=57600\nCX=900\nCY=300\n"
            "[ITEM]\nITEM0=0\nITEM4=1\nITEM6=0\n";
        return HImage(text.begin(), text.end());
    }());
    ASSERT_TRUE(StartApp());

    // Port type and port are repaired and written at once; the baud rate only at the end.
    EXPECT_EQ(g_nPortType, 0);
    EXPECT_EQ(g_nComPort, 1);
    EXPECT_EQ(g_nBaudRate, 9600);
    EXPECT_EQ(HProfile::GetPrivateProfileInt(QStringLiteral("Initialize"), QStringLiteral("COM_PORT"), -1, Ini()), 1);
    EXPECT_EQ(HProfile::GetPrivateProfileInt(QStringLiteral("Initialize"), QStringLiteral("PORT_TYPE"), -1, Ini()), 0);
    EXPECT_EQ(HProfile::GetPrivateProfileInt(QStringLiteral("Initialize"), QStringLiteral("BAUDRATE"), -1, Ini()), 57600);
    // A missing group key shows the group.
    EXPECT_EQ(g_aItemVisible[0], 0);
    EXPECT_EQ(g_aItemVisible[5], 1);
    EXPECT_EQ(g_aItemVisible[6], 0);
    // The window is at least 860 x 400.
    EXPECT_EQ(Frame()->size(), QSize(900, 400));

    g_aItemVisible[3] = 0;
    EndApp();

    QStringList expected = {
        QStringLiteral("[Initialize]"), QStringLiteral("PORT_TYPE=0"), QStringLiteral("COM_PORT=1"),
        QStringLiteral("BAUDRATE=9600"), QStringLiteral("CX=900"), QStringLiteral("CY=400"),
        QStringLiteral("WINDOW_STATUS=0"), QStringLiteral("[ITEM]")};
    // The keys present before keep their places; new ones follow in the order written.
    expected << QStringLiteral("ITEM0=0") << QStringLiteral("ITEM4=1") << QStringLiteral("ITEM6=0");
    // The view's model rules have the last word: no display hides TAG (2), no vote group Auto Vote (7),
    // option unit 0 has neither Encr (11) nor the ANI monitor (18), Ext MIC (17) is never shown.
    for (int i = 1; i < ITEM_GROUP_COUNT; ++i) {
        const bool bHidden = i == 2 || i == 3 || i == 7 || i == 11 || i == 17 || i == 18;
        if (i != 4 && i != 6)
            expected << QStringLiteral("ITEM%1=%2").arg(i).arg(bHidden ? 0 : 1);
    }
    // The new image was the first default file's: VHF, mobile, LED type.
    expected << QStringLiteral("[End Status]") << QStringLiteral("ProductType=0") << QStringLiteral("Freq.Band=0")
             << QStringLiteral("LCDType=0");
    // Then the widths of the 27 grid columns, each ended by a comma.
    expected << QStringLiteral("[Main Screen]");
    QStringList lines = IniLines(Ini());
    ASSERT_FALSE(lines.isEmpty());
    const QString strWidths = lines.takeLast();
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(strWidths.startsWith(QStringLiteral("Grid_Width="))) << strWidths.toStdString();
    EXPECT_EQ(strWidths.count(QLatin1Char(',')), CQD71View::COLUMN_COUNT);
}

TEST_F(CQD71AppTest, AMaximisedRunRemembersTheRestoredSizeAndTheModelOfTheImageOpenAtExit)
{
    AddDefaultFiles();
    const QString strFile = File(QStringLiteral("dtmf.Q71"));
    HImage image = DefaultImage(2);               // UHF A
    image[HImageMap::HARDWARE_BITS] = static_cast<BYTE>((2 << 5) | (1 << 3));   // product type 1
    image[HImageMap::HARDWARE_BITS + 1] |= 0x08;  // display type of a mobile: 1
    WriteBytes(strFile, image);

    ASSERT_TRUE(StartApp({strFile}));
    Frame()->resize(1000, 500);
    Frame()->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frame()->isMaximized(); }));
    EndApp();
    EXPECT_EQ(HProfile::GetPrivateProfileInt(QStringLiteral("Initialize"), QStringLiteral("WINDOW_STATUS"), -1, Ini()), 1);
    EXPECT_EQ(HProfile::GetPrivateProfileString(QStringLiteral("Initialize"), QStringLiteral("CX"), QString(), Ini()), QStringLiteral("1000"));
    EXPECT_EQ(HProfile::GetPrivateProfileString(QStringLiteral("Initialize"), QStringLiteral("CY"), QString(), Ini()), QStringLiteral("500"));
    EXPECT_EQ(HProfile::GetPrivateProfileInt(QStringLiteral("End Status"), QStringLiteral("ProductType"), -1, Ini()), 1);
    EXPECT_EQ(HProfile::GetPrivateProfileInt(QStringLiteral("End Status"), QStringLiteral("Freq.Band"), -1, Ini()), 2);
    EXPECT_EQ(HProfile::GetPrivateProfileInt(QStringLiteral("End Status"), QStringLiteral("LCDType"), -1, Ini()), 1);
    EXPECT_EQ(m_pApp->GetRecentFiles().GetAt(0), strFile);
    EXPECT_EQ(HProfile::GetPrivateProfileString(QStringLiteral("Recent File List"), QStringLiteral("File1"), QString(), Ini()), strFile);

    // The next start comes up maximised, with a new image of that model and the file in the list.
    m_pApp.reset();
    ResetGlobals();
    ASSERT_TRUE(StartApp());
    EXPECT_TRUE(Frame()->isMaximized());
    HHardwareData hardware;
    hardware.Load(Doc()->GetMemoryImage());
    EXPECT_EQ(hardware.GetData(HHardwareData::PRODUCT_TYPE), 1);
    EXPECT_EQ(hardware.GetData(HHardwareData::BAND), 2);           // no UHF A default file: the built-in image
    EXPECT_EQ(hardware.GetData(HHardwareData::DISPLAY_MOBILE), 1);
    EXPECT_EQ(m_pApp->GetRecentFiles().GetAt(0), strFile);
    EndApp();
}

TEST_F(CQD71AppTest, TheCommandLineNamesTheFirstArgumentThatIsNoOption)
{
    struct Case {
        QStringList args;
        const char* pszFile;
    };
    const Case cases[] = {
        {{"QD71"}, ""},
        {{"QD71", "/tmp/a.Q71"}, "/tmp/a.Q71"},
        {{"QD71", "-style", "b.Q71"}, "b.Q71"},
        {{"QD71", "--", "-odd.Q71"}, "-odd.Q71"},
        {{"QD71", "x.Q71", "y.Q71"}, "x.Q71"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQD71App::ParseCommandLine(c.args), QString::fromUtf8(c.pszFile)) << c.args.join(' ').toStdString();
}

// A shop locks the settings file beside the program: the run starts from its values, and what
// the run changes goes to the user's own copy, which later runs read.
TEST_F(CQD71AppTest, ALockedSettingsFileIsWhereTheRunStartsAndTheUsersCopyTakesTheChanges)
{
    AddDefaultFiles();
    const QString strShopFile = File(QStringLiteral("shop.Q71"));
    const QString strOwnFile = File(QStringLiteral("own.Q71"));
    ASSERT_TRUE(WriteBytes(strShopFile, MarkedImage(0x21)));
    ASSERT_TRUE(WriteBytes(strOwnFile, MarkedImage(0x22)));
    const QByteArray shopText = "[Initialize]\nPORT_TYPE=0\nCOM_PORT=5\nBAUDRATE=19200\n[ITEM]\nITEM3=0\n"
                                "[Recent File List]\nFile1=" + QFile::encodeName(strShopFile) + "\n";
    ASSERT_TRUE(WriteBytes(Ini(), HImage(shopText.begin(), shopText.end())));

    // The user's configuration folder, and the user's rights: the superuser may write any file.
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString strLocked = QFileInfo(Ini()).absoluteFilePath();
    HPlatform::SetWritableCheck([strLocked](const QString& strPath) {
        const QFileInfo info(strPath);
        return info.absoluteFilePath() != strLocked && info.isWritable();
    });
    const QString strUserIni = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/QD71Win.ini");
    struct Restore {
        QByteArray configHome;
        QString userIni;
        ~Restore()
        {
            HPlatform::SetWritableCheck({});
            HProfile::SetProfileSource(userIni, QString());
            if (configHome.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", configHome);
        }
    } restore{oldConfigHome, strUserIni};

    ASSERT_TRUE(StartApp());
    EXPECT_EQ(g_strIniPath, strUserIni);
    EXPECT_EQ(g_nComPort, 5);
    EXPECT_EQ(g_nBaudRate, 19200);
    EXPECT_EQ(g_aItemVisible[3], 0);
    ASSERT_EQ(m_pApp->GetRecentFiles().GetCount(), 1);
    EXPECT_EQ(m_pApp->GetRecentFiles().GetAt(0), strShopFile);
    // The user opens a file of their own: the recent list changes.
    ASSERT_TRUE(Doc()->OpenImageFile(strOwnFile));
    EndApp();

    EXPECT_EQ(ReadBytes(Ini()), HImage(shopText.begin(), shopText.end()));
    const QStringList userLines = IniLines(strUserIni);
    for (const QString& strLine : {QStringLiteral("COM_PORT=5"), QStringLiteral("BAUDRATE=19200"), QStringLiteral("ITEM3=0"),
                                   QStringLiteral("File1=") + strOwnFile, QStringLiteral("File2=") + strShopFile})
        EXPECT_TRUE(userLines.contains(strLine)) << strLine.toStdString();

    // The next run reads the user's copy.
    ResetGlobals();
    ASSERT_TRUE(StartApp());
    EXPECT_EQ(g_nComPort, 5);
    ASSERT_EQ(m_pApp->GetRecentFiles().GetCount(), 2);
    EXPECT_EQ(m_pApp->GetRecentFiles().GetAt(0), strOwnFile);
    EndApp();
    EXPECT_EQ(ReadBytes(Ini()), HImage(shopText.begin(), shopText.end()));
}

// Damaged settings files: the program starts with a new default image and no message, keeps
// its window on the screen, and after one run the file settles: later runs leave it as it is.
TEST_F(CQD71AppTest, DamagedSettingsFilesStartCleanlyAndSettleAfterOneRun)
{
    struct Case {
        std::string name;
        QByteArray text;
        bool bDefaultImage;   // the first default file's image, as with no settings at all
    };
    std::vector<Case> cases = {
        {"band -240", "[End Status]\nFreq.Band=-240\n", true},
        {"band -239", "[End Status]\nFreq.Band=-239\n", true},
        {"band -225", "[End Status]\nFreq.Band=-225\n", true},
        {"band -1", "[End Status]\nFreq.Band=-1\n", true},
        {"band -16", "[End Status]\nFreq.Band=-16\n", true},
        {"band INT_MIN", "[End Status]\nFreq.Band=-2147483648\n", true},
        {"band 2147483647", "[End Status]\nFreq.Band=2147483647\n", true},
        {"huge window", "[Initialize]\nCX=2147483647\nCY=2147483647\n", true},
        {"section without ]", "[Initialize\nCOM_PORT=3", true},
    };
    for (unsigned seed = 1; seed <= 16; ++seed)
        cases.push_back({"seed " + std::to_string(seed), DamagedIni(seed), false});

    HImage defaultImage = DefaultImage(0);
    HHardwareData hardware;
    hardware.Load(defaultImage.data());
    hardware.SetData(HHardwareData::DISPLAY_MOBILE, 0);
    hardware.Save(defaultImage.data());
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The debug log of the runs, which the view's layout must not fill.
    static QStringList s_debugLines;
    s_debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtDebugMsg)
            s_debugLines << text;
    });

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFolder();
        AddDefaultFiles();
        ASSERT_TRUE(WriteBytes(Ini(), HImage(c.text.begin(), c.text.end())));
        std::vector<HImage> after;
        for (int run = 0; run < 3; ++run) {
            ResetGlobals();
            ASSERT_TRUE(StartApp());
            EXPECT_EQ(m_messages.Texts(), QStringList());
            EXPECT_EQ(g_strFilePath, QStringLiteral("<none>"));
            if (c.bDefaultImage) {
                EXPECT_EQ(FirstDifference(DocumentImage(Doc()), defaultImage), -1);
            }
            EXPECT_LE(Frame()->width(), screen.width());
            EXPECT_LE(Frame()->height(), screen.height());
            EndApp();
            m_pApp.reset();
            after.push_back(ReadBytes(Ini()));
        }
        // A run writes its few dozen keys; the damaged lines are read, never copied again.
        EXPECT_LE(after[0].size(), static_cast<size_t>(c.text.size()) + 2048);
        EXPECT_EQ(after[1], after[0]);
        EXPECT_EQ(after[2], after[0]);
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(s_debugLines.filter(QStringLiteral("top =")), QStringList());
}

}  // namespace
