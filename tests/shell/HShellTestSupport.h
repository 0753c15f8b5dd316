#pragma once
// What the shell tests share: a program folder of their own with or without default image
// files, image files of any size, scripted file dialogs, the program-wide values reset, a COM
// port of a chosen kind (a pseudo-terminal described as that interface), and dialogs driven
// while they run modally.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <ostream>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <stdlib.h>
#include <unistd.h>
#include <vector>

#include "CMainFrame.h"
#include "CQD71App.h"
#include "CQD71Doc.h"
#include "CQD71View.h"
#include "HCommonFunc.h"
#include "HComPortList.h"
#include "HDataFile.h"
#include "HFileDialogService.h"
#include "HItemCombo.h"
#include "HGlobals.h"
#include "HProfile.h"
#include "HSignallingTypeData.h"
#include "HStringTable.h"
#include "HTempDir.h"
#include "HTestFileDialogs.h"
#include "HTestFifo.h"
#include "HTestMessages.h"
#include "HViewMessages.h"

using HImage = std::vector<BYTE>;

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* pOut) { *pOut << '"' << s.toStdString() << '"'; }

// The system's ports, as a test describes them.
class HTestPortSource : public HPortInfoSource {
public:
    explicit HTestPortSource(std::vector<HPortInfo> aPorts) : m_aPorts(std::move(aPorts)) {}
    BOOL ListPorts(std::vector<HPortInfo>& aPorts) override
    {
        aPorts = m_aPorts;
        return TRUE;
    }

private:
    std::vector<HPortInfo> m_aPorts;
};

// A pseudo-terminal linked as COM nPort in the program folder's "ports" folder, so the port
// list can open it and take the description a test gives.
class HTestPty {
public:
    HTestPty(const QString& strProgramDir, int nPort)
    {
        m_nMaster = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_nMaster < 0 || ::grantpt(m_nMaster) != 0 || ::unlockpt(m_nMaster) != 0)
            return;
        m_strDevice = QString::fromLocal8Bit(::ptsname(m_nMaster));
        QDir().mkpath(strProgramDir + QStringLiteral("ports"));
        QFile::link(m_strDevice, strProgramDir + QStringLiteral("ports/com%1").arg(nPort));
    }
    ~HTestPty()
    {
        if (m_nMaster >= 0)
            ::close(m_nMaster);
    }
    QString Device() const { return m_strDevice; }

private:
    int m_nMaster = -1;
    QString m_strDevice;
};

inline HImage ReadBytes(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return HImage(data.begin(), data.end());
}

inline bool WriteBytes(const QString& strPath, const HImage& bytes)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
           static_cast<qint64>(bytes.size());
}

inline QString ReadText(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The built-in image of a band, as a vector.
inline HImage DefaultImage(int nBand, int nFlag = 0)
{
    HImage image(MEMORY_IMAGE_SIZE);
    GetDefaultImage(nBand, nFlag, image.data());
    return image;
}

// A recognisable image: the built-in VHF image with a marker in the last byte of the PC-only
// tail (an alignment value that no file, channel or settings command touches).
inline HImage MarkedImage(BYTE nMarker)
{
    HImage image = DefaultImage(0);
    image[MEMORY_IMAGE_SIZE - 1] = nMarker;
    return image;
}

// Index of the first byte in which two images differ; -1 when they are the same.
inline int FirstDifference(const HImage& a, const HImage& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return static_cast<int>(i);
    }
    return a.size() == b.size() ? -1 : static_cast<int>(n);
}

inline HImage DocumentImage(CQD71Doc* pDoc)
{
    return HImage(pDoc->GetMemoryImage(), pDoc->GetMemoryImage() + MEMORY_IMAGE_SIZE);
}

// Runs fn on the modal dialog of type T once it is up (polling the event loop).
template <class T>
void WhenModal(std::function<void(T*)> fn)
{
    auto* pTimer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, fn, started] {
        if (auto* pDialog = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            pTimer->stop();
            pTimer->deleteLater();
            fn(pDialog);
        } else if (started->elapsed() > 5000) {
            pTimer->stop();
            pTimer->deleteLater();
            ADD_FAILURE() << "no modal dialog came up";
        }
    });
    pTimer->start(1);
}

// The image's signalling type set, with the view and the frame following it; the image is left
// as every command's commit of the view leaves it, and not marked modified.
inline void SetImageSignallingType(CMainFrame* pFrame, CQD71Doc* pDoc, int nType)
{
    BYTE* pImage = pDoc->GetMemoryImage();
    HSignallingTypeData type;
    type.Load(pImage);
    type.SetData(HSignallingTypeData::SIGNALLING_TYPE, nType);
    type.Save(pImage);
    SendViewMessage(pFrame->GetView(), WM_LOADDATA);
    SendViewMessage(pFrame->GetView(), WM_SAVEDATA);
    g_bModified = FALSE;
}

