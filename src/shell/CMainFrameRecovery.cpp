// Radio > Adjustment Recover: the radio keeps its adjustment values twice, in the EEPROM and as
// a shipping copy in the FLASH. The command reads both, tells which side is right, rebuilds the
// other one from it (or from a saved image file, or from the built-in default image) after
// asking, and writes back only what the rebuild changed. The document is never touched.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "CMainFrame.h"
#include "HAdjustBlockA.h"
#include "HAdjustBlockB.h"
#include "HChannels.h"
#include "HCommonFunc.h"
#include "HDataFile.h"
#include "HFileDialogService.h"
#include "HGlobals.h"
#include "HHardwareData.h"
#include "HImageMap.h"
#include "HLogPrint.h"
#include "HQD71CommunicationDialog.h"
#include "HRadioSession.h"
#include "HSerialPort.h"
#include "HTransferLists.h"

namespace {

using Dlg = HQD71CommunicationDialog;

constexpr UINT IDS_TX_POWER_MISMATCH = 119;
constexpr UINT IDS_BAND_MISMATCH = 85;
constexpr UINT IDS_DATA_DEFECTED = 133;
constexpr UINT IDS_LOT_NG = 134;
constexpr UINT IDS_LOT_NG_CONTINUE = 135;
constexpr UINT IDS_RECOVERY_STOPPED = 136;
constexpr UINT IDS_ASK_BOTH_RIGHT = 137;
constexpr UINT IDS_ASK_FLASH_RIGHT = 138;
constexpr UINT IDS_ASK_EEPROM_RIGHT = 139;
constexpr UINT IDS_ASK_HARDWARE_WRONG = 147;
constexpr UINT IDS_PRODUCT_TYPE_MISMATCH = 150;

// The limit itself still counts as close: a lot difference of 10 either way leads to a question,
// 11 stops the recovery.
constexpr int kLotTolerance = 10;
constexpr BYTE kHeaderVersion[2] = {0x06, 0x10};  // bytes 502-503 (and their copy) of sound data
// Compared with byte 0 of the image. Either value rules the EEPROM side out, even when its
// checksum and header are right.
constexpr BYTE kDamagedFirmware[] = {0xDE, 0xDF};

// The EEPROM side and its FLASH copy, and which rebuilds copy each pair (the EEPROM-right
// rebuild copies towards the FLASH, the others towards the EEPROM).
enum HCopyUse : int {
    // One bit for each rebuild, so that a pair can name several of them in nUses.
    COPY_BOTH_RIGHT = 1,
    COPY_EEPROM_RIGHT = 2,
    COPY_FLASH_RIGHT = 4,
    COPY_ALL = COPY_BOTH_RIGHT | COPY_EEPROM_RIGHT | COPY_FLASH_RIGHT,
};
// Both offsets count from the start of the radio image, not from the start of the EEPROM or the
// FLASH, and nCount is in bytes.
struct HCopyPair {
    int nEeprom;
    int nFlash;
    int nCount;
    int nUses;
};
// The second and third rows cover the same values: 6-25 pairs with 12560-12579, and 4-25 with
// 12558-12579. Only the EEPROM-right rebuild takes bytes 4-5 along. The row at 502 carries the
// header together with the production date (506 to 12552) and the lot number (507 to 12553), so
// both sides agree on these after any rebuild.
const HCopyPair kCopyMap[] = {
    {26, 12288, 5, COPY_ALL},
    {6, 12560, 20, COPY_BOTH_RIGHT | COPY_FLASH_RIGHT},
    {4, 12558, 22, COPY_EEPROM_RIGHT},
    {31, 12303, 3, COPY_ALL},
    {502, 12548, 8, COPY_ALL},
    {470, 12580, 5, COPY_EEPROM_RIGHT | COPY_FLASH_RIGHT},
    {476, 12585, 5, COPY_EEPROM_RIGHT | COPY_FLASH_RIGHT},
    {482, 12590, 5, COPY_EEPROM_RIGHT | COPY_FLASH_RIGHT},
    {488, 12595, 5, COPY_EEPROM_RIGHT | COPY_FLASH_RIGHT},
    {494, 12600, 5, COPY_EEPROM_RIGHT | COPY_FLASH_RIGHT},
};

// nUse must be a single flag. It selects the rows by mask but the direction by equality, so a
// combination such as COPY_ALL would copy every row from the FLASH to the EEPROM.
void CopyMap(BYTE* pRadio, int nUse)
{
    for (const HCopyPair& pair : kCopyMap) {
        if ((pair.nUses & nUse) == 0)
            continue;
        if (nUse == COPY_EEPROM_RIGHT)
            std::memcpy(pRadio + pair.nFlash, pRadio + pair.nEeprom, static_cast<size_t>(pair.nCount));
        else
            std::memcpy(pRadio + pair.nEeprom, pRadio + pair.nFlash, static_cast<size_t>(pair.nCount));
    }
}

// The header bytes compared between the two sides (504-505, the narrowband word, are not).
const int kHeaderCompared[] = {0, 1, 4, 5, 6, 7};

// Data of a side that was never written or was wiped: every byte 00, or every byte FF.
bool IsBlank(const BYTE* pBytes, int nCount)
{
    const auto all = [&](BYTE b) { return std::all_of(pBytes, pBytes + nCount, [b](BYTE x) { return x == b; }); };
    // A mixture of 00 and FF bytes counts as data; only one value throughout makes a side blank.
    return all(0x00) || all(0xFF);
}
constexpr int kEepromValues = 6;    // 6-25: the values both sides carry byte for byte
constexpr int kFlashValues = 12560;
constexpr int kValueCount = 20;

// Looks at the EEPROM header alone. ReliabilityTest asks only after finding the two headers equal,
// so the answer holds for the shipping header too.
bool IsHeaderBlank(const BYTE* pRadio)
{
    const BYTE nFirst = pRadio[HImageMap::EEPROM_HEADER];
    if (nFirst != 0x00 && nFirst != 0xFF)
        return false;
    return std::all_of(std::begin(kHeaderCompared), std::end(kHeaderCompared),
                       [&](int k) { return pRadio[HImageMap::EEPROM_HEADER + k] == nFirst; });
}

// The hardware page holds what every radio leaves the factory with.
bool IsHardwarePageRight(const BYTE* pRadio)
{
    // These two bytes may be neither 00 nor FF.
    for (int i : {512, 513}) {
        if (pRadio[i] == 0xFF || pRadio[i] == 0x00)
            return false;
    }
    // Three groups of three bytes, 549-551, 557-559 and 565-567. Here 00 is accepted and only FF
    // fails the page.
    for (int nFirst : {549, 557, 565}) {
        for (int i = nFirst; i < nFirst + 3; ++i) {
            if (pRadio[i] == 0xFF)
                return false;
        }
    }
    // The last seven bytes are tested the other way round: each must still be FF.
    for (int i = 633; i <= 639; ++i) {
        if (pRadio[i] != 0xFF)
            return false;
    }
    return true;
}

// The bounds are cut to a byte, so they must lie within 0-255. Both ends belong to the range.
void AddRange(HBlockRanges& ranges, int nStart, int nEnd)
{
    ranges.Add(static_cast<BYTE>(nStart), static_cast<BYTE>(nEnd));
}

constexpr int kOpenChannelEnd = HBlockRanges::LAST_CHANNEL_PAGE;

}  // namespace

