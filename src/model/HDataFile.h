#pragma once
// Image files (the 12703 bytes of the memory image, byte for byte, nothing else), the current
// file path, the default image files beside the program and the built-in default images.
#include <QString>

#include "HTypes.h"

// What the file functions need of the document that shows the current file: its path name and
// the recent-file list. The shell's document implements it.
class HDocumentPath {
public:
    virtual ~HDocumentPath();
    virtual void SetPathName(const QString& strPath) = 0;
    virtual void AddToRecentFileList(const QString& strPath) = 0;
};

// Name indices of the default files; band codes map onto them (HBandTables).
enum : int {
    DEFAULT_NAME_VHF = 0,
    DEFAULT_NAME_NOT_DEFINED = 1,
    DEFAULT_NAME_UHF_A = 2,
    DEFAULT_NAME_UHF_D = 3,
    DEFAULT_NAME_LOW_A = 4,
    DEFAULT_NAME_LOW_B = 5,
    DEFAULT_NAME_UHF_I = 6,
    DEFAULT_NAME_COUNT = 7,
};
// The lookup codes of FindDefaultFile: the low nibble is a band, 0x10 in the high nibble means
// "the file already named by g_strFilePath".
constexpr int DEFAULT_LOOKUP_BAND_MASK = 0x0F;
constexpr int DEFAULT_LOOKUP_FLAG_MASK = 0xF0;
constexpr int DEFAULT_LOOKUP_NAMED_FILE = 0x10;

extern const char* const AUS_CB_DEFAULT_FILE_NAME;   // "AUS_CB_DEF.Q71"

// Name of a default file by name index 0-6 ("defaultV.q71" ... ); empty outside.
QString GetDefaultFileName(int nNameIndex);
// Name index looked up for a band code (0-7); bands outside map like band 0.
int GetDefaultNameIndex(int nBand);

// TRUE when exactly MEMORY_IMAGE_SIZE bytes were read into pImage. A file that cannot be opened
// shows message 32; a file of another size (or unreadable) shows message 34 and is read anyway,
// up to the image size, and a short read shows 34 again and fails.
BOOL ReadDataFile(const QString& strPath, BYTE* pImage);
// Writes the image to a temporary file in the target's folder and renames it over the target,
// so a failed write leaves the old file as it was. TRUE when written (g_bModified is then
// cleared); message 35 when the file cannot be created, 33 when writing it failed.
BOOL WriteDataFile(const QString& strPath, const BYTE* pImage);
// TRUE when the file does not exist, or the running user may write it and it has a write bit
// at all; otherwise message 49 (with g_strFilePath) and FALSE.
BOOL CheckReadOnly(const QString& strPath);
// g_strFilePath := path; the document's path name becomes the path, added to the recent files,
// or a single blank for an empty or untitled path. pDocument may be null.
void SetCurrentFilePath(const QString& strPath, HDocumentPath* pDocument);
// The file part of the path (name and extension) is one of the default-file names, ignoring
// case. The AUS CB file is not one of them.
BOOL IsDefaultFileName(const QString& strPath);
// By the lookup code only (band and product type are not looked at): the named file, the first
// default file of any band (band 7), or the default file of the band. A readable file found is
// remembered in g_strFilePath.
BOOL FindDefaultFile(int nBand, int nProductType, int nCode);
BOOL FindDefaultFileByIndex(int nUnused, int nNameIndex);
BOOL FindAusCbDefaultFile();

// The default image of a model into pImage: the AUS CB file or the band's default file beside
// the program when one can be read, else the built-in image of the band (product type as the
// flag). g_strFilePath is kept.
void ReadModelDefaultImage(BOOL bAusCbModel, int nBand, int nProductType, BYTE* pImage);

// The built-in default image of the band into pImage (all MEMORY_IMAGE_SIZE bytes); with the low
// byte of nFlag 1 the product type becomes 1 (bit 3 of byte 33).
void GetDefaultImage(int nBand, int nFlag, BYTE* pImage);