// The dialog a command ran is of type T.
template <class T>
bool Is(QWidget* p)
{
    return dynamic_cast<T*>(p) != nullptr;
}

// The user picks the entry of nValue from the list, as the open list would.
inline bool UserPicks(HItemCombo* pCombo, int nValue)
{
    const int nIndex = pCombo ? pCombo->FindItemData(nValue) : -1;
    if (nIndex < 0)
        return false;
    pCombo->setCurrentIndex(nIndex);
    emit pCombo->activated(nIndex);
    return true;
}

// Program-wide values as a fresh start has them.
inline void ResetGlobals()
{
    g_strUntitled = QStringLiteral("<none>");
    g_strFilePath = g_strUntitled;
    g_bModified = FALSE;
    g_bSerialWrite = FALSE;
    g_bOverWrite = FALSE;
    g_bAusCbGroupEnable = TRUE;
    g_bPrinting = FALSE;
    g_bPrintActive = FALSE;
    g_nHiddenMode = 0;
    g_nComPort = 1;
    g_nPortType = 0;
    g_nBaudRate = 9600;
    g_nFirmwareVersion = 0;
    g_nMarketType = 0;
    for (int& n : g_aItemVisible)
        n = 1;
    for (int& n : g_aGroupVoteMode)
        n = 0;
}

// A program folder of the test's own, with the settings file and the default files in it.
class HShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        g_strIniPath = m_dir.File(QStringLiteral("QD71Win.ini"));
        HProfile::SetProfileName(g_strIniPath);
    }
    void TearDown() override
    {
        m_pApp.reset();
        ResetGlobals();
    }

    QString Ini() const { return m_dir.File(QStringLiteral("QD71Win.ini")); }
    // An empty program folder again, for the next case of a table.
    void ClearFolder()
    {
        m_pApp.reset();
        const QDir dir(m_dir.Path());
        for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            if (info.isDir() && !info.isSymLink())
                QDir(info.filePath()).removeRecursively();
            else
                QFile::remove(info.filePath());
        }
        ResetGlobals();
        m_messages.Clear();
    }
    QString File(const QString& strName) const { return m_dir.File(strName); }

    // A default file beside the program, made from a built-in image.
    void AddDefaultFile(const QString& strName, const HImage& image) { ASSERT_TRUE(WriteBytes(File(strName), image)); }
    void AddDefaultFiles() { AddDefaultFile(QStringLiteral("defaultV.q71"), DefaultImage(0)); }

    // Starts the application in the test's folder: a unique instance name and no system ports.
    BOOL StartApp(const QStringList& astrArgs = {}, std::vector<HPortInfo> aPorts = {})
    {
        m_pApp = std::make_unique<CQD71App>();
        m_pApp->SetInstanceName(UniqueInstanceName());
        m_pApp->SetPortInfoSource(std::make_unique<HTestPortSource>(std::move(aPorts)));
        return m_pApp->InitInstance(QStringList{QStringLiteral("QD71")} + astrArgs);
    }
    // Closes the main window as the user would and ends the run.
    void EndApp()
    {
        if (CMainFrame* pFrame = m_pApp->GetMainFrame())
            pFrame->close();
        m_pApp->ExitInstance();
    }

    static QString UniqueInstanceName()
    {
        static int s_nCount = 0;
        return QStringLiteral("QD71Test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++s_nCount);
    }

    CMainFrame* Frame() const { return m_pApp->GetMainFrame(); }
    CQD71Doc* Doc() const { return m_pApp->GetDocument(); }

    HTempProgramDir m_dir;
    HTestMessages m_messages;
    HTestFileDialogs m_fileDialogs;
    std::unique_ptr<CQD71App> m_pApp;
};

// The settings file as its lines, blank lines left out: "[Section]" and "key=value".
inline QStringList IniLines(const QString& strPath)
{
    QStringList lines;
    for (const QString& strLine : ReadText(strPath).split(QLatin1Char('\n'))) {
        const QString s = strLine.trimmed();
        if (!s.isEmpty())
            lines << s;
    }
    return lines;
}

// The message-box texts of string-table entries, with one insert where given.
inline QString MessageText(UINT nId, const QString& strInsert = QString())
{
    const QString strText = LoadStringById(nId);
    return strInsert.isNull() ? strText : FormatString1(strText, strInsert);
}
