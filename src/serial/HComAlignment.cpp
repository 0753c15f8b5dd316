/*
 * Builds the adjustment-mode frames, writes them to the serial port and waits for the reply. A
 * frame is a command byte, a count of the bytes that follow it, the payload and a checksum that
 * SendData fills in. Acknowledged commands go through SendAcked, which repeats sending and
 * receiving with the pauses of a shape chosen by the command. The A/D readings take a separate
 * path with one request and no retry. All calls block the caller through their pauses and reads.
 */
#include "HComAlignment.h"

#include <algorithm>

#include "HLogPrint.h"
#include "HSerialPort.h"
#include "HTiming.h"

namespace {

constexpr int kSendPauseMs = 40;  // between the purge and every frame
constexpr int kPllPauseMs = 40;   // around the reply of a PLL check

enum HSecondRead : int {
    SECOND_READ_NONE = 0,
    SECOND_READ_ENDS = 1,   // an ACK in the second read ends the tries
    SECOND_READ_GOES_ON = 2  // it is read, but the next try sends the frame again
};

}  // namespace

// How one acknowledged command waits for the radio.
struct HComAlignment::HAckShape {
    int nBeforeMs;     // before the first try
    int nAfterSendMs;  // between the frame and the first read of each try
    int nSecondRead;   // HSecondRead
    int nAfterMs;      // after the last try
    bool bLogTries;    // each try is logged with its VCO levels
};

namespace {
// The values index s_aShapes, so both lists must keep the same order.
enum HShape : int { SHAPE_CHANNEL, SHAPE_TUNE_LEVEL, SHAPE_SIMPLE, SHAPE_TX_RX };
}

const HComAlignment::HAckShape HComAlignment::s_aShapes[] = {
    {40, 40, SECOND_READ_NONE, 40, false},      // SHAPE_CHANNEL
    {0, 50, SECOND_READ_ENDS, 0, true},         // SHAPE_TUNE_LEVEL
    {0, 0, SECOND_READ_NONE, 0, false},         // SHAPE_SIMPLE: the frame's own pause only
    {50, 50, SECOND_READ_GOES_ON, 50, false},   // SHAPE_TX_RX
};

HComAlignment::HComAlignment(HSerialPort* pSerialPort, QWidget* pParent) : HQdCommonCommunication(IDD, pSerialPort, pParent)
{
}

HComAlignment::~HComAlignment() = default;

BOOL HComAlignment::SendData(BYTE* pFrame, int nLength)
{
    if (pFrame == nullptr || nLength < 3)
        return FALSE;
    // The last byte is overwritten, so callers must leave a place for it: in a five-byte frame the
    // sum of bytes 0 to 3 goes into byte 4.
    pFrame[nLength - 1] = CheckSum(pFrame, nLength - 1);
    for (int i = 0; i < nLength; ++i)
        DLG_TRACE(3, "SendData %02X", pFrame[i]);
    // The purge has to come before the write; afterwards it could throw away the reply to this
    // very frame.
    Purge();
    HTiming::Sleep(kSendPauseMs);
    return WritePort(pFrame, nLength) == HSerialPort::SERIAL_OK ? TRUE : FALSE;
}

BOOL HComAlignment::ReceiveData(BYTE nFirst, int nLength, BYTE* pPayload)
{
    if (nLength < 1)
        return FALSE;
    BYTE aReply[16] = {0};
    if (nLength > static_cast<int>(sizeof aReply))
        return FALSE;

    // The first byte may follow one stray byte; a time-out uses up a read as well.
    bool bFound = false;
    int nGot = 0;
    // With 0x31 expected, a stray 00 followed by 31 is accepted, and so is one time-out followed
    // by 31. Two wrong bytes fail.
    for (int nRead = 0; nRead < 2 && !bFound; ++nRead) {
        BYTE nByte = 0;
        if (ReadPort(&nByte, 1) != HSerialPort::SERIAL_OK)
            continue;
        aReply[0] = nByte;
        nGot = 1;
        bFound = nByte == nFirst;
    }
    BOOL bDone = bFound ? TRUE : FALSE;
    if (bFound && nLength > 1) {
        if (ReadPort(aReply + 1, nLength - 1) == HSerialPort::SERIAL_OK) {
            nGot = nLength;
            // pPayload needs room for nLength - 3 bytes. The nine-byte A/D reply copies bytes 2 to
            // 7, which are the six values.
            if (nLength > 3 && pPayload != nullptr)
                std::copy(aReply + 2, aReply + nLength - 1, pPayload);
        } else {
            bDone = FALSE;
        }
    }
    for (int i = 0; i < nGot; ++i)
        DLG_TRACE(1, "ReceiveData %02X", aReply[i]);
    return bDone;
}

