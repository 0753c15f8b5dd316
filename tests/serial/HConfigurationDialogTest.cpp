// The Configuration dialog on ports detected from real pseudo-terminals with the descriptions
// a test gives them: the entries and their suffixes, the rate list following the kind of the
// port, what OK stores into the program-wide settings, Cancel, the list detected again on
// drop-down, Enter and F1.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QTest>
#include <memory>
#include <vector>

#include "HComPortList.h"
#include "HConfigurationDialog.h"
#include "HFormTestSupport.h"
#include "HGlobals.h"
#include "HHelpService.h"
#include "HItemCombo.h"
#include "HSerialTestSupport.h"

namespace {

using CD = HConfigurationDialog;

class HListedPorts : public HPortInfoSource {
public:
    explicit HListedPorts(std::vector<HPortInfo>* pPorts) : m_pPorts(pPorts) {}
    BOOL ListPorts(std::vector<HPortInfo>& aPorts) override
    {
        aPorts = *m_pPorts;
        return TRUE;
    }

private:
    std::vector<HPortInfo>* m_pPorts;
};

// Program-wide settings as the dialog finds them, and as they stand afterwards.
struct Settings {
    int nPortType;
    int nComPort;
    int nBaudRate;
    BOOL bSerialWrite;
};

Settings Current() { return {g_nPortType, g_nComPort, g_nBaudRate, g_bSerialWrite}; }

void Apply(const Settings& s)
{
    g_nPortType = s.nPortType;
    g_nComPort = s.nComPort;
    g_nBaudRate = s.nBaudRate;
    g_bSerialWrite = s.bSerialWrite;
}

void ExpectSettings(const Settings& expected)
{
    const Settings s = Current();
    EXPECT_EQ(s.nPortType, expected.nPortType);
    EXPECT_EQ(s.nComPort, expected.nComPort);
    EXPECT_EQ(s.nBaudRate, expected.nBaudRate);
    EXPECT_EQ(s.bSerialWrite, expected.bSerialWrite);
}

class HConfigurationDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = Current();
        m_pSavedList = g_pComPortList;
        g_pComPortList = &m_list;
        // COM3 plain, COM5 UIA-4, COM6 UIA-4/S, COM7 UIA-6, COM8 UIA-6/S; COM9 is listed
        // but its device is gone.
        AddDevice(7, "UIA-6");
        AddDevice(3, "USB Serial Port");
        AddDevice(6, "UIA-4 Special");
        AddDevice(5, "UIA-4");
        AddDevice(8, "UIA-6 SPECIAL");
        ASSERT_TRUE(QFile::link(m_dir.File("gone"), m_dir.File("ports/com9")));
        m_aPorts.push_back({m_dir.File("gone"), QStringLiteral("UIA-4"), QString()});
    }

    void TearDown() override
    {
        g_pComPortList = m_pSavedList;
        Apply(m_saved);
    }

    void AddDevice(int nPort, const char* pszDescription)
    {
        m_aLines.push_back(std::make_unique<HRadioSim>());
        ASSERT_TRUE(m_aLines.back()->IsValid());
        ASSERT_TRUE(m_aLines.back()->LinkAsCom(m_dir.Path(), nPort));
        m_aPorts.push_back({m_aLines.back()->DevicePath(), QString::fromUtf8(pszDescription), QString()});
    }

    static QStringList Entries(HItemCombo* pCombo)
    {
        QStringList list;
        for (int i = 0; i < pCombo->count(); ++i)
            list << QStringLiteral("%1=%2").arg(pCombo->itemText(i)).arg(pCombo->itemData(i).toInt());
        return list;
    }

    // The user picks the entry with this item data.
    static void UserPicks(HItemCombo* pCombo, int nData)
    {
        const int nIndex = pCombo->FindItemData(nData);
        ASSERT_GE(nIndex, 0) << nData;
        pCombo->setCurrentIndex(nIndex);
        emit pCombo->activated(nIndex);
    }

    HTimingScale m_scale{kTestScale};
    HTempProgramDir m_dir;
    std::vector<std::unique_ptr<HRadioSim>> m_aLines;
    std::vector<HPortInfo> m_aPorts;
    HComPortList m_list{std::make_unique<HListedPorts>(&m_aPorts)};
    HComPortList* m_pSavedList = nullptr;
    Settings m_saved{};
};

