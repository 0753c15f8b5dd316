/*
 * Runs the port list against pseudo-terminals linked as COM numbers in a temporary program
 * directory, while a fake source supplies the system's listing. AddDevice sets up both halves, the
 * linked device and its listed row, and must come before the enumeration that should see them. A
 * test then builds a list, enumerates, and reads kinds and rows back. Enumeration also probes the
 * devices, so a kind depends on the description and on whether the port can be opened at that
 * moment.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include "HComAlignment.h"
#include "HComPortList.h"
#include "HGlobals.h"
#include "HSerialTestSupport.h"

namespace {

// Descriptions as a test wants the system to report them.
class HFakePortSource : public HPortInfoSource {
public:
    // Keeps pointers to the fixture's vector and flag rather than copies, so a test can change the
    // next listing after the list has been built. Both must outlive the list.
    HFakePortSource(std::vector<HPortInfo>* pPorts, bool* pAvailable) : m_pPorts(pPorts), m_pAvailable(pAvailable) {}
    BOOL ListPorts(std::vector<HPortInfo>& aPorts) override
    {
        // The rows are handed over even when the result is FALSE, so a failed listing is
        // recognised by the return value and not by an empty vector.
        aPorts = *m_pPorts;
        return *m_pAvailable ? TRUE : FALSE;
    }

private:
    std::vector<HPortInfo>* m_pPorts;
    bool* m_pAvailable;
};

class HComPortListTest : public ::testing::Test {
protected:
    HComPortList MakeList() { return HComPortList(std::make_unique<HFakePortSource>(&m_aPorts, &m_bAvailable)); }

    // A real pseudo-terminal linked as COM nPort and described as given.
    void AddDevice(int nPort, const char* pszDescription, const char* pszManufacturer = "")
    {
        // The simulator stays in m_aLines so that its device lives until the test ends. A failed
        // ASSERT below leaves only this helper, not the calling test, and the port is then not
        // listed.
        m_aLines.push_back(std::make_unique<HRadioSim>());
        ASSERT_TRUE(m_aLines.back()->IsValid());
        ASSERT_TRUE(m_aLines.back()->LinkAsCom(m_dir.Path(), nPort));
        m_aPorts.push_back({m_aLines.back()->DevicePath(), QString::fromUtf8(pszDescription),
                            QString::fromUtf8(pszManufacturer)});
    }

    HTimingScale m_scale{kTestScale};
    // Declared before m_aLines and so destroyed after it: the directory holding the links outlasts
    // the simulators they point to.
    HTempProgramDir m_dir;
    std::vector<std::unique_ptr<HRadioSim>> m_aLines;
    std::vector<HPortInfo> m_aPorts;
    bool m_bAvailable = true;
};

TEST_F(HComPortListTest, KindsComeFromTheDevicesOwnDescription)
{
    struct Case {
        const char* pszDescription;
        const char* pszManufacturer;
        int nKind;
    };
    // Matching ignores case, and "/S" does not count as special. The manufacturer can supply the
    // model, as in "USB Serial" / "UIA-6", but "Special" there leaves the port an ordinary UIA-6.
    // An empty description on a port that opens is plain, not absent.
    const Case cases[] = {
        {"USB Serial Port", "FTDI", PORT_KIND_PLAIN},
        {"", "", PORT_KIND_PLAIN},
        {"UIA-4", "", PORT_KIND_UIA4},
        {"UIA-4/S", "", PORT_KIND_UIA4},
        {"UIA-4 Special", "", PORT_KIND_UIA4S},
        {"uia-4 special", "", PORT_KIND_UIA4S},
        {"UIA-6", "", PORT_KIND_UIA6},
        {"UIA-6 SPECIAL", "", PORT_KIND_UIA6S},
        {"UIA-6 Special", "", PORT_KIND_UIA6S},
        {"USB Serial", "UIA-6", PORT_KIND_UIA6},
        {"UIA-6", "Special", PORT_KIND_UIA6},
    };
    // The eleven cases occupy COM10 to COM20, so case i is looked up as port 10 + i.
    const int nFirst = 10;
    for (size_t i = 0; i < std::size(cases); ++i)
        AddDevice(nFirst + static_cast<int>(i), cases[i].pszDescription, cases[i].pszManufacturer);

    HComPortList list = MakeList();
    ASSERT_EQ(list.EnumPorts(), static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << cases[i].pszDescription << " / " << cases[i].pszManufacturer);
        EXPECT_EQ(list.GetPortKind(nFirst + static_cast<int>(i)), cases[i].nKind);
    }
}

TEST_F(HComPortListTest, RowsAreSortedByNumberAndNamedAfterIt)
{
    // Added out of order, with a two-digit number: sorted as text, COM10 would come before COM3.
    AddDevice(10, "UIA-4");
    AddDevice(3, "");
    AddDevice(1, "UIA-6");

    HComPortList list = MakeList();
    ASSERT_EQ(list.EnumPorts(), 3);
    const int aExpected[] = {1, 3, 10};
    const char* aNames[] = {"COM1", "COM3", "COM10"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.GetEntry(i).m_nPortNo, aExpected[i]);
        EXPECT_STREQ(list.GetEntry(i).m_szName, aNames[i]);
    }
    EXPECT_EQ(list.GetPortKind(10), PORT_KIND_UIA4);
    // Numbers without a row, zero included, read as absent rather than plain.
    EXPECT_EQ(list.GetPortKind(0), PORT_KIND_ABSENT);
    EXPECT_EQ(list.GetPortKind(2), PORT_KIND_ABSENT);
}

TEST_F(HComPortListTest, APortThatCannotBeOpenedIsAbsent)
{
    AddDevice(4, "UIA-6 SPECIAL");
    AddDevice(5, "USB Serial Port");
    // Listed by the system, but its device is gone.
    ASSERT_TRUE(QFile::link(m_dir.File("gone"), m_dir.File("ports/com6")));
    m_aPorts.push_back({m_dir.File("gone"), QStringLiteral("UIA-4 Special"), QString()});

    HSerialPort holder;  // another program has COM4
    holder.SetPortNumber(4);
    ASSERT_EQ(holder.Open(), HSerialPort::SERIAL_OK);

    HComPortList list = MakeList();
    // A port that fails its probe keeps its row: all three are counted, and COM4 and COM6 differ
    // from COM5 only in their kind.
    ASSERT_EQ(list.EnumPorts(), 3);
    EXPECT_EQ(list.GetPortKind(4), PORT_KIND_ABSENT);
    EXPECT_EQ(list.GetPortKind(5), PORT_KIND_PLAIN);
    EXPECT_EQ(list.GetPortKind(6), PORT_KIND_ABSENT);
    EXPECT_TRUE(holder.IsOpen());  // the probe did not disturb the holder

    holder.Close();
    // Enumerating again probes again, so COM4, now released, goes from absent to the kind its
    // description gives.
    list.EnumPorts();
    EXPECT_EQ(list.GetPortKind(4), PORT_KIND_UIA6S);
}

// The system's listing is slow; it lists nothing until it is let go.
class HSlowPortSource : public HPortInfoSource {
public:
    // Takes its own copy of the rows, since the listing runs in the background. The flag is atomic
    // because the test sets it while the listing polls it.
    HSlowPortSource(std::vector<HPortInfo> aPorts, const std::atomic<bool>* pGo) : m_aPorts(std::move(aPorts)), m_pGo(pGo) {}
    BOOL ListPorts(std::vector<HPortInfo>& aPorts) override
    {
        while (!*m_pGo)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Keeps the listing unfinished for a while after its release, so that the session's open
        // begins while it is still under way.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        aPorts = m_aPorts;
        return TRUE;
    }

private:
    std::vector<HPortInfo> m_aPorts;
    const std::atomic<bool>* m_pGo;
};

TEST_F(HComPortListTest, ASessionStartedDuringTheStartUpListingOpensItsPortAfterTheProbe)
{
    // Either would find the port taken by the other: the session its open, the listing its probe.
    AddDevice(7, "USB Serial Port");
    // Declared before the list, so it is still there for as long as the list and its source exist.
    std::atomic<bool> bGo{false};
    HComPortList list(std::make_unique<HSlowPortSource>(m_aPorts, &bGo));
    HComPortList* pSaved = g_pComPortList;
    g_pComPortList = &list;
    list.EnumPortsInBackground();

    HSerialPort port;
    HComAlignment session(&port, nullptr);
    HComRequest request;
    request.m_nPortNo = 7;
    // Released before the open, because an open that waits for the listing could otherwise never
    // return.
    bGo = true;
    // These are EXPECTs because an ASSERT would leave the test before g_pComPortList is restored,
    // and the global would then point to a destroyed list.
    EXPECT_TRUE(session.OpenPort(&request));
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(list.GetPortKind(7), PORT_KIND_PLAIN);
    g_pComPortList = pSaved;
}

TEST_F(HComPortListTest, OnlyTheFirstSixtyFourListedPortsAreKept)
{
    // 70 ports listed from COM70 down to COM1: the first 64 of the listing are COM70-COM7.
    ASSERT_TRUE(QDir().mkpath(m_dir.File("ports")));
    // The links lead to files that do not exist, so seventy ports need no seventy devices. Only
    // numbers and order are checked here.
    for (int nPort = 70; nPort >= 1; --nPort) {
        const QString strTarget = m_dir.File(QStringLiteral("absent%1").arg(nPort));
        ASSERT_TRUE(QFile::link(strTarget, m_dir.File(QStringLiteral("ports/com%1").arg(nPort))));
        m_aPorts.push_back({strTarget, QStringLiteral("USB Serial Port"), QString()});
    }
    HComPortList list = MakeList();
    ASSERT_EQ(list.EnumPorts(), HComPortList::MAX_PORTS);
    // The cut is made in listing order and the sort comes after it. Sorting first would have kept
    // COM1 to COM64 and put COM1 in this row.
    EXPECT_EQ(list.GetEntry(0).m_nPortNo, 7);
    EXPECT_EQ(list.GetEntry(63).m_nPortNo, 70);
    // An index past the last row gives an entry with port number 0.
    EXPECT_EQ(list.GetEntry(64).m_nPortNo, 0);
}

TEST_F(HComPortListTest, AStandardDeviceNameGivesItsNumberUnlessALinkTookIt)
{
    // Devices by their fixed names that are not present here, so the probe opens nothing.
    const QString strFree = QStringLiteral("/dev/ttyACM30");
    const QString strTaken = QStringLiteral("/dev/ttyACM31");
    if (QFileInfo::exists(strFree) || QFileInfo::exists(strTaken))
        GTEST_SKIP() << "this machine has the devices the test names";
    AddDevice(96, "UIA-4");  // COM96 is pointed elsewhere
    // By their names alone these two would be COM95 and COM96. The link made above already holds
    // COM96, so the second gets no row, and three listed ports give two.
    m_aPorts.push_back({strFree, QString(), QString()});
    m_aPorts.push_back({strTaken, QString(), QString()});

    HComPortList list = MakeList();
    ASSERT_EQ(list.EnumPorts(), 2);
    EXPECT_EQ(list.GetEntry(0).m_nPortNo, 95);
    EXPECT_EQ(list.GetEntry(1).m_nPortNo, 96);
    // The kind shows which device won the number: the unlinked one has an empty description and
    // could not be a UIA-4.
    EXPECT_EQ(list.GetPortKind(96), PORT_KIND_UIA4);
}

TEST_F(HComPortListTest, AListThatCannotBeHadIsEmpty)
{
    AddDevice(3, "UIA-4");
    HComPortList list = MakeList();
    ASSERT_EQ(list.EnumPorts(), 1);
    m_bAvailable = false;
    // The source still hands over COM3 here, and the list held it a moment ago. A failed listing
    // drops both, and -1 tells it apart from a listing with no ports.
    EXPECT_EQ(list.EnumPorts(), -1);
    EXPECT_EQ(list.GetCount(), -1);
    EXPECT_EQ(list.GetPortKind(3), PORT_KIND_ABSENT);
}

}  // namespace