// Runs in three stages: a session reads the radio into aRadio, AdjustmentRecovery rebuilds that
// copy and lists what to write, and a second session writes it. Until the second session nothing
// in the radio has been changed by a rebuild, so a refusal at any question simply drops the
// buffers.
void CMainFrame::OnAdjustmentRecovery()
{
    HLOG(3, "Adjustment Recovery start");
    std::vector<BYTE> aRadio(MEMORY_IMAGE_SIZE, 0);
    std::vector<BYTE> aScratch(MEMORY_IMAGE_SIZE, 0);
    ClearDownloadAreas(aRadio.data());
    ClearDownloadAreas(aScratch.data());
    g_bSerialWrite = FALSE;
    g_bOverWrite = FALSE;

    // Declared ahead of both session dialogs, because each holds a pointer to it.
    HSerialPort port;
    HComRequest* pStart = HRadioSession::NewRequest(Dlg::EVENT_ADJ_RECOVERY_START, aRadio.data(), nullptr);
    HTransferLists::FillRequest(HTransferLists::ADJ_RECOVERY_START, {}, *pStart);
    int nResult;
    {
        // The inner block ends this dialog before the recovery asks its questions and before the
        // second session opens on the same port.
        Dlg session(Dlg::MODE_UPLOAD, &port, this);
        nResult = HRadioSession::Run(session, pStart, 0);
    }
    if (nResult != Dlg::RESULT_OK) {
        HLOG(3, "Adjustment Recovery: the radio could not be read (%d)", nResult);
        return;
    }
    // Made before the rebuild because the rebuild steps add their page ranges to it. Unlike the
    // start request, it gets no list from HTransferLists.
    HComRequest* pEnd = HRadioSession::NewRequest(Dlg::EVENT_ADJ_RECOVERY_END, nullptr, aRadio.data());
    if (AdjustmentRecovery(aRadio.data(), aScratch.data(), pEnd) != 1) {
        HLOG(3, "Adjustment Recovery: nothing to write");
        // This request never reaches HRadioSession::Run, so it has to be freed here. Requests that
        // were handed to Run are not freed in this method.
        DeleteEventData(pEnd);
        return;
    }
    Dlg session(Dlg::MODE_UPLOAD, &port, this);
    HLOG(3, "Adjustment Recovery end (%d)", HRadioSession::Run(session, pEnd, 0));
}