TEST_F(HConfigurationDialogTest, ListsThePresentPortsWithTheirInterfaces)
{
    Apply({0, 3, 9600, FALSE});
    CD dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(Entries(dlg.GetCombo(CD::IDC_COMBO_PORT)),
              QStringList({"COM3=3", "COM5 (UIA-4)=5", "COM6 (UIA-4/S)=6", "COM7 (UIA-6)=7", "COM8 (UIA-6/S)=8"}));
    EXPECT_EQ(Entries(dlg.GetCombo(CD::IDC_COMBO_BAUD)), QStringList({"9600=9600", "19200=19200", "38400=38400"}));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Configuration"));
}

TEST_F(HConfigurationDialogTest, OpeningSelectsThePortAndARateItsKindAllows)
{
    struct Case {
        Settings in;
        int nPort;             // selected and current
        const char* pszRate;   // shown
        BOOL bRateEnabled;
        BOOL bChecked;
    };
    const Case cases[] = {
        {{0, 3, 19200, FALSE}, 3, "9600", FALSE, FALSE},   // plain port: 9600 only
        {{1, 5, 19200, FALSE}, 5, "19200", TRUE, TRUE},
        {{0, 8, 38400, FALSE}, 8, "38400", TRUE, FALSE},
        {{0, 6, 57600, FALSE}, 6, "9600", TRUE, FALSE},    // a rate the list lacks
        {{1, 9, 38400, FALSE}, 3, "9600", FALSE, TRUE},    // gone: the first port, plain
        {{0, 200, 19200, FALSE}, 3, "9600", FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "COM" << c.in.nComPort << " at " << c.in.nBaudRate);
        Apply(c.in);
        CD dlg;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.GetCurrentPort(), c.nPort);
        EXPECT_EQ(dlg.GetCombo(CD::IDC_COMBO_PORT)->currentData().toInt(), c.nPort);
        EXPECT_EQ(dlg.GetControlText(CD::IDC_COMBO_BAUD), QString::fromLatin1(c.pszRate));
        EXPECT_EQ(dlg.IsControlEnabled(CD::IDC_COMBO_BAUD), c.bRateEnabled);
        EXPECT_EQ(dlg.IsChecked(CD::IDC_CHECK_INTERFACE), c.bChecked);
        EXPECT_TRUE(dlg.IsControlEnabled(CD::IDC_COMBO_PORT));
    }
}

