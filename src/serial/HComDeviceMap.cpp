/*
 * Translates between port numbers and Linux serial device paths. A symbolic link named com and the
 * number, in the program's ports folder, takes precedence over the built-in table of device
 * families. StandardPortNumber goes the other way by the table alone and ignores the links.
 * Nothing is cached, so a changed link counts from the next call.
 */
#include "HComDeviceMap.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include "HProgramPath.h"

namespace HComDeviceMap {
namespace {

struct HDeviceFamily {
    int nFirstPort;
    int nCount;
    const char* pszPrefix;
};

// The ranges must not overlap, as the first match wins. Port 33 is /dev/ttyUSB0 and port 96 is
// /dev/ttyACM31.
const HDeviceFamily kFamilies[] = {
    {1, 32, "/dev/ttyS"},
    {33, 32, "/dev/ttyUSB"},
    {65, 32, "/dev/ttyACM"},
};

QString PortsFolder() { return HPlatform::ProgramDirectory() + QStringLiteral("ports/"); }

// "com12" -> 12; 0 for anything that is not exactly what LinkPath would name.
int PortNumberOfLinkName(const QString& strName)
{
    if (!strName.startsWith(QLatin1String("com")))
        return 0;
    const QString strDigits = strName.mid(3);
    bool bOk = false;
    const int nPort = strDigits.toInt(&bOk);
    // Turning the number back into text rejects other spellings such as "com07" or "com+7", which
    // LinkPath would not produce.
    if (!bOk || nPort < 1 || nPort > MAX_PORT_NUMBER || QString::number(nPort) != strDigits)
        return 0;
    return nPort;
}

}  // namespace

QString LinkPath(int nPort) { return PortsFolder() + QStringLiteral("com%1").arg(nPort); }

QString NormalizeDevice(const QString& strDevice)
{
    const QFileInfo info(strDevice);
    const QString strCanonical = info.canonicalFilePath();
    // The canonical path is empty when the target does not exist, as with an unplugged adapter;
    // the path is then worked out without it.
    if (!strCanonical.isEmpty())
        return strCanonical;
    if (info.isSymLink())
        return QDir::cleanPath(info.symLinkTarget());
    return QDir::cleanPath(info.absoluteFilePath());
}

QString StandardDevicePath(int nPort)
{
    for (const HDeviceFamily& family : kFamilies) {
        if (nPort >= family.nFirstPort && nPort < family.nFirstPort + family.nCount)
            return QString::fromLatin1(family.pszPrefix) + QString::number(nPort - family.nFirstPort);
    }
    return QString();
}

QString DevicePath(int nPort)
{
    if (nPort < 1 || nPort > MAX_PORT_NUMBER)
        return QString();
    const QString strLink = LinkPath(nPort);
    if (QFileInfo(strLink).isSymLink())
        return NormalizeDevice(strLink);  // a dangling link still names its (absent) device
    return StandardDevicePath(nPort);
}

int StandardPortNumber(const QString& strDevice)
{
    for (const HDeviceFamily& family : kFamilies) {
        const QString strPrefix = QString::fromLatin1(family.pszPrefix);
        if (!strDevice.startsWith(strPrefix))
            continue;
        const QString strDigits = strDevice.mid(strPrefix.size());
        bool bOk = false;
        const int nIndex = strDigits.toInt(&bOk);
        // An index beyond the family's count, such as /dev/ttyS32, has no port number and ends in
        // 0.
        if (bOk && nIndex >= 0 && nIndex < family.nCount && QString::number(nIndex) == strDigits)
            return family.nFirstPort + nIndex;
    }
    return 0;
}

std::vector<int> LinkedPortNumbers()
{
    std::vector<int> aPorts;
    const QDir folder(PortsFolder());
    if (!folder.exists())
        return aPorts;
    // QDir::System is needed to list links whose target is a device file or is missing.
    const QFileInfoList entries = folder.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const int nPort = PortNumberOfLinkName(entry.fileName());
        if (nPort != 0 && entry.isSymLink())
            aPorts.push_back(nPort);
    }
    // The folder lists by name, which puts com10 before com2.
    std::sort(aPorts.begin(), aPorts.end());
    return aPorts;
}

}  // namespace HComDeviceMap