// Returns which side is right, with RELIABILITY_HARDWARE_WRONG added where the hardware page needs
// a rebuild of its own. Callers that want the side alone must apply RELIABILITY_SIDE_MASK.
int CMainFrame::ReliabilityTest(const BYTE* pRadio)
{
    HLOG_FUNC_IN("ReliabilityTest");
    const bool bHardware = IsHardwarePageRight(pRadio);
    const int nHardwareBit = bHardware ? 0 : RELIABILITY_HARDWARE_WRONG;
    // Blank data is never taken for sound data, though both sides of it are equal.
    const bool bEepromBlank = IsBlank(pRadio + kEepromValues, kValueCount);
    const bool bFlashBlank = IsBlank(pRadio + kFlashValues, kValueCount);
    const bool bHeaderEqual = std::all_of(std::begin(kHeaderCompared), std::end(kHeaderCompared), [&](int k) {
        return pRadio[HImageMap::EEPROM_HEADER + k] == pRadio[HImageMap::SHIPPING_HEADER + k];
    });
    // Equal headers that hold data, with values present on both sides, settle the matter without
    // the checksum or the version bytes.
    if (bHeaderEqual && !IsHeaderBlank(pRadio) && !bEepromBlank && !bFlashBlank) {
        HLOG_FUNC_OUT("ReliabilityTest");
        return RELIABILITY_BOTH_RIGHT | nHardwareBit;
    }

    // ChecksumCheck is given a copy, since the caller's image is const and must stay as it was
    // read.
    std::vector<BYTE> aCopy(pRadio, pRadio + MEMORY_IMAGE_SIZE);
    const bool bFirmwareSound = std::find(std::begin(kDamagedFirmware), std::end(kDamagedFirmware), pRadio[0])
                                == std::end(kDamagedFirmware);
    const bool bEeprom = HAdjustBlockA().ChecksumCheck(aCopy.data()) && bFirmwareSound
                         && pRadio[HImageMap::EEPROM_HEADER] == kHeaderVersion[0]
                         && pRadio[HImageMap::EEPROM_HEADER + 1] == kHeaderVersion[1] && !bEepromBlank;
    // The FLASH side is judged by its version bytes and by not being blank; the checksum and the
    // firmware byte count for the EEPROM side only.
    const bool bFlash = pRadio[HImageMap::SHIPPING_HEADER] == kHeaderVersion[0]
                        && pRadio[HImageMap::SHIPPING_HEADER + 1] == kHeaderVersion[1] && !bFlashBlank;
    int nResult = RELIABILITY_NEITHER;
    // The result for the EEPROM side alone leaves the hardware bit out: that rebuild replaces the
    // whole FLASH from a file, hardware page included, so a separate hardware step would only ask
    // for the file again.
    if (bEeprom && bFlash)
        nResult = RELIABILITY_BOTH_RIGHT | nHardwareBit;
    else if (bEeprom)
        nResult = RELIABILITY_EEPROM_RIGHT;
    else if (bFlash)
        nResult = RELIABILITY_FLASH_RIGHT | nHardwareBit;
    HLOG_FUNC_OUT("ReliabilityTest");
    return nResult;
}

