/*
 * Writes the diagnostic log: a message passes a level test, becomes one line of text and is
 * appended to the file of its channel. Opening the log reads INI_LOG.ini into a shared state with
 * a level and a file name per channel; before that the levels are 0 and messages are dropped. The
 * level test comes before the formatting, so a dropped message costs little. A separate helper
 * turns frame bytes into hex text with the password bytes masked.
 */
#include "HLogPrint.h"

#include <QDateTime>
#include <QFile>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "HProfile.h"
#include "HProgramPath.h"
#include "HStringTable.h"
#include "HVersionInfo.h"

namespace {

// The position is the level minus 1; a further tag also needs a wider range in Tag.
const char* const kTags[] = {"[ER]", "[WR]", "[D1]", "[D2]", "[D3]", "[D4]"};

// Levels are read without the lock (a closed log never takes it); the file names only
// change inside Open, under the lock.
struct LogState {
    std::atomic<int> aLevel[HLogPrint::CHANNEL_COUNT] = {};
    QString aFile[HLogPrint::CHANNEL_COUNT];
    std::mutex lock;
};

// Built on first use, so code that logs during static initialisation finds a complete state.
LogState& State()
{
    static LogState state;
    return state;
}

// Null for a level outside 1 to 6, which Wanted uses as its range check before Write appends the
// tag.
const char* Tag(int nLevel)
{
    return (nLevel >= 1 && nLevel <= 6) ? kTags[nLevel - 1] : nullptr;
}

// TRUE when a message of nLevel on nChannel would be written.
bool Wanted(int nLevel, int nChannel)
{
    if (nChannel < 0 || nChannel >= HLogPrint::CHANNEL_COUNT || !Tag(nLevel))
        return false;
    const int nChannelLevel = State().aLevel[nChannel].load(std::memory_order_relaxed);
    // A channel at level 3 writes levels 1, 2 and 3 and drops 4 to 6; a level of 0 or below turns
    // it off.
    return nChannelLevel > 0 && nLevel <= nChannelLevel;
}

// A log name must stay inside the log folder.
bool IsPlainFileName(const QString& strName)
{
    return !strName.isEmpty() && !strName.contains(QLatin1Char('/')) && !strName.contains(QLatin1Char('\\'))
           && strName != QLatin1String(".") && strName != QLatin1String("..");
}

const QString kSection = QStringLiteral("LOG_INFO");
constexpr int kMaxName = 511;

}  // namespace

BOOL HLogPrint::Open()
{
    LogState& s = State();
    {
        // The guard ends with the inner block, before the banner: Print leads to Write, which
        // locks the same mutex, and std::mutex must not be locked twice by one thread.
        std::lock_guard<std::mutex> guard(s.lock);
        for (int n = 0; n < CHANNEL_COUNT; ++n) {
            // All channels are off before the settings are read, so the early return below leaves
            // the log closed.
            s.aLevel[n].store(0, std::memory_order_relaxed);
            s.aFile[n].clear();
        }

        const QString strIni = HPlatform::ProgramDirectory() + QStringLiteral("INI_LOG.ini");
        const QString strDefName =
            HProfile::GetPrivateProfileString(kSection, QStringLiteral("DEF_LOG_NAME"), QString(), strIni).left(kMaxName);
        if (!IsPlainFileName(strDefName))
            return FALSE;
        const QString strDefFile = HPlatform::WritableProgramFile(strDefName);

        for (int n = 0; n < CHANNEL_COUNT; ++n) {
            const QString strKey = QStringLiteral("LOG_NAME%1").arg(n);
            QString strFile = strDefFile;
            // A missing key and an empty value differ: without the key the channel uses the
            // default file, with an empty value it has none.
            if (HProfile::HasPrivateProfileKey(kSection, strKey, strIni)) {
                const QString strName =
                    HProfile::GetPrivateProfileString(kSection, strKey, QString(), strIni).left(kMaxName);
                // An empty name names no file: that channel writes nothing.
                if (strName.isEmpty())
                    strFile.clear();
                else if (IsPlainFileName(strName))
                    strFile = HPlatform::WritableProgramFile(strName);
            }
            s.aFile[n] = strFile;
        }
        // Levels are set after all the names, as a level above 0 is what lets messages through.
        for (int n = 0; n < CHANNEL_COUNT; ++n)
            s.aLevel[n].store(
                HProfile::GetPrivateProfileInt(kSection, QStringLiteral("LOG_LEVEL%1").arg(n), 0, strIni),
                std::memory_order_relaxed);
    }

    HVersionInfo version;
    version.Read(QStringLiteral("EXE_NAME"));
    // The banner is an ordinary level 3 message on channel 0: with LOG_LEVEL0 below 3 it is not
    // written, yet Open still returns TRUE.
    Print(3, 0, __FILE__, __LINE__, "**************The log output begins.[Ver.%s][Inner Ver.%s] *****************",
          LoadStringById(120).toUtf8().constData(), version.GetFileVersion().toUtf8().constData());
    return TRUE;
}

