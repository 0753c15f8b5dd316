/*
 * Holds the tables of EEPROM words and FLASH pages for the radio sessions and turns them into the
 * range lists of a request. Each HTransfer names up to four lists, for reading and writing either
 * memory, and FillRequest copies the rows whose condition holds into the matching list of the
 * request. FillChannelAllocation builds its request from page counts instead of a table. The
 * tables are constant, so the outcome depends only on the transfer and the conditions passed in.
 */
#include "HTransferLists.h"

#include <iterator>

namespace HTransferLists {

namespace {

// Takes the row count from the array's type, so adding a row needs no second edit. The list keeps
// just a pointer, so the array must outlive it, as the static tables here do.
template <size_t N>
constexpr HList ListOf(const HRange (&aRanges)[N])
{
    return {aRanges, static_cast<int>(N)};
}

// ---- Upload ----
const HRange kUploadEepromRead[] = {{0, 255, ALWAYS}};
// The second row ends at the last channel page in use, not at page 255. With 100 channels
// allocated that is 34 pages, so it covers pages 8-41, and the third row continues at 51.
const HRange kUploadFlashRead[] = {{0, 7, ALWAYS}, {8, 255, ALWAYS}, {51, 94, ALWAYS}};

// ---- Download ----
const HRange kDownloadEepromRead[] = {{0, 255, ALWAYS}};
// Page 4 holds the power-on message, which is taken from the radio unless it is overwritten.
const HRange kDownloadFlashRead[] = {{0, 0, ALWAYS}, {4, 4, KEEP_POWER_ON_MESSAGE}, {92, 94, ALWAYS}};
// Words 2-16 (the adjustment block) and the marker word 255 are not in the list: the radio's
// own adjustment stays, and the marker is written around the rest by the session itself.
const HRange kDownloadEepromWrite[] = {
    {17, 28, ALWAYS},    {41, 44, ALWAYS},     {57, 60, ALWAYS},     {73, 74, ALWAYS},
    {76, 78, ALWAYS},    {80, 87, ALWAYS},     {88, 111, ALWAYS},
    {112, 210, AUS_CB},  {211, 233, AUS_CB},
    {112, 216, NOT_AUS_CB}, {217, 231, NOT_AUS_CB},
    {234, 234, ALWAYS},  {252, 252, ALWAYS},
};
// Page 0, pages 5-7 and pages 90-94 are not written. Page 4 needs no condition here, since it
// holds either the PC's message or the one just read from the radio.
const HRange kDownloadFlashWrite[] = {{1, 4, ALWAYS}, {8, 255, ALWAYS}, {53, 89, ALWAYS}};

// ---- Basic Alignment: the start reads what the alignment needs and writes the set-up data;
// the end (and the write-back after a failed start) writes the new adjustment values ----
const HRange kAlignStartEepromRead[] = {
    {0, 19, ALWAYS},   {22, 28, ALWAYS},  {41, 44, ALWAYS}, {57, 60, ALWAYS}, {74, 74, ALWAYS},
    {76, 76, ALWAYS},  {78, 78, ALWAYS},  {80, 111, ALWAYS}, {112, 254, ALWAYS},
};
const HRange kAlignStartFlashRead[] = {{0, 7, ALWAYS}, {8, 255, ALWAYS}, {51, 85, ALWAYS}, {92, 94, ALWAYS}};
// Shared by the start, the end and the failed start of the Basic Alignment, so a change here
// alters all three sessions.
const HRange kAlignFlashWrite[] = {{1, 1, ALWAYS}, {3, 3, ALWAYS}, {8, 255, ALWAYS}};
// Word 2 has a row of its own ahead of 3-17; merging or swapping the rows would change the order
// on the wire.
const HRange kAlignEndEepromWrite[] = {{2, 2, ALWAYS}, {3, 17, ALWAYS}};

// ---- CH Fine Alignment ----
const HRange kChFineEepromRead[] = {{0, 17, ALWAYS}, {25, 28, ALWAYS}, {41, 44, ALWAYS}, {57, 60, ALWAYS}, {76, 76, ALWAYS}};
const HRange kChFineFlashRead[] = {{0, 1, ALWAYS}, {3, 3, ALWAYS}, {8, 255, ALWAYS}, {92, 94, ALWAYS}};
// Just the channel pages go back, although the start also reads pages 0, 1, 3 and 92-94.
const HRange kChFineFlashWrite[] = {{8, 255, ALWAYS}};

// ---- Adjustment Recovery (its end's lists come from the rebuild) ----
const HRange kRecoveryEepromRead[] = {{0, 28, ALWAYS}, {235, 254, ALWAYS}};
const HRange kRecoveryFlashRead[] = {{0, 1, ALWAYS}, {8, 255, ALWAYS}, {92, 94, ALWAYS}};

// ---- Maintenance: the narrowband flag word ----
const HRange kMaintenanceWord[] = {{252, 252, ALWAYS}};

// ---- The AUS CB default image into the radio: the Download's words, and the channel pages
// up to the backup area in one range ----
const HRange kAusCbFlashRead[] = {{0, 0, ALWAYS}, {92, 94, ALWAYS}};
// These are the rows of kDownloadEepromWrite without word 252. The two models split the words from
// 112 on differently: 112-210 and 211-233 for AUS CB, 112-216 and 217-231 otherwise, so words 232
// and 233 are written for AUS CB alone.
const HRange kAusCbEepromWrite[] = {
    {17, 28, ALWAYS},    {41, 44, ALWAYS},     {57, 60, ALWAYS},     {73, 74, ALWAYS},
    {76, 78, ALWAYS},    {80, 87, ALWAYS},     {88, 111, ALWAYS},
    {112, 210, AUS_CB},  {211, 233, AUS_CB},
    {112, 216, NOT_AUS_CB}, {217, 231, NOT_AUS_CB},
    {234, 234, ALWAYS},
};
// The end 89 is a real page number, so the amount written does not depend on how many channels are
// allocated.
const HRange kAusCbFlashWrite[] = {{1, 4, ALWAYS}, {8, 89, ALWAYS}};

// C++ has no arrays of length zero, so an empty list points at this row with a count of 0 and the
// row is not read. Passing it through ListOf would give a count of 1 and move word 0.
const HRange kNone[] = {{0, 0, ALWAYS}};
constexpr HList kEmpty = {kNone, 0};

// Must agree with the 8 that opens the channel rows in the tables above.
constexpr int kFirstChannelPage = 8;
constexpr int kChannelsPerPage = 3;

}  // namespace

// The lists are matched by position: EEPROM read, FLASH read, EEPROM write, FLASH write. They
// share one type, so the compiler would accept a read list in a write position.
const HTransfer UPLOAD = {
    "Upload",
    ListOf(kUploadEepromRead),
    ListOf(kUploadFlashRead),
    kEmpty,
    kEmpty,
};

const HTransfer DOWNLOAD = {
    "Download",
    ListOf(kDownloadEepromRead),
    ListOf(kDownloadFlashRead),
    ListOf(kDownloadEepromWrite),
    ListOf(kDownloadFlashWrite),
};

const HTransfer ALIGN_START = {
    "Basic Alignment start", ListOf(kAlignStartEepromRead), ListOf(kAlignStartFlashRead), kEmpty, ListOf(kAlignFlashWrite),
};
const HTransfer ALIGN_END = {
    "Basic Alignment end", kEmpty, kEmpty, ListOf(kAlignEndEepromWrite), ListOf(kAlignFlashWrite),
};
const HTransfer ALIGN_START_FAIL = {
    "Basic Alignment start failed", kEmpty, kEmpty, ListOf(kAlignEndEepromWrite), ListOf(kAlignFlashWrite),
};
const HTransfer CH_FINE_ALIGN_START = {
    "CH Fine Alignment start", ListOf(kChFineEepromRead), ListOf(kChFineFlashRead), kEmpty, kEmpty,
};
const HTransfer CH_FINE_ALIGN_END = {"CH Fine Alignment end", kEmpty, kEmpty, kEmpty, ListOf(kChFineFlashWrite)};
// With four empty lists, FillRequest simply clears the request's ranges.
const HTransfer CH_FINE_ALIGN_CANCEL = {"CH Fine Alignment cancelled", kEmpty, kEmpty, kEmpty, kEmpty};
const HTransfer ADJ_RECOVERY_START = {
    "Adjustment Recovery start", ListOf(kRecoveryEepromRead), ListOf(kRecoveryFlashRead), kEmpty, kEmpty,
};
const HTransfer MAINTENANCE = {"Maintenance", ListOf(kMaintenanceWord), kEmpty, ListOf(kMaintenanceWord), kEmpty};
const HTransfer AUS_CB_UPDATE = {
    "AUS CB update", ListOf(kDownloadEepromRead), ListOf(kAusCbFlashRead), ListOf(kAusCbEepromWrite),
    ListOf(kAusCbFlashWrite),
};

// Rounds up: 3 channels need 1 page, 4 need 2, and 128 need (128 + 2) / 3 = 43. Zero and negative
// counts give 0.
int ChannelPagesInUse(int nAllocatedChannels)
{
    return nAllocatedChannels <= 0 ? 0 : (nAllocatedChannels + kChannelsPerPage - 1) / kChannelsPerPage;
}

BOOL Applies(const HRange& range, const HConditions& conditions)
{
    switch (range.nCondition) {
    case ALWAYS:
        return TRUE;
    case KEEP_POWER_ON_MESSAGE:
        return conditions.bOverWrite ? FALSE : TRUE;
    case AUS_CB:
        return conditions.bAusCb ? TRUE : FALSE;
    case NOT_AUS_CB:
        return conditions.bAusCb ? FALSE : TRUE;
    // A row with an unknown condition is left out, so a new condition has no effect until it gets
    // a case here.
    default:
        return FALSE;
    }
}

// Does not clear the target, so several lists can be joined; FillRequest does the clearing.
void AppendList(const HList& list, const HConditions& conditions, HBlockRanges& ranges)
{
    for (int i = 0; i < list.nCount; ++i) {
        if (Applies(list.pRanges[i], conditions))
            ranges.Add(list.pRanges[i].nStart, list.pRanges[i].nEnd);
    }
}

void FillRequest(const HTransfer& transfer, const HConditions& conditions, HComRequest& request)
{
    struct HPair {
        const HList& list;
        HBlockRanges& ranges;
    };
    const HPair pairs[] = {
        {transfer.eepromRead, request.m_aEepromRead},
        {transfer.flashRead, request.m_aFlashRead},
        {transfer.eepromWrite, request.m_aEepromWrite},
        {transfer.flashWrite, request.m_aFlashWrite},
    };
    // Clearing first keeps a reused request from carrying over ranges. For DOWNLOAD with both
    // conditions TRUE, page 4 drops out of the FLASH read and 11 of the 13 EEPROM write rows
    // remain.
    for (const HPair& pair : pairs) {
        pair.ranges.RemoveAll();
        AppendList(pair.list, conditions, pair.ranges);
    }
}

void FillChannelAllocation(int nOldPages, int nNewPages, HComRequest& request)
{
    for (HBlockRanges* pRanges : {&request.m_aEepromRead, &request.m_aFlashRead, &request.m_aEepromWrite, &request.m_aFlashWrite})
        pRanges->RemoveAll();
    // Growing from 10 to 12 pages adds the range 18-19: 8 + 10 is the first new page and 8 + 12 -
    // 1 the last. Both ends must fit in a BYTE.
    if (nNewPages > nOldPages)
        request.m_aFlashRead.Add(static_cast<BYTE>(kFirstChannelPage + nOldPages),
                                 static_cast<BYTE>(kFirstChannelPage + nNewPages - 1));
}

}  // namespace HTransferLists
