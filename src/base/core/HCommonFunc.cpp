#include "HCommonFunc.h"

#include <QFileInfo>
#include <cmath>
#include <cerrno>
#include <unistd.h>

#include "HMessageBoxService.h"
#include "HRegularFile.h"
#include "HStringTable.h"

double RoundOff(double x)
{
    // Truncation in double, so a value beyond the int range cannot overflow a cast.
    double i = std::trunc(x);
    // Testing the fraction avoids adding 0.5 to x, which would carry 0.49999999999999994 up to 1.
    const double d = x - i;
    if (d >= 0.5)
        i += 1.0;
    else if (d <= -0.5)
        i -= 1.0;
    return i;
}

int RoundUp(int a, int b)
{
    // Every int is a multiple of 1 and -1; dividing INT_MIN by -1 would trap.
    if (b == 0 || b == 1 || b == -1)
        return a;
    const int c = b * (a / b);
    return (a % b != 0) ? c + b : c;
}

int CheckFileReadable(const QString& strPath)
{
    // A folder, a pipe or a device is no file to read an image from; it is never opened, so the
    // check cannot wait on it.
    const int fd = HPlatform::OpenRegularFileForReading(strPath);
    if (fd < 0)
        return 1;
    unsigned char byte;
    ssize_t nRead;
    do
        nRead = ::read(fd, &byte, 1);
    while (nRead < 0 && errno == EINTR);
    ::close(fd);
    return nRead == 1 ? 0 : 2;
}

int CheckFile(const QString& strPath, int nSize)
{
    if (strPath.isEmpty())
        return 1;
    const QFileInfo info(strPath);
    if (!info.exists() || info.isDir())
        return 1;
    // An empty file already ends here with 3 unless nSize is 0.
    if (info.size() != static_cast<qint64>(nSize))
        return 3;
    return CheckFileReadable(strPath);
}

namespace {

// Copies the text once, left to right. Only one digit is read after a '%', so "%10" becomes the
// first insert followed by "0". A '%' at the end, before a non-digit or before a number above
// nCount is copied as it stands.
QString FormatInserts(const QString& strText, const QString* pInserts, int nCount)
{
    QString out;
    out.reserve(strText.size());
    for (qsizetype i = 0; i < strText.size(); ++i) {
        const QChar c = strText.at(i);
        if (c == QLatin1Char('%') && i + 1 < strText.size()) {
            const int n = strText.at(i + 1).digitValue();
            if (n >= 1 && n <= nCount) {
                out += pInserts[n - 1];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

QString FormatString1(const QString& strText, const QString& str1)
{
    // The single string serves as an array of one.
    return FormatInserts(strText, &str1, 1);
}

QString FormatString2(const QString& strText, const QString& str1, const QString& str2)
{
    const QString inserts[2] = {str1, str2};
    return FormatInserts(strText, inserts, 2);
}

int MessageBoxById(UINT nId, UINT nButtons, UINT nIcon)
{
    return HPlatform::ShowMessageBox(LoadStringById(nId), nButtons | nIcon, nId);
}

int MessageBoxFormat1(UINT nId, UINT nButtons, UINT nIcon, const QString& str1)
{
    return HPlatform::ShowMessageBox(FormatString1(LoadStringById(nId), str1), nButtons | nIcon, 0);
}

int MessageBoxFormat2(UINT nId, UINT nButtons, UINT nIcon, const QString& str1, const QString& str2)
{
    return HPlatform::ShowMessageBox(FormatString2(LoadStringById(nId), str1, str2), nButtons | nIcon, 0);
}
