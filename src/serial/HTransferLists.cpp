#include "HTransferLists.h"

#include <iterator>

namespace HTransferLists {

namespace {

template <size_t N>
constexpr HList ListOf(const HRange (&aRanges)[N])
{
    return {aRanges, static_cast<int>(N)};
}

// ---- Upload ----
const HRange kUploadEepromRead[] = {{0, 255, ALWAYS}};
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
const HRange kDownloadFlashWrite[] = {{1, 4, ALWAYS}, {8, 255, ALWAYS}, {53, 89, ALWAYS}};

const HRange kNone[] = {{0, 0, ALWAYS}};

}  // namespace

const HTransfer UPLOAD = {
    "Upload",
    ListOf(kUploadEepromRead),
    ListOf(kUploadFlashRead),
    {kNone, 0},
    {kNone, 0},
};

const HTransfer DOWNLOAD = {
    "Download",
    ListOf(kDownloadEepromRead),
    ListOf(kDownloadFlashRead),
    ListOf(kDownloadEepromWrite),
    ListOf(kDownloadFlashWrite),
};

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
    default:
        return FALSE;
    }
}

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
    for (const HPair& pair : pairs) {
        pair.ranges.RemoveAll();
        AppendList(pair.list, conditions, pair.ranges);
    }
}

}  // namespace HTransferLists
