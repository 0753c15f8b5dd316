#include "HDataFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <cstring>
#include <unistd.h>

#include "HBandTables.h"
#include "HCommonFunc.h"
#include "HDefaultImageData.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HImageMap.h"
#include "HRegularFile.h"

const char* const AUS_CB_DEFAULT_FILE_NAME = "AUS_CB_DEF.Q71";

namespace {

enum : UINT {
    IDS_FILE_OPEN_PROBLEM = 32,
    IDS_FILE_WRITE_PROBLEM = 33,
    IDS_FILE_READ_PROBLEM = 34,
    IDS_FILE_CREATE_PROBLEM = 35,
    IDS_FILE_READ_ONLY = 49,
};

const std::array<const char*, DEFAULT_NAME_COUNT> kDefaultNames = {
    "defaultV.q71", "NotDefined", "defaultUA.q71", "defaultUD.q71",
    "defaultLA.q71", "defaultLB.q71", "defaultUI.q71",
};

// Name index per band code 0-7: the low bands and "not defined" use the VHF file.
const std::array<int, HBandTables::BAND_COUNT> kNameIndexOfBand = {
    DEFAULT_NAME_VHF, DEFAULT_NAME_VHF, DEFAULT_NAME_UHF_A, DEFAULT_NAME_UHF_D,
    DEFAULT_NAME_VHF, DEFAULT_NAME_VHF, DEFAULT_NAME_UHF_I, DEFAULT_NAME_VHF,
};

BOOL RememberIfReadable(const QString& strPath)
{
    if (CheckFileReadable(strPath) != 0)
        return FALSE;
    g_strFilePath = strPath;
    return TRUE;
}

// Slot of the built-in image for a band: "none chosen" and the low bands share the VHF slots.
int SlotOfBand(int nBand)
{
    // Only band codes 0-7 have a slot; a stray high nibble value would otherwise select a slot
    // past the table.
    if (nBand == HBandTables::BAND_NONE || nBand >= HBandTables::BAND_COUNT)
        return HDefaultImageData::FIRST_SLOT;
    if (nBand == HBandTables::BAND_UHF_I)
        return 9;
    return nBand + HDefaultImageData::FIRST_SLOT;
}

constexpr int kProductTypeByte = HImageMap::HARDWARE_BITS;
constexpr BYTE kProductTypeDtmfBit = 0x08;

} // namespace

HDocumentPath::~HDocumentPath() = default;

QString GetDefaultFileName(int nNameIndex)
{
    if (nNameIndex < 0 || nNameIndex >= DEFAULT_NAME_COUNT)
        return QString();
    return QString::fromLatin1(kDefaultNames[static_cast<std::size_t>(nNameIndex)]);
}

int GetDefaultNameIndex(int nBand)
{
    if (nBand < 0 || nBand >= HBandTables::BAND_COUNT)
        return DEFAULT_NAME_VHF;
    return kNameIndexOfBand[static_cast<std::size_t>(nBand)];
}

BOOL ReadDataFile(const QString& strPath, BYTE* pImage)
{
    // Only a regular file is opened, and without waiting: a pipe or a device under the name
    // cannot hold the program up.
    QFile file;
    const int fd = HPlatform::OpenRegularFileForReading(strPath);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        MessageBoxFormat1(IDS_FILE_OPEN_PROBLEM, MB_OK, MB_ICONSTOP, strPath);
        return FALSE;
    }
    // A file of another size is still read: a longer one loads its first image's worth.
    if (CheckFile(strPath, MEMORY_IMAGE_SIZE) != 0)
        MessageBoxFormat1(IDS_FILE_READ_PROBLEM, MB_OK, MB_ICONSTOP, strPath);

    qint64 nTotal = 0;
    while (nTotal < MEMORY_IMAGE_SIZE) {
        const qint64 nRead = file.read(reinterpret_cast<char*>(pImage) + nTotal, MEMORY_IMAGE_SIZE - nTotal);
        if (nRead <= 0)
            break;
        nTotal += nRead;
    }
    file.close();
    if (nTotal == MEMORY_IMAGE_SIZE)
        return TRUE;
    MessageBoxFormat1(IDS_FILE_READ_PROBLEM, MB_OK, MB_ICONSTOP, strPath);
    return FALSE;
}