// Returns 1 only when every needed rebuild was accepted and pEnd holds the ranges to write. On 0
// pRadio may be partly rebuilt and must not be written.
int CMainFrame::AdjustmentRecovery(BYTE* pRadio, BYTE* pScratch, HComRequest* pEnd)
{
    HLOG_FUNC_IN("AdjustmentRecovery");
    const int nReliability = ReliabilityTest(pRadio);
    HLOG(3, "ReliabilityTest[RESULT:%d]", nReliability);
    BOOL bDone = FALSE;
    switch (nReliability & RELIABILITY_SIDE_MASK) {
    case RELIABILITY_BOTH_RIGHT: bDone = RecoveryOnBothLight(pRadio, pScratch, pEnd); break;
    case RELIABILITY_EEPROM_RIGHT: bDone = RecoveryOnEepromLight(pRadio, pScratch, pEnd); break;
    case RELIABILITY_FLASH_RIGHT: bDone = RecoveryOnFlashLight(pRadio, pScratch, pEnd); break;
    default:
        MessageBoxById(IDS_DATA_DEFECTED, 0, MB_ICONEXCLAMATION);
        HLOG_FUNC_OUT("AdjustmentRecovery");
        return 0;
    }
    // Comes after the side rebuild and only if that was accepted. Refusing the hardware step turns
    // the whole recovery into a 0, so the side rebuild is not written either.
    if (bDone && (nReliability & RELIABILITY_HARDWARE_WRONG))
        bDone = RecoveryOnHardwareWrong(pRadio, pScratch, pEnd);
    HLOG_FUNC_OUT("AdjustmentRecovery");
    return bDone ? 1 : 0;
}

// The channels take the tuning lines of the shipping copy's first two adjustment groups and
// give up their hand-set values, so that saving recalculates them.
void CMainFrame::FixRecoveredChannels(BYTE* pRadio)
{
    // The tuning lines are read from pRadio as it stands now, so callers run CopyMap first. In the
    // EEPROM-right rebuild the shipping copy holds the file's values until then.
    HAdjustBlockB backup;
    backup.AcquireData(pRadio);
    HChannels channels;
    channels.Load(pRadio);
    channels.ClearAdjustLocks();
    struct HLine {
        int nColumn;
        int nGroup;
    };
    // Each line takes items 0-3 of its group: channel column 13 from group 0, column 16 from group
    // 1.
    for (const HLine& line : {HLine{13, 0}, HLine{16, 1}}) {
        channels.SetTuningLine(line.nColumn, backup.GetData(HAdjustBlockB::GroupItem(line.nGroup, 0)),
                               backup.GetData(HAdjustBlockB::GroupItem(line.nGroup, 1)),
                               backup.GetData(HAdjustBlockB::GroupItem(line.nGroup, 2)),
                               backup.GetData(HAdjustBlockB::GroupItem(line.nGroup, 3)));
    }
    channels.Save(pRadio);
}