TEST_F(HConfigurationDialogTest, OkStoresThePortItsTypeAndRateAndDropsSerialWriteWithoutAServiceInterface)
{
    struct Case {
        int nPort;
        int nRate;        // the user picks it when the list is enabled
        Settings out;
    };
    const Case cases[] = {
        {3, 38400, {0, 3, 9600, FALSE}},    // the rate list is locked at 9600
        {5, 38400, {1, 5, 38400, FALSE}},
        {6, 19200, {1, 6, 19200, TRUE}},    // UIA-4/S: type 1, serial writing kept
        {7, 19200, {0, 7, 19200, FALSE}},   // UIA-6 is not UIA-4
        {8, 38400, {0, 8, 38400, TRUE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "COM" << c.nPort);
        // The box is checked against what the port gives: it must not count.
        Apply({c.out.nPortType == 1 ? 0 : 1, 3, 9600, TRUE});
        CD dlg;
        const int nResult = RunModal(dlg, [&] {
            HItemCombo* pBaud = dlg.GetCombo(CD::IDC_COMBO_BAUD);
            UserPicks(dlg.GetCombo(CD::IDC_COMBO_PORT), c.nPort);
            if (dlg.IsControlEnabled(CD::IDC_COMBO_BAUD)) {
                EXPECT_EQ(pBaud->currentData().toInt(), 9600);  // kept from the plain port
                UserPicks(pBaud, c.nRate);
            }
            dlg.GetButton(CD::IDC_CHECK_INTERFACE)->click();
            EXPECT_EQ(Current().nPortType, c.out.nPortType == 1 ? 0 : 1);  // the click alone changes nothing
            dlg.GetButton(IDOK)->click();
        });
        EXPECT_EQ(nResult, IDOK);
        ExpectSettings(c.out);
    }
}

TEST_F(HConfigurationDialogTest, CancelAndEnterChangeNoSetting)
{
    Apply({0, 8, 19200, TRUE});
    CD dlg;
    const int nResult = RunModal(dlg, [&] {
        HItemCombo* pPorts = dlg.GetCombo(CD::IDC_COMBO_PORT);
        UserPicks(pPorts, 3);
        pPorts->setFocus();
        QTest::keyClick(dlg.GetButton(CD::IDC_CHECK_INTERFACE), Qt::Key_Return);
        QTest::keyClick(pPorts, Qt::Key_Return);
        pPorts->hidePopup();
        EXPECT_TRUE(dlg.isVisible());
        dlg.GetButton(IDCANCEL)->click();
    });
    EXPECT_EQ(nResult, IDCANCEL);
    ExpectSettings({0, 8, 19200, TRUE});
}

TEST_F(HConfigurationDialogTest, DroppingTheListDownDetectsThePortsAgain)
{
    Apply({0, 6, 38400, FALSE});
    CD dlg;
    ASSERT_TRUE(dlg.Create());
    HItemCombo* pPorts = dlg.GetCombo(CD::IDC_COMBO_PORT);

    // A port plugged in meanwhile appears; the rate the user had stays.
    AddDevice(4, "UIA-6");
    pPorts->showPopup();
    pPorts->hidePopup();
    EXPECT_EQ(pPorts->itemText(1), QStringLiteral("COM4 (UIA-6)"));
    EXPECT_EQ(pPorts->currentData().toInt(), 6);
    EXPECT_EQ(dlg.GetControlText(CD::IDC_COMBO_BAUD), QStringLiteral("38400"));

    // The chosen port unplugged: the first port is taken, and the rate follows its kind.
    m_aPorts.erase(m_aPorts.begin() + 2);  // COM6
    m_aPorts.erase(m_aPorts.begin() + 1);  // COM3
    pPorts->showPopup();
    pPorts->hidePopup();
    EXPECT_EQ(pPorts->FindItemData(6), -1);
    EXPECT_EQ(dlg.GetCurrentPort(), 4);
    EXPECT_EQ(pPorts->currentData().toInt(), 4);
    EXPECT_TRUE(dlg.IsControlEnabled(CD::IDC_COMBO_BAUD));
}

TEST_F(HConfigurationDialogTest, WithoutAnyPortTheListIsDisabledAndOkStoresPortOne)
{
    m_aPorts.clear();
    Apply({1, 12, 38400, TRUE});
    CD dlg;
    const int nResult = RunModal(dlg, [&] {
        EXPECT_EQ(dlg.GetCombo(CD::IDC_COMBO_PORT)->count(), 0);
        EXPECT_FALSE(dlg.IsControlEnabled(CD::IDC_COMBO_PORT));
        EXPECT_FALSE(dlg.IsControlEnabled(CD::IDC_COMBO_BAUD));
        EXPECT_EQ(dlg.GetCurrentPort(), -1);
        dlg.GetButton(IDOK)->click();
    });
    EXPECT_EQ(nResult, IDOK);
    ExpectSettings({0, 1, 9600, FALSE});
}

TEST_F(HConfigurationDialogTest, F1OnThePortListOpensTheDialogsTopic)
{
    std::vector<UINT> topics;
    HPlatform::SetHelpHook([&](const QString&, UINT nId) { topics.push_back(nId); });
    CD dlg;
    ASSERT_TRUE(dlg.Create());
    QTest::keyClick(dlg.GetCombo(CD::IDC_COMBO_PORT), Qt::Key_F1);
    QTest::keyClick(dlg.GetCombo(CD::IDC_COMBO_BAUD), Qt::Key_F1);
    HPlatform::SetHelpHook(nullptr);
    EXPECT_EQ(topics, std::vector<UINT>({131246u, 131246u}));
}

}  // namespace
