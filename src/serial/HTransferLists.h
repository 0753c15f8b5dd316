#pragma once
// Which EEPROM words and FLASH pages each radio session moves, as constant tables. A FLASH end
// of 255 stands for the last channel page in use; an EEPROM end of 255 is word 255. The order
// of the rows is the order on the wire.
#include "HComRequest.h"
#include "HTypes.h"

namespace HTransferLists {

// When a row belongs to the list.
enum HCondition : int {
    ALWAYS = 0,
    KEEP_POWER_ON_MESSAGE = 1,  // only while the radio's power-on message is kept (g_bOverWrite 0)
    AUS_CB = 2,                 // only for the AUS CB model
    NOT_AUS_CB = 3,
};

struct HRange {
    BYTE nStart;
    BYTE nEnd;  // inclusive
    int nCondition;
};

struct HList {
    const HRange* pRanges;
    int nCount;
};

struct HTransfer {
    const char* pszName;
    HList eepromRead;
    HList flashRead;
    HList eepromWrite;
    HList flashWrite;
};

// What the conditions are tested against.
struct HConditions {
    BOOL bAusCb = FALSE;      // the image is the AUS CB model
    BOOL bOverWrite = FALSE;  // the PC's power-on message is written
};

extern const HTransfer UPLOAD;
extern const HTransfer DOWNLOAD;
extern const HTransfer ALIGN_START;
extern const HTransfer ALIGN_END;
extern const HTransfer ALIGN_START_FAIL;
extern const HTransfer CH_FINE_ALIGN_START;
extern const HTransfer CH_FINE_ALIGN_END;
extern const HTransfer CH_FINE_ALIGN_CANCEL;
extern const HTransfer ADJ_RECOVERY_START;
extern const HTransfer MAINTENANCE;
extern const HTransfer AUS_CB_UPDATE;

// Channel pages in use for a number of allocated channels: three channels share a page.
int ChannelPagesInUse(int nAllocatedChannels);

// TRUE when the row belongs to the list under these conditions.
BOOL Applies(const HRange& range, const HConditions& conditions);
// Appends the rows that apply to the ranges, in table order.
void AppendList(const HList& list, const HConditions& conditions, HBlockRanges& ranges);
// The request's four lists := the transfer's rows that apply (any earlier ranges are removed).
void FillRequest(const HTransfer& transfer, const HConditions& conditions, HComRequest& request);
// A channel allocation that grew from nOldPages to nNewPages channel pages reads the new pages
// only (nothing when it did not grow); the other lists are emptied.
void FillChannelAllocation(int nOldPages, int nNewPages, HComRequest& request);

}  // namespace HTransferLists