BOOL CMainFrame::RecoveryOnBothLight(BYTE* pRadio, BYTE* /*pScratch*/, HComRequest* pEnd)
{
    HLOG_FUNC_IN("RecoveryOnBothLight");
    if (MessageBoxById(IDS_ASK_BOTH_RIGHT, MB_YESNO, MB_ICONQUESTION) != IDYES) {
        HLOG_FUNC_OUT("RecoveryOnBothLight");
        return FALSE;
    }
    // With both sides right the shipping copy still wins: its values go over the EEPROM's.
    CopyMap(pRadio, COPY_BOTH_RIGHT);
    // Must follow the copy, which has just changed the EEPROM values.
    HAdjustBlockA().UpdateChecksum(pRadio);
    FixRecoveredChannels(pRadio);
    // Read as two-byte words, 2-16 is bytes 4-33 and 251-254 is bytes 502-509, which takes in
    // everything CopyMap filled for this rebuild.
    AddRange(pEnd->m_aEepromWrite, 2, 16);
    AddRange(pEnd->m_aEepromWrite, 251, 254);
    AddRange(pEnd->m_aFlashWrite, 8, kOpenChannelEnd);
    AddRange(pEnd->m_aFlashWrite, 92, 94);
    HLOG_FUNC_OUT("RecoveryOnBothLight");
    return TRUE;
}

// Fills pScratch only; the radio's image stays as it is until the caller copies from the file.
// Returns FALSE on a cancelled dialog, an unreadable file or a file for different hardware.
BOOL CMainFrame::LoadRecoveryFile(const BYTE* pRadio, BYTE* pScratch)
{
    HPlatform::HFileDialogRequest request{HPlatform::FILEDIALOG_OPEN, QStringLiteral("QD71 Files(*.Q71)|*.Q71||"),
                                          QStringLiteral("Q71"), QString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                          this};
    QString strPath;
    if (!HPlatform::RunFileDialog(request, strPath)) {
        MessageBoxById(IDS_RECOVERY_STOPPED, 0, MB_ICONSTOP);
        return FALSE;
    }
    if (!ReadDataFile(strPath, pScratch))
        return FALSE;
    const BOOL bFits = FileCheckOnRecovery(pRadio, pScratch);
    HLOG(3, "FileCheckOnRecovery[RESULT:%d]", bFits);
    return bFits;
}

BOOL CMainFrame::RecoveryOnEepromLight(BYTE* pRadio, BYTE* pScratch, HComRequest* pEnd)
{
    HLOG_FUNC_IN("RecoveryOnEepromLight");
    // Gives each early exit its closing log entry to match HLOG_FUNC_IN.
    auto decline = [] {
        HLOG_FUNC_OUT("RecoveryOnEepromLight");
        return FALSE;
    };
    if (MessageBoxById(IDS_ASK_EEPROM_RIGHT, MB_YESNO, MB_ICONQUESTION) != IDYES)
        return decline();
    if (!LoadRecoveryFile(pRadio, pScratch))
        return decline();
    // The file's FLASH, then its production data checked against the radio's.
    std::memcpy(pRadio + HImageMap::FLASH_START, pScratch + HImageMap::FLASH_START,
                static_cast<size_t>(MEMORY_IMAGE_SIZE - HImageMap::FLASH_START));
    // The radio's EEPROM now stands beside the file's FLASH. The comparison is with the whole
    // result, so a wrong hardware page also leads to the serial check. This must come before
    // CopyMap, which copies date and lot across and would make them equal.
    if (ReliabilityTest(pRadio) != RELIABILITY_BOTH_RIGHT && !SerialNumberCheck(pRadio))
        return decline();
    RestoreChannelArea(pRadio);
    // The file's FLASH brought another set of adjustment values with it; this puts the radio's own
    // values over them.
    CopyMap(pRadio, COPY_EEPROM_RIGHT);
    HAdjustBlockB().UpdateChecksum(pRadio);
    FixRecoveredChannels(pRadio);
    // The whole FLASH was replaced, so all its pages are written. Read as 128-byte pages from 512,
    // 0-94 ends at 12671. The EEPROM was the source and is not written.
    AddRange(pEnd->m_aFlashWrite, 0, 94);
    HLOG_FUNC_OUT("RecoveryOnEepromLight");
    return TRUE;
}

