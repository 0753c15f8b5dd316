#pragma once
// The commands of the radio's adjustment mode: go to a channel, report the A/D readings, set
// the power and tuning levels and values, start or switch the modulation, transmit, receive,
// switch the audio path, set the frequency D/A. The port must already be in adjustment mode;
// the object is never shown and never closes the port. Every command reports through its
// result and the log only: it shows nothing and touches no request.
#include "HQdCommonCommunication.h"

class HComAlignment : public HQdCommonCommunication {
public:
    enum { IDD = 179 };

    // Command bytes.
    static constexpr BYTE CMD_CHANNEL = 0x30;
    static constexpr BYTE CMD_READ_AD = 0x31;
    static constexpr BYTE CMD_TUNE_LEVEL = 0x32;
    static constexpr BYTE CMD_TUNE_VALUE = 0x33;
    static constexpr BYTE CMD_REQUEST_TX = 0x34;
    static constexpr BYTE CMD_REQUEST_RX = 0x35;
    static constexpr BYTE CMD_MODULATION = 0x36;
    static constexpr BYTE CMD_SWITCH_MODULATION = 0x37;
    static constexpr BYTE CMD_AF_SWITCH = 0x39;
    static constexpr BYTE CMD_FREQ_DA = 0x3B;

    static constexpr int ACK_TRIES = 6;
    static constexpr int AD_REPLY_BYTES = 9;  // 0x31, one byte, d0-d5, one byte
    static constexpr int AD_VALUE_COUNT = 6;
    static constexpr int AD_VCV = 4;          // VCO control voltage
    static constexpr int AD_UNLOCK = 5;       // PLL lock indicator: 200 and above is locked
    static constexpr int PLL_LOCKED_FROM = 200;

    HComAlignment(HSerialPort* pSerialPort, QWidget* pParent);
    ~HComAlignment() override;

    // Puts the sum into the frame's last byte and writes the frame (the echo read back);
    // TRUE = written. A frame shorter than 3 bytes is not sent.
    BOOL SendData(BYTE* pFrame, int nLength);
    // TRUE = a reply of nLength bytes starting with nFirst came; its bytes 2 .. nLength - 2
    // go into pPayload when one is given. The reply's last byte is not examined.
    BOOL ReceiveData(BYTE nFirst, int nLength, BYTE* pPayload = nullptr);

    BOOL ChangeChannel(BYTE nGroup, BYTE nChannel);
    // A/D value d(nIndex), 0 when the radio did not answer.
    int ReadAdValue(int nIndex);
    // The same, telling an unanswered read from a reading of 0: TRUE = *pnValue is d(nIndex).
    BOOL ReadAdValue(int nIndex, int* pnValue);
    // The VCO control voltage (0-255) when the PLL is locked; -1 unlocked or unanswered.
    int CheckPllLock();
    BOOL ChangeTuneLevel(BYTE p1, BYTE p2, BYTE p3, BYTE p4);
    BOOL ChangeTuneValue(BYTE a, BYTE b, BYTE c);
    BOOL StartModulation(WORD nValue);
    BOOL SwitchModulation(BOOL bOn);
    BOOL RequestTx();
    BOOL RequestRx();
    BOOL ChangeAfSwitch(BOOL bOn);
    BOOL ChangeFreqDa(BYTE a, BYTE b, BYTE c);

private:
    struct HAckShape;
    static const HAckShape s_aShapes[];

    // The tries of an acknowledged command, as its shape (a row of s_aShapes) says.
    BOOL SendAcked(int nShape, const char* pszName, BYTE* pFrame, int nLength);
    // One A/D request and its reply into aValues.
    BOOL ReadAdValues(BYTE* aValues, int nPauseMs);
};