// Makes up to ACK_TRIES attempts and returns the result of the last one made. nShape must be one
// of the HShape values, as it is used directly as an index.
BOOL HComAlignment::SendAcked(int nShape, const char* pszName, BYTE* pFrame, int nLength)
{
    const HAckShape& shape = s_aShapes[nShape];
    HTiming::Sleep(shape.nBeforeMs);
    BOOL bResult = FALSE;
    bool bEnded = false;
    for (int nTry = 0; nTry < ACK_TRIES && !bEnded; ++nTry) {
        // The logging reads up to pFrame[5], so a shape with bLogTries needs a frame of at least
        // six bytes. Only the seven-byte frame of ChangeTuneLevel uses it.
        if (shape.bLogTries)
            DLG_TRACE(1, "Send Command %02X-%02X", pFrame[3], pFrame[4]);
        bResult = SendData(pFrame, nLength);
        // A failed write uses up a try and skips the reads, since no reply can be expected.
        if (!bResult)
            continue;
        if (shape.bLogTries)
            DLG_TRACE(1, "Request %s %02X %02X %02X %02X", pszName, pFrame[2], pFrame[3], pFrame[4], pFrame[5]);
        HTiming::Sleep(shape.nAfterSendMs);
        bResult = ReceiveData(CMD_ACK, 1);
        if (bResult) {
            bEnded = true;
        } else if (shape.nSecondRead != SECOND_READ_NONE) {
            bResult = ReceiveData(CMD_ACK, 1);
            // Under SECOND_READ_GOES_ON an ACK found here does not stop the loop, and the next try
            // overwrites bResult. Such an ACK therefore counts only on the last try.
            bEnded = bResult && shape.nSecondRead == SECOND_READ_ENDS;
        }
    }
    HTiming::Sleep(shape.nAfterMs);
    if (!bResult)
        DLG_TRACE(1, "%s: the radio did not acknowledge command %02X in %d tries", pszName, pFrame[0], ACK_TRIES);
    return bResult;
}

BOOL HComAlignment::ChangeChannel(BYTE nGroup, BYTE nChannel)
{
    BYTE aFrame[] = {CMD_CHANNEL, 0x03, nGroup, nChannel, 0};
    const BOOL bDone = SendAcked(SHAPE_CHANNEL, "ChangeChannel", aFrame, sizeof aFrame);
    if (!bDone)
        DLG_TRACE(1, "ChangeChannel failed (group %d channel %d)", nGroup, nChannel);
    return bDone;
}

// aValues must hold AD_VALUE_COUNT bytes; it is written only when the whole reply arrived.
BOOL HComAlignment::ReadAdValues(BYTE* aValues, int nPauseMs)
{
    BYTE aFrame[] = {CMD_READ_AD, 0x01, 0};
    if (!SendData(aFrame, sizeof aFrame))
        return FALSE;
    HTiming::Sleep(nPauseMs);
    return ReceiveData(CMD_READ_AD, AD_REPLY_BYTES, aValues);
}

BOOL HComAlignment::ReadAdValue(int nIndex, int* pnValue)
{
    BYTE aValues[AD_VALUE_COUNT] = {0};
    // The index is checked before anything is sent, so a bad one costs no exchange with the radio.
    const bool bValidIndex = nIndex >= 0 && nIndex < AD_VALUE_COUNT;
    if (!bValidIndex || !ReadAdValues(aValues, 0)) {
        DLG_TRACE(1, "ReadAdValue failed (index %d)", nIndex);
        return FALSE;
    }
    if (pnValue != nullptr)
        *pnValue = aValues[nIndex];
    return TRUE;
}