BOOL CMainFrame::RecoveryOnFlashLight(BYTE* pRadio, BYTE* pScratch, HComRequest* pEnd)
{
    HLOG_FUNC_IN("RecoveryOnFlashLight");
    if (MessageBoxById(IDS_ASK_FLASH_RIGHT, MB_YESNO, MB_ICONQUESTION) != IDYES) {
        HLOG_FUNC_OUT("RecoveryOnFlashLight");
        return FALSE;
    }
    CopyMap(pRadio, COPY_FLASH_RIGHT);
    HAdjustBlockA().UpdateChecksum(pRadio);
    FixRecoveredChannels(pRadio);

    // The EEPROM settings from the built-in default image of the radio's model; the radio's own
    // firmware bytes (version, variant, region) stay.
    HChannels channels;
    // Loaded here for the band and product type, which choose the default image.
    channels.Load(pRadio);
    const int nBand = channels.GetHardwareData(HHardwareData::BAND);
    const int nProduct = channels.GetHardwareData(HHardwareData::PRODUCT_TYPE);
    const BOOL bHandheld = nProduct == HHardwareData::PRODUCT_HANDHELD ? TRUE : FALSE;
    GetDefaultImage(nBand, bHandheld, pScratch);
    struct HSpan {
        int nFirst;
        int nLast;
    };
    // The ends are inclusive, so 34-49 is 16 bytes. The spans step round what CopyMap has just
    // restored, such as 26-33, 470-474 and 502-509, which the default image would otherwise
    // overwrite.
    for (const HSpan& span : {HSpan{34, 49}, HSpan{82, 469}, HSpan{500, 501}, HSpan{510, 511}})
        std::memcpy(pRadio + span.nFirst, pScratch + span.nFirst, static_cast<size_t>(span.nLast - span.nFirst + 1));
    // Set after the loop, because the span 82-469 has just put default bytes here.
    pRadio[468] = 0xFF;
    pRadio[469] = 0xFF;

    // Group 0 holds the channels a new radio of the model starts with.
    channels.Load(pRadio);
    // The display type has a field for each product type, so the product decides which one is
    // asked.
    const bool bDisplay = bHandheld ? channels.GetHardwareData(HHardwareData::DISPLAY_HANDHELD) != 0
                                    : channels.GetHardwareData(HHardwareData::DISPLAY_MOBILE) != 0;
    channels.SetGroupChannelCount(0, bDisplay ? 16 : HChannels::SMALL_MODEL_CHANNELS);
    channels.Save(pRadio);

    AddRange(pEnd->m_aEepromWrite, 0, 255);
    AddRange(pEnd->m_aFlashWrite, 8, kOpenChannelEnd);
    AddRange(pEnd->m_aFlashWrite, 92, 94);
    HLOG_FUNC_OUT("RecoveryOnFlashLight");
    return TRUE;
}

BOOL CMainFrame::RecoveryOnHardwareWrong(BYTE* pRadio, BYTE* pScratch, HComRequest* pEnd)
{
    HLOG_FUNC_IN("RecoveryOnHardwareWrong");
    // The file dialog opens only after a Yes.
    if (MessageBoxById(IDS_ASK_HARDWARE_WRONG, MB_YESNO, MB_ICONQUESTION) != IDYES || !LoadRecoveryFile(pRadio, pScratch)) {
        HLOG_FUNC_OUT("RecoveryOnHardwareWrong");
        return FALSE;
    }
    // One page only: the rest of the FLASH keeps what the side rebuild made of it.
    std::memcpy(pRadio + HImageMap::FLASH_START, pScratch + HImageMap::FLASH_START, HImageMap::FLASH_PAGE_SIZE);
    HChannels channels;
    channels.Load(pRadio);
    channels.Save(pRadio);
    // Joins the ranges from page 8 on that the side rebuild has already put into the request.
    AddRange(pEnd->m_aFlashWrite, 0, 1);
    HLOG_FUNC_OUT("RecoveryOnHardwareWrong");
    return TRUE;
}

