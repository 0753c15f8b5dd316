#pragma once
// Program-wide values: one instance each, set by the part that owns them and read by the rest.
#include <QString>
#include "HTypes.h"

class HComPortList;

constexpr int ITEM_GROUP_COUNT = 19;   // column groups of the main grid
constexpr int GROUP_VOTE_FLAGS = 8;    // vote flag per channel group
constexpr int GROUP_VOTE_MODES = 9;    // vote mode per group, one spare entry
constexpr int GROUP_VOTE_MODE_ON = 7;  // g_aGroupVoteMode[g] while group g is a vote group

extern QString g_strIniPath;        // program directory + "QD71Win.ini"; the profile name
extern QString g_strHelpPath;       // program directory + "QD71WIN.chm"
extern int g_nPortType;             // 0 or 1, saved as PORT_TYPE
extern int g_nComPort;              // COM port 1-256
extern int g_nBaudRate;             // 9600, 19200 or 38400
extern HComPortList* g_pComPortList;  // owned by the application from start-up to exit
extern int g_aItemVisible[ITEM_GROUP_COUNT];  // non-zero: the column group is shown
extern QString g_strPrinterName;    // device name of the default printer
extern int g_nHiddenMode;           // 0 normal; 1 while the customising path runs
extern int g_nFirmwareVersion;      // firmware version x 100 of the loaded image (146 = 1.46)
extern int g_nMarketType;           // radio type of the loaded image
extern int g_nFirmwareType;         // region or customer code; 10 = the AUS CB model
extern QString g_strFilePath;       // path of the current image file, "<none>" when untitled
extern QString g_strUntitled;       // "<none>"
extern BOOL g_bModified;            // the image changed since it was saved or replaced
extern BOOL g_bOverWrite;           // keep the PC's power-on message on Download
extern BOOL g_bSerialWrite;         // "Serial Write Check"
extern BOOL g_bAusCbGroupEnable;    // the AUS CB group is in use
extern int g_aGroupVoteFlag[GROUP_VOTE_FLAGS];
extern int g_aGroupVoteMode[GROUP_VOTE_MODES];
extern int g_nGridGroup;            // the group shown in the grid
extern BOOL g_bPrinting;            // set while the view prints
extern BOOL g_bPrintActive;
