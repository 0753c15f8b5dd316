#include "HGlobals.h"

// The values a freshly started program has before start-up has read the settings file.
QString g_strIniPath;
QString g_strHelpPath;
int g_nPortType = 0;
int g_nComPort = 1;
int g_nBaudRate = 9600;
HComPortList* g_pComPortList = nullptr;
int g_aItemVisible[ITEM_GROUP_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
QString g_strPrinterName;
int g_nHiddenMode = 0;
int g_nFirmwareVersion = 0;
int g_nMarketType = 0;
int g_nFirmwareType = 0;
QString g_strFilePath = QStringLiteral("<none>");
QString g_strUntitled = QStringLiteral("<none>");
BOOL g_bModified = FALSE;
BOOL g_bOverWrite = FALSE;
BOOL g_bSerialWrite = FALSE;
BOOL g_bAusCbGroupEnable = TRUE;  // in use until a group load says otherwise
int g_aGroupVoteFlag[GROUP_VOTE_FLAGS] = {};
int g_aGroupVoteMode[GROUP_VOTE_MODES] = {};
int g_nGridGroup = 0;
BOOL g_bPrinting = FALSE;
BOOL g_bPrintActive = FALSE;