BOOL CMainFrame::FileCheckOnRecovery(const BYTE* pRadio, const BYTE* pFile)
{
    HLOG_FUNC_IN("FileCheckOnRecovery");
    HHardwareData radio;
    HHardwareData file;
    radio.Load(pRadio);
    file.Load(pFile);
    struct HCheck {
        int nField;
        UINT nMessage;
    };
    const HCheck checks[] = {
        {HHardwareData::BAND, IDS_BAND_MISMATCH},
        {HHardwareData::PRODUCT_TYPE, IDS_PRODUCT_TYPE_MISMATCH},
        {HHardwareData::TX_POWER, IDS_TX_POWER_MISMATCH},
    };
    // Stops at the first difference, so the user sees one message even if several fields differ.
    for (const HCheck& check : checks) {
        if (radio.GetData(check.nField) != file.GetData(check.nField)) {
            MessageBoxById(check.nMessage, 0, MB_ICONSTOP);
            HLOG_FUNC_OUT("FileCheckOnRecovery");
            return FALSE;
        }
    }
    HLOG_FUNC_OUT("FileCheckOnRecovery");
    return TRUE;
}

BOOL CMainFrame::SerialNumberCheck(const BYTE* pRadio)
{
    HLOG_FUNC_IN("SerialNumberCheck");
    const int p = pRadio[506];    // production date
    const int q = pRadio[12552];  // its shipping copy
    const int l = pRadio[507];    // lot number
    const int m = pRadio[12553];
    HLOG(3, "Production date %d, copy %d; lot %d, copy %d", p, q, l, m);
    BOOL bFits = TRUE;
    // Equal date and lot pass without a question. A date that differs alone gives a lot difference
    // of 0 and so leads to the question.
    if (p != q || l != m) {
        const int d = l - m;
        HLOG(3, "Lot difference %d", d);
        // Lots 120 and 111 differ by 9, and the user may go on; 120 and 109 differ by 11, and the
        // recovery stops.
        if (d >= -kLotTolerance && d <= kLotTolerance) {
            bFits = MessageBoxById(IDS_LOT_NG_CONTINUE, MB_YESNO, MB_ICONEXCLAMATION) == IDYES ? TRUE : FALSE;
        } else {
            MessageBoxById(IDS_LOT_NG, 0, MB_ICONSTOP);
            bFits = FALSE;
        }
    }
    HLOG_FUNC_OUT("SerialNumberCheck");
    return bFits;
}

// Channel pages in use keep what the image holds; the pages after them are filled from the default
// image for its band and product type.
void CMainFrame::RestoreChannelArea(BYTE* pImage)
{
    HLOG_FUNC_IN("RestoreChannelArea");
    HChannels channels;
    channels.Load(pImage);
    // Rounded up, so that a partly filled last page counts as a page.
    const int nPageCount = (HImageMap::CHANNEL_COUNT + HImageMap::CHANNELS_PER_PAGE - 1) / HImageMap::CHANNELS_PER_PAGE;
    // The clamp keeps nFrom from passing nTo, where the byte count would turn negative and become
    // huge as a size_t. With all pages in use the count is 0 and nothing is copied.
    const int nUsed = std::clamp(HTransferLists::ChannelPagesInUse(channels.GetAllocatedChannelCount()), 0, nPageCount);
    std::vector<BYTE> aDefault(MEMORY_IMAGE_SIZE, 0);
    GetDefaultImage(channels.GetHardwareData(HHardwareData::BAND), channels.GetHardwareData(HHardwareData::PRODUCT_TYPE),
                    aDefault.data());
    const int nFrom = HImageMap::CHANNEL_RECORDS + HImageMap::FLASH_PAGE_SIZE * nUsed;
    const int nTo = HImageMap::CHANNEL_RECORDS + HImageMap::FLASH_PAGE_SIZE * nPageCount;
    std::memcpy(pImage + nFrom, aDefault.data() + nFrom, static_cast<size_t>(nTo - nFrom));
    HLOG_FUNC_OUT("RestoreChannelArea");
}
