/*
 * Turns the system's serial devices into a table of COM numbers and interface kinds. ListNow does
 * the work: it asks the source for devices, finds the numbers leading to them, reads a kind from
 * the device's texts and then opens the ports to see which can be used. It runs either in the
 * caller's thread or in a background one, with no lock around the table. Instead, the public
 * methods that touch the table join the background thread first, so a new accessor must do the
 * same.
 */
#include "HComPortList.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include "HComDeviceMap.h"

namespace {

struct HInterfaceWord {
    const char* pszWord;
    int nKind;
};

// Tried in this order: the longer words first, so "UIA-6 SPECIAL" is not taken for "UIA-6".
const HInterfaceWord kInterfaceWords[] = {
    {"UIA-6 SPECIAL", PORT_KIND_UIA6S},
    {"UIA-6", PORT_KIND_UIA6},
    {"Special", PORT_KIND_UIA4S},
    {"UIA-4", PORT_KIND_UIA4},
};

// Fills unused rows, and is what GetEntry refers to for a bad index, so it must outlive the
// callers' references.
const HComPortEntry kEmptyEntry = {0, PORT_KIND_ABSENT, {0}};

// stat follows links, so a link to a terminal device passes, while a missing target, an ordinary
// file or an empty path does not.
bool IsCharDevice(const QString& strPath)
{
    struct stat st;
    return ::stat(strPath.toLocal8Bit().constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

}  // namespace

BOOL HSystemPortInfoSource::ListPorts(std::vector<HPortInfo>& aPorts)
{
    aPorts.clear();
    // Holds normalized paths, so a link to a device the system already reported, or a second link
    // to the same pseudo-terminal, adds no second row.
    std::vector<QString> aKnown;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        aPorts.push_back({info.systemLocation(), info.description(), info.manufacturer()});
        aKnown.push_back(HComDeviceMap::NormalizeDevice(info.systemLocation()));
    }
    for (int nPort : HComDeviceMap::LinkedPortNumbers()) {
        const QString strDevice = HComDeviceMap::DevicePath(nPort);
        if (std::find(aKnown.begin(), aKnown.end(), strDevice) != aKnown.end() || !IsCharDevice(strDevice))
            continue;
        aPorts.push_back({strDevice, QString(), QString()});
        aKnown.push_back(strDevice);
    }
    return TRUE;
}

HComPortList::HComPortList() : HComPortList(std::make_unique<HSystemPortInfoSource>()) {}

HComPortList::HComPortList(std::unique_ptr<HPortInfoSource> pSource) : m_nCount(0), m_pSource(std::move(pSource))
{
    std::fill(std::begin(m_aPorts), std::end(m_aPorts), kEmptyEntry);
}

HComPortList::~HComPortList()
{
    // The background thread works on this object's members, so it has to end before they are
    // destroyed.
    WaitForListing();
}

void HComPortList::EnumPortsInBackground()
{
    // An earlier listing must finish first: replacing the pointer would destroy a QThread that is
    // still running, which Qt treats as fatal.
    WaitForListing();
    m_pListing.reset(QThread::create([this] { ListNow(); }));
    m_pListing->start();
}

// A null m_pListing means there is nothing to wait for, so repeated calls return at once. ListNow
// must not call this, directly or through GetCount or GetPortKind, since in the background it
// would wait for its own thread.
void HComPortList::WaitForListing() const
{
    if (m_pListing) {
        m_pListing->wait();
        m_pListing.reset();
    }
}

// Gives -1 after a failed listing, so callers must not take the result as a size unchecked.
int HComPortList::GetCount() const
{
    WaitForListing();
    return m_nCount;
}

// The first word found decides: "UIA-4 Special" meets "Special" before "UIA-4" and gives kind 3.
// Empty text gives a plain port.
int HComPortList::KindOfDescription(const QString& strText)
{
    for (const HInterfaceWord& word : kInterfaceWords) {
        if (strText.contains(QLatin1String(word.pszWord), Qt::CaseInsensitive))
            return word.nKind;
    }
    return PORT_KIND_PLAIN;
}

int HComPortList::EnumPorts()
{
    WaitForListing();
    return ListNow();
}

int HComPortList::ListNow()
{
    std::fill(std::begin(m_aPorts), std::end(m_aPorts), kEmptyEntry);
    m_nCount = 0;

    std::vector<HPortInfo> aInfo;
    if (m_pSource == nullptr || !m_pSource->ListPorts(aInfo)) {
        m_nCount = -1;
        return m_nCount;
    }

    // Every COM number that leads to a listed device, in the order the devices are listed;
    // only the first MAX_PORTS are kept, then they are sorted by number.
    struct HName {
        int nPort;
        // Points into aInfo, which must not grow or shrink while these names are in use.
        const HPortInfo* pInfo;
    };
    std::vector<HName> aNames;
    const std::vector<int> aLinked = HComDeviceMap::LinkedPortNumbers();
    auto addName = [&aNames](int nPort, const HPortInfo& info) {
        // The first device to claim a number keeps it. This also drops the repeat when link com36
        // points to /dev/ttyUSB3, whose fixed number is 36 too.
        const bool bTaken = std::any_of(aNames.begin(), aNames.end(), [nPort](const HName& n) { return n.nPort == nPort; });
        if (!bTaken && aNames.size() < static_cast<size_t>(MAX_PORTS))
            aNames.push_back({nPort, &info});
    };
    for (const HPortInfo& info : aInfo) {
        const QString strDevice = HComDeviceMap::NormalizeDevice(info.strDevice);
        std::vector<int> aPorts;
        for (int nPort : aLinked) {
            if (HComDeviceMap::DevicePath(nPort) == strDevice)
                aPorts.push_back(nPort);
        }
        const int nStandard = HComDeviceMap::StandardPortNumber(strDevice);
        // The fixed number counts only while it still leads here: if link com36 points to another
        // device, /dev/ttyUSB3 loses COM36.
        if (nStandard != 0 && HComDeviceMap::DevicePath(nStandard) == strDevice)
            aPorts.push_back(nStandard);
        std::sort(aPorts.begin(), aPorts.end());
        for (int nPort : aPorts)
            addName(nPort, info);
    }
    std::stable_sort(aNames.begin(), aNames.end(), [](const HName& a, const HName& b) { return a.nPort < b.nPort; });

    for (const HName& name : aNames) {
        HComPortEntry& entry = m_aPorts[m_nCount++];
        entry.m_nPortNo = name.nPort;
        std::snprintf(entry.m_szName, sizeof entry.m_szName, "COM%d", name.nPort);
        // The description names the interface; a device with a bare description may
        // still name it as its maker. The two are never read as one text.
        entry.m_nKind = KindOfDescription(name.pInfo->strDescription);
        if (entry.m_nKind == PORT_KIND_PLAIN)
            entry.m_nKind = KindOfDescription(name.pInfo->strManufacturer);
    }

    // A port another program holds (or that cannot be opened at all) is absent.
    for (int i = 0; i < m_nCount; ++i) {
        // Such a row stays in the table and in the count; only its kind changes, so GetPortKind
        // answers as for an unlisted port.
        if (!ProbePort(m_aPorts[i].m_nPortNo))
            m_aPorts[i].m_nKind = PORT_KIND_ABSENT;
    }
    return m_nCount;
}

BOOL HComPortList::ProbePort(int nPortNo)
{
    const QString strDevice = HComDeviceMap::DevicePath(nPortNo);
    if (strDevice.isEmpty())
        return FALSE;
    QSerialPort port;
    port.setPortName(strDevice);
    if (!port.open(QIODevice::ReadWrite))
        return FALSE;
    // Leave an interface as we found it: DTR down, nothing queued.
    port.setDataTerminalReady(false);
    // Clearing works only on an open port, so it comes before close.
    port.clear(QSerialPort::AllDirections);
    port.close();
    return TRUE;
}

int HComPortList::GetPortKind(int nPortNo) const
{
    WaitForListing();
    if (nPortNo == 0)
        return PORT_KIND_ABSENT;
    for (int i = 0; i < m_nCount; ++i) {
        if (m_aPorts[i].m_nPortNo == nPortNo)
            return m_aPorts[i].m_nKind;
    }
    return PORT_KIND_ABSENT;
}

// The reference points into the table itself, so the next listing changes what it shows. After a
// failed listing the count is -1 and any index gives the empty row.
const HComPortEntry& HComPortList::GetEntry(int i) const
{
    WaitForListing();
    if (i < 0 || i >= m_nCount)
        return kEmptyEntry;
    return m_aPorts[i];
}
