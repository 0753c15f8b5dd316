#pragma once
// The program's diagnostic log. A class of static operations; "INI_LOG.ini" beside the
// program decides whether anything is written, where, and down to which level.
#include <QString>
#include "HTypes.h"

class HLogPrint {
public:
    HLogPrint() = delete;

    // Reads the configuration and writes the start banner; FALSE when logging is off.
    static BOOL Open();

    // printf-style message on a channel (0-99), with the call site's file and line.
    static void Print(int nLevel, int nChannel, const char* pszFile, int nLine, const char* pszFormat, ...)
        __attribute__((format(printf, 5, 6)));

    // One line from an already formatted text (a '%' in it is written as it stands).
    static void Write(int nLevel, int nChannel, const char* pszFile, int nLine, const QString& strText);
};

// Levels: 1 "[ER]", 2 "[WR]", 3 "[D1]", 4 "[D2]", 5 "[D3]", 6 "[D4]".
#define HLOG(level, ...) HLogPrint::Print((level), 0, __FILE__, __LINE__, __VA_ARGS__)
#define HLOG_FUNC_IN(name) HLOG(3, "[FUNC IN]%s", (name))
#define HLOG_FUNC_OUT(name) HLOG(3, "[FUNC OUT]%s", (name))
