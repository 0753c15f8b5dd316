#pragma once
// The program's diagnostic log. A class of static operations; "INI_LOG.ini" beside the
// program decides whether anything is written, where, and down to which level.
//
// INI_LOG.ini, section "LOG_INFO": DEF_LOG_NAME (no name: no log at all), LOG_LEVELn and
// LOG_NAMEn for the channels n = 0-99. Log names are plain file names: a name with a '/' or
// '\\' in it, or "." or "..", is refused (a refused channel name writes to the default file, a
// refused default name keeps the log off). The files go beside the program, or into the
// user's configuration folder when the program folder cannot be written.
#include <QString>
#include "HTypes.h"

class HLogPrint {
public:
    HLogPrint() = delete;

    static constexpr int CHANNEL_COUNT = 100;

    // Reads the configuration and writes the start banner; FALSE when logging is off.
    // Each call starts again from a closed log (all channels off) before reading.
    static BOOL Open();

    // printf-style message on a channel (0-99), with the call site's file and line.
    // A channel outside 0-99 writes nothing.
    static void Print(int nLevel, int nChannel, const char* pszFile, int nLine, const char* pszFormat, ...)
        __attribute__((format(printf, 5, 6)));

    // One line from an already formatted text (a '%' in it is written as it stands).
    static void Write(int nLevel, int nChannel, const char* pszFile, int nLine, const QString& strText);

    // Frame bytes for the log without the radio's secrets: upper-case hex pairs separated by one
    // blank ("41 02 ** ** 5C"). pData[i] is image byte nImageOffset + i; the bytes of the
    // power-on password (image 709-714) and of the programming password (715-720) come out as
    // "**". A frame's command and block bytes go at offsets below the data (nImageOffset = data
    // offset - 2); offsets below 0 are never masked. Null data or nLen <= 0 gives an empty text.
    static QString FormatBytes(const BYTE* pData, int nLen, int nImageOffset);

    static constexpr int SECRET_FIRST = 709;  // first byte of the power-on password
    static constexpr int SECRET_LAST = 720;   // last byte of the programming password
};

// Levels: 1 "[ER]", 2 "[WR]", 3 "[D1]", 4 "[D2]", 5 "[D3]", 6 "[D4]".
#define HLOG(level, ...) HLogPrint::Print((level), 0, __FILE__, __LINE__, __VA_ARGS__)
#define HLOG_FUNC_IN(name) HLOG(3, "[FUNC IN]%s", (name))
#define HLOG_FUNC_OUT(name) HLOG(3, "[FUNC OUT]%s", (name))
