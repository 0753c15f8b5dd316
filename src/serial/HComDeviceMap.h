#pragma once
// Which device file stands behind "COMn". A link named comN in the folder "ports" beside
// the program wins, so any COM number can be pointed at any device (a pseudo-terminal
// included); otherwise COM1-32 are /dev/ttyS0-31, COM33-64 /dev/ttyUSB0-31 and COM65-96
// /dev/ttyACM0-31. Other numbers have no device.
#include <QString>
#include <vector>

namespace HComDeviceMap {

constexpr int MAX_PORT_NUMBER = 256;

// Path of the link for port n in the program's "ports" folder (whether it exists or not).
QString LinkPath(int nPort);

// The device the rule gives for port n, with links resolved; empty when there is none.
QString DevicePath(int nPort);

// The device of the fixed naming alone (no link looked at); empty outside COM1-96.
QString StandardDevicePath(int nPort);

// The COM number the fixed naming gives a device (/dev/ttyUSB3 -> 36); 0 when none.
int StandardPortNumber(const QString& strDevice);

// Port numbers of the links present in the "ports" folder, smallest first.
std::vector<int> LinkedPortNumbers();

// A path in the form DevicePath gives, so two names of one device compare equal.
QString NormalizeDevice(const QString& strDevice);

}  // namespace HComDeviceMap
