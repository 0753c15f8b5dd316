#pragma once
// What one radio session is asked to do: the line settings, the buffers and the lists of
// EEPROM words and FLASH pages to move. The command handler fills it, the session dialog
// consumes it and writes back its error code and status text.
#include <QString>
#include <vector>
#include "HGlobals.h"
#include "HTypes.h"

// Object types of HEventData::m_nObjectType.
constexpr int EVENT_OBJECT_PLAIN = 0;
constexpr int EVENT_OBJECT_COM_REQUEST = 1;

// Session error codes (HComRequest::m_nErrorCode).
constexpr int COM_ERROR_SILENT = 0;   // the radio was silent or answered wrongly
constexpr int COM_ERROR_PORT = 1;     // communication error
constexpr int COM_ERROR_TIMEOUT = 2;  // time-out

// The minimal record a session dialog passes around. No virtual destructor on purpose: the
// object type says what the record really is (DeleteEventData).
class HEventData {
public:
    HEventData() = default;

    int m_nEvent = 0;
    int m_nObjectType = EVENT_OBJECT_PLAIN;
};

// Inclusive (start, end) block ranges of one area, processed in list order. Start and end
// are appended together so the two lists never differ in length.
class HBlockRanges {
public:
    // A FLASH read end of this value stands for the last page that holds channels.
    static constexpr BYTE LAST_CHANNEL_PAGE = 255;

    void Add(BYTE nStart, BYTE nEnd);
    void RemoveAll();

    int GetCount() const { return static_cast<int>(m_aStart.size()); }
    BYTE GetStart(int k) const { return m_aStart[static_cast<size_t>(k)]; }
    BYTE GetEnd(int k) const { return m_aEnd[static_cast<size_t>(k)]; }
    void SetEnd(int k, BYTE nEnd) { m_aEnd[static_cast<size_t>(k)] = nEnd; }

    // Replaces every end of LAST_CHANNEL_PAGE by start + nChannelPages (kept as a byte),
    // raised to nMinimumEnd when it falls below it.
    void ResolveLastChannelPage(int nChannelPages, int nMinimumEnd = 0);

    // Blocks the ranges cover; a range whose end lies before its start moves nothing.
    int GetBlockCount() const;

private:
    std::vector<BYTE> m_aStart;
    std::vector<BYTE> m_aEnd;
};

class HComRequest : public HEventData {
public:
    HComRequest();
    ~HComRequest() = default;

    // The speed before the change is kept, so a session can tell where it came from.
    void SetBaudRate(int nBaudRate);

    int m_nErrorCode = COM_ERROR_SILENT;
    int m_nPortType;
    QString m_strStatus;
    int m_nByteSize = 8;
    int m_nStopBits = 2;  // two stop bits
    int m_nParity = 0;    // no parity
    int m_nBaudRate = 9600;
    int m_nSavedBaudRate = 9600;
    int m_nPortNo = 1;
    int m_nNoEcho = 0;    // the cable echoes every byte
    BYTE* m_pWorkBuffer = nullptr;  // not owned
    BYTE* m_pImage = nullptr;       // not owned

    HBlockRanges m_aEepromRead;
    HBlockRanges m_aFlashRead;
    HBlockRanges m_aEepromWrite;
    HBlockRanges m_aFlashWrite;
};

// Deletes a record by its object type, so a request handed round as HEventData is
// destroyed as a request. Neither buffer of a request is freed.
void DeleteEventData(HEventData* pData);