BOOL WriteDataFile(const QString& strPath, const BYTE* pImage)
{
    QSaveFile file(strPath);
    // Where no temporary file can be made beside a writable target (a folder the user may not
    // write into), the file is written in place as before rather than refused.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a write cut short (a full disk, a size limit) is seen here: a buffered
    // file reports its flush as done even when part of it never reached the disk.
    if (strPath.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        MessageBoxFormat1(IDS_FILE_CREATE_PROBLEM, MB_OK, MB_ICONSTOP, strPath);
        return FALSE;
    }
    const char* pData = reinterpret_cast<const char*>(pImage);
    qint64 nWritten = 0;
    while (nWritten < MEMORY_IMAGE_SIZE) {
        const qint64 n = file.write(pData + nWritten, MEMORY_IMAGE_SIZE - nWritten);
        if (n <= 0)
            break;
        nWritten += n;
    }
    if (nWritten != MEMORY_IMAGE_SIZE) {
        file.cancelWriting();   // the temporary file goes with the object; the target stays
        MessageBoxFormat1(IDS_FILE_WRITE_PROBLEM, MB_OK, MB_ICONSTOP, strPath);
        return FALSE;
    }
    if (!file.commit()) {
        MessageBoxFormat1(IDS_FILE_WRITE_PROBLEM, MB_OK, MB_ICONSTOP, strPath);
        return FALSE;
    }
    g_bModified = FALSE;
    return TRUE;
}

BOOL CheckReadOnly(const QString& strPath)
{
    const QFileInfo info(strPath);
    if (!info.exists())
        return TRUE;
    // A file without any write bit was marked read-only by its user; that holds for root too,
    // whom the system would let write it anyway.
    constexpr QFileDevice::Permissions kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.isWritable() && (info.permissions() & kAnyWrite))
        return TRUE;
    MessageBoxFormat1(IDS_FILE_READ_ONLY, MB_OK, MB_ICONSTOP, g_strFilePath);
    return FALSE;
}

void SetCurrentFilePath(const QString& strPath, HDocumentPath* pDocument)
{
    g_strFilePath = strPath;
    if (pDocument == nullptr)
        return;
    if (!strPath.isEmpty() && strPath != g_strUntitled) {
        pDocument->SetPathName(strPath);
        pDocument->AddToRecentFileList(strPath);
    } else {
        pDocument->SetPathName(QStringLiteral(" "));
    }
}

BOOL IsDefaultFileName(const QString& strPath)
{
    const QString strName = QFileInfo(strPath).fileName();
    for (const char* pszName : kDefaultNames) {
        if (strName.compare(QLatin1String(pszName), Qt::CaseInsensitive) == 0)
            return TRUE;
    }
    return FALSE;
}

BOOL FindDefaultFile(int /*nBand*/, int /*nProductType*/, int nCode)
{
    const int nFlags = nCode & DEFAULT_LOOKUP_FLAG_MASK;
    const int nBand = nCode & DEFAULT_LOOKUP_BAND_MASK;
    if (nFlags == DEFAULT_LOOKUP_NAMED_FILE)
        return CheckFileReadable(g_strFilePath) == 0 ? TRUE : FALSE;
    if (nBand == HBandTables::BAND_NONE) {
        for (int nTry = 0; nTry < HBandTables::BAND_NONE; ++nTry) {
            if (FindDefaultFileByIndex(0, GetDefaultNameIndex(nTry)))
                return TRUE;
        }
        return FALSE;
    }
    return FindDefaultFileByIndex(0, GetDefaultNameIndex(nBand));
}

BOOL FindDefaultFileByIndex(int /*nUnused*/, int nNameIndex)
{
    const QString strName = GetDefaultFileName(nNameIndex);
    if (strName.isEmpty())
        return FALSE;
    return RememberIfReadable(GetModuleDirectory() + strName);
}

BOOL FindAusCbDefaultFile()
{
    return RememberIfReadable(GetModuleDirectory() + QLatin1String(AUS_CB_DEFAULT_FILE_NAME));
}

void ReadModelDefaultImage(BOOL bAusCbModel, int nBand, int nProductType, BYTE* pImage)
{
    // The lookup remembers the file it found; the current file stays what it was.
    const QString strCurrent = g_strFilePath;
    const BOOL bFound = bAusCbModel ? FindAusCbDefaultFile() : FindDefaultFile(nBand, nProductType, nBand);
    const BOOL bRead = bFound && ReadDataFile(g_strFilePath, pImage);
    g_strFilePath = strCurrent;
    if (!bRead)
        GetDefaultImage(nBand, nProductType, pImage);
}

void GetDefaultImage(int nBand, int nFlag, BYTE* pImage)
{
    std::memset(pImage, 0, MEMORY_IMAGE_SIZE);
    const BYTE* pSource = HDefaultImageData::SlotImage(SlotOfBand(nBand & DEFAULT_LOOKUP_BAND_MASK));
    if (pSource != nullptr)
        std::memcpy(pImage, pSource, MEMORY_IMAGE_SIZE);
    if ((nFlag & 0xFF) == 1)
        pImage[kProductTypeByte] |= kProductTypeDtmfBit;
}