int HComAlignment::ReadAdValue(int nIndex)
{
    int nValue = 0;
    return ReadAdValue(nIndex, &nValue) ? nValue : 0;
}

int HComAlignment::CheckPllLock()
{
    BYTE aValues[AD_VALUE_COUNT] = {0};
    const BOOL bRead = ReadAdValues(aValues, kPllPauseMs);
    // The pause stands before the result is tested, so the next command is spaced out after a
    // failed read too.
    HTiming::Sleep(kPllPauseMs);
    if (!bRead) {
        DLG_TRACE(1, "The A/D read failed: the PLL counts as unlocked");
        return -1;
    }
    // An indicator of 199 gives -1, while 200 returns the control voltage. That voltage may be 0,
    // so callers must test for a negative result, not for zero.
    if (aValues[AD_UNLOCK] < PLL_LOCKED_FROM) {
        DLG_TRACE(1, "PLL UnLock[UL:%02X]", aValues[AD_UNLOCK]);
        return -1;
    }
    DLG_TRACE(3, "PLL Lock[VCV:%02X]", aValues[AD_VCV]);
    return aValues[AD_VCV];
}

BOOL HComAlignment::ChangeTuneLevel(BYTE p1, BYTE p2, BYTE p3, BYTE p4)
{
    BYTE aFrame[] = {CMD_TUNE_LEVEL, 0x05, p1, p2, p3, p4, 0};
    return SendAcked(SHAPE_TUNE_LEVEL, "ChangeTuneLevel", aFrame, sizeof aFrame);
}

BOOL HComAlignment::ChangeTuneValue(BYTE a, BYTE b, BYTE c)
{
    BYTE aFrame[] = {CMD_TUNE_VALUE, 0x04, a, b, c, 0};
    return SendAcked(SHAPE_SIMPLE, "ChangeTuneValue", aFrame, sizeof aFrame);
}

BOOL HComAlignment::StartModulation(WORD nValue)
{
    // The value travels high byte first: 0x0123 is sent as 01 23.
    BYTE aFrame[] = {CMD_MODULATION, 0x03, static_cast<BYTE>(nValue >> 8), static_cast<BYTE>(nValue & 0xFF), 0};
    return SendAcked(SHAPE_SIMPLE, "StartModulation", aFrame, sizeof aFrame);
}

BOOL HComAlignment::SwitchModulation(BOOL bOn)
{
    BYTE aFrame[] = {CMD_SWITCH_MODULATION, 0x02, static_cast<BYTE>(bOn ? 1 : 0), 0};
    return SendAcked(SHAPE_SIMPLE, "SwitchModulation", aFrame, sizeof aFrame);
}

BOOL HComAlignment::RequestTx()
{
    BYTE aFrame[] = {CMD_REQUEST_TX, 0x01, 0};
    return SendAcked(SHAPE_TX_RX, "RequestTx", aFrame, sizeof aFrame);
}

BOOL HComAlignment::RequestRx()
{
    BYTE aFrame[] = {CMD_REQUEST_RX, 0x01, 0};
    return SendAcked(SHAPE_TX_RX, "RequestRx", aFrame, sizeof aFrame);
}

BOOL HComAlignment::ChangeAfSwitch(BOOL bOn)
{
    // On is sent as 3, not as 1 as in SwitchModulation.
    BYTE aFrame[] = {CMD_AF_SWITCH, 0x02, static_cast<BYTE>(bOn ? 3 : 0), 0};
    return SendAcked(SHAPE_SIMPLE, "ChangeAfSwitch", aFrame, sizeof aFrame);
}

BOOL HComAlignment::ChangeFreqDa(BYTE a, BYTE b, BYTE c)
{
    // The count of 4 covers the three values and the checksum, so it must change along with the
    // payload.
    BYTE aFrame[] = {CMD_FREQ_DA, 0x04, a, b, c, 0};
    return SendAcked(SHAPE_SIMPLE, "ChangeFreqDa", aFrame, sizeof aFrame);
}