void HLogPrint::Print(int nLevel, int nChannel, const char* pszFile, int nLine, const char* pszFormat, ...)
{
    if (!Wanted(nLevel, nChannel) || !pszFormat)
        return;
    va_list args;
    va_start(args, pszFormat);
    const QString strText = QString::vasprintf(pszFormat, args);
    va_end(args);
    Write(nLevel, nChannel, pszFile, nLine, strText);
}

void HLogPrint::Write(int nLevel, int nChannel, const char* pszFile, int nLine, const QString& strText)
{
    // Tested again because Write can also be called directly, without Print.
    if (!Wanted(nLevel, nChannel))
        return;

    char szLocation[64 + 1024];
    // snprintf cuts a location that is too long for the buffer and still ends it with a null.
    std::snprintf(szLocation, sizeof szLocation, "(File:[%s] Line:[%d])", pszFile ? pszFile : "", nLine);
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    char szStamp[64];
    std::snprintf(szStamp, sizeof szStamp, "%04d/%02d/%02d %02d:%02d:%02d.%03d", date.year(), date.month(), date.day(),
                  time.hour(), time.minute(), time.second(), time.msec());

    // The line is put together before the lock is taken, which keeps the locked part down to the
    // name lookup and the append.
    QByteArray line;
    line += szStamp;
    line += ' ';
    line += Tag(nLevel);
    line += ' ';
    line += strText.toUtf8();
    line += ' ';
    line += szLocation;
    line += '\n';

    LogState& s = State();
    // Keeps Open from changing the file name during the append, and lines of two threads from
    // mixing.
    std::lock_guard<std::mutex> guard(s.lock);
    const QString& strFile = s.aFile[nChannel];
    if (strFile.isEmpty())
        return;
    // Opened and closed per line: nothing is buffered and a crash keeps every line written.
    std::FILE* fp = std::fopen(QFile::encodeName(strFile).constData(), "ab");
    // A file that cannot be opened loses the line without any report.
    if (!fp)
        return;
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), fp);
    std::fclose(fp);
}

QString HLogPrint::FormatBytes(const BYTE* pData, int nLen, int nImageOffset)
{
    static const char kHex[] = "0123456789ABCDEF";
    QString strOut;
    if (!pData || nLen <= 0)
        return strOut;
    strOut.reserve(nLen * 3);
    for (int i = 0; i < nLen; ++i) {
        if (i > 0)
            strOut += QLatin1Char(' ');
        // Widened so that a large nImageOffset plus i cannot overflow. With nImageOffset = 707 the
        // first two bytes (707, 708) are printed and the third (709) is the first masked one.
        const long long nOffset = static_cast<long long>(nImageOffset) + i;
        if (nOffset >= SECRET_FIRST && nOffset <= SECRET_LAST) {
            strOut += QLatin1String("**");
        } else {
            strOut += QLatin1Char(kHex[pData[i] >> 4]);
            strOut += QLatin1Char(kHex[pData[i] & 0x0F]);
        }
    }
    return strOut;
}
