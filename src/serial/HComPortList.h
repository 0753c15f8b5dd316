#pragma once
// The COM ports of this machine and what is behind each: a plain serial line for the
// programming cable or one of the USB programming interfaces. The kind comes only from
// the description the device gives of itself, never from a file a user can edit, because
// the service interfaces (kinds 3 and 5) skip the radio's programming password.
#include <QString>
#include <memory>
#include <vector>
#include "HTypes.h"

constexpr int PORT_KIND_ABSENT = 0;
constexpr int PORT_KIND_PLAIN = 1;
constexpr int PORT_KIND_UIA4 = 2;
constexpr int PORT_KIND_UIA4S = 3;
constexpr int PORT_KIND_UIA6 = 4;
constexpr int PORT_KIND_UIA6S = 5;

struct HComPortEntry {
    int m_nPortNo;
    int m_nKind;
    char m_szName[8];  // "COM12"
};

// One serial device as the system knows it.
struct HPortInfo {
    QString strDevice;  // device file
    QString strDescription;
    QString strManufacturer;
};

// Where the list of devices comes from; tests put their own in.
class QThread;

class HPortInfoSource {
public:
    virtual ~HPortInfoSource() = default;
    // The serial devices present; FALSE when the system cannot list them at all.
    virtual BOOL ListPorts(std::vector<HPortInfo>& aPorts) = 0;
};

// The system's own list (QSerialPortInfo), plus the devices the program's "ports" links
// point at that the system does not list (pseudo-terminals), with no description.
class HSystemPortInfoSource : public HPortInfoSource {
public:
    BOOL ListPorts(std::vector<HPortInfo>& aPorts) override;
};

class HComPortList {
public:
    static constexpr int MAX_PORTS = 64;

    HComPortList();
    explicit HComPortList(std::unique_ptr<HPortInfoSource> pSource);
    virtual ~HComPortList();

    // Rebuilds the list; the number of rows, or -1 when the devices cannot be listed.
    int EnumPorts();
    // The same on a thread of its own, so that the system's slow listing runs beside the
    // program's start; every later use of the list waits for it first.
    void EnumPortsInBackground();
    // Returns once such a listing has ended. It opens every port a moment to probe it: a
    // session must not open its port meanwhile.
    void WaitForListing() const;
    // Kind of a port from the last EnumPorts; 0 for port 0 and ports not listed.
    int GetPortKind(int nPortNo) const;

    int GetCount() const;
    // Row i (0 .. GetCount()-1); an empty row outside.
    const HComPortEntry& GetEntry(int i) const;

    // The kind a device's own description gives, words tried in this order:
    // "UIA-6 SPECIAL", "UIA-6", "Special", "UIA-4"; none of them is a plain port.
    static int KindOfDescription(const QString& strText);

private:
    static BOOL ProbePort(int nPortNo);
    int ListNow();

    HComPortEntry m_aPorts[MAX_PORTS];
    int m_nCount;
    std::unique_ptr<HPortInfoSource> m_pSource;
    mutable std::unique_ptr<QThread> m_pListing;
};
