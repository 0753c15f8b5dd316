#pragma once
// The small window that runs every radio session. A command sends it one request; the dialog
// looks up the request's event number in its table, runs that handler inside the sender's
// call and shows the request's status text in a box whose icon tells success, refusal or
// failure. What the handlers share lives here too: the opening and the end of a clone-mode
// session, the range transfers with the progress bar, the download marker, and the checks of
// the radio's production code, programming password and hardware type.
#include <QString>
#include <array>

#include "HQdCommonCommunication.h"

class HQD71CommunicationDialog : public HQdCommonCommunication {
public:
    enum { IDD = 162 };

    // Event numbers of the requests.
    enum Event : int {
        EVENT_UPLOAD = 0,
        EVENT_DOWNLOAD = 1,
        EVENT_ALIGN_START = 2,
        EVENT_ALIGN_START_FAIL = 3,
        EVENT_ALIGN_END = 4,
        EVENT_CH_FINE_ALIGN_START = 5,
        EVENT_CH_FINE_ALIGN_END = 6,
        EVENT_CH_FINE_ALIGN_CANCEL = 7,
        EVENT_ADJ_RECOVERY_START = 8,
        EVENT_ADJ_RECOVERY_END = 9,
        EVENT_EMPTY = 10,
        EVENT_ADD_CHANNEL_UPLOAD = 11,
        EVENT_AUS_CB_UPDATE = 12,
        EVENT_MAINTENANCE = 13,
        EVENT_COUNT = 14,
    };

    // Results of the handlers.
    static constexpr int RESULT_OK = 0;
    static constexpr int RESULT_FAILED = 1;
    static constexpr int RESULT_ALIGN_WRITTEN = 2;    // alignment start failed after writing
    static constexpr int RESULT_AUS_CB_REFUSED = 203;

    // The constructor's mode.
    static constexpr int MODE_UPLOAD = 0;
    static constexpr int MODE_DOWNLOAD = 1;

    // PasswordCheck.
    static constexpr int PASSWORD_OK = 0;
    static constexpr int PASSWORD_FAILED = 1;
    static constexpr int PASSWORD_CANCELLED = 2;
    static constexpr int PASSWORD_TRIES = 3;
    static constexpr int PASSWORD_LENGTH = 6;
    static constexpr UINT IDS_PASSWORD_MISMATCH = 123;

    static constexpr int SESSION_PAUSE_MS = 2000;  // after the handshake, whatever its outcome
    static constexpr int ADJUST_BAUD_RATE = 9600;  // adjustment mode always runs at this speed
    static constexpr int IDC_OK = 1;
    static constexpr int IDC_CANCEL = 2;

    // Window captions are padded with blanks to these lengths.
    static constexpr int CAPTION_LENGTH_TRANSFER = 96;  // "Upload", "Download"
    static constexpr int CAPTION_LENGTH_SERVICE = 97;   // the alignment and recovery captions

    // Result texts the handlers leave in the request.
    static constexpr const char* TEXT_PORT_OPEN_ERROR = "Port Open Error!";
    static constexpr const char* TEXT_COMMUNICATION_ERROR = "Communication Error!";
    static constexpr const char* TEXT_TIMEOUT = "TimeOut!";
    static constexpr const char* TEXT_SWITCH_RADIO_ON = "Switch radio On!";
    static constexpr const char* TEXT_DOWNLOAD_COMPLETE = "Download Complete!";
    static constexpr const char* TEXT_BASIC_ALIGNMENT_FINISHED = "Basic Alignment is Finished!";
    static constexpr const char* TEXT_CH_FINE_ALIGNMENT_FINISHED = "Channel Fine Alignment is Finished!";
    static constexpr const char* TEXT_ADJ_RECOVERY_COMPLETE = "Adjustment Recovery Complete!";
    // Status line while a writing event writes.
    static constexpr const char* TEXT_NOW_DOWNLOADING = "Now downloading";
    // Status line while the pages of newly allocated channels are read (spelled so).
    static constexpr const char* TEXT_NOW_UPLOADING_ADDED = "Now uploadling added Channel Data.";

    using EventHandler = int (HQD71CommunicationDialog::*)(HComRequest* pRequest);

    // The two flags every handler that talks to the radio keeps.
    struct HSessionFlags {
        BOOL bOk = TRUE;
        BOOL bError = FALSE;
        int Result() const { return bError ? RESULT_FAILED : RESULT_OK; }
        void Fail()
        {
            bOk = FALSE;
            bError = TRUE;
        }
    };

    // nMode: MODE_UPLOAD or MODE_DOWNLOAD (only its low 8 bits count). Starts the idle worker.
    HQD71CommunicationDialog(int nMode, HSerialPort* pSerialPort, QWidget* pParent);
    ~HQD71CommunicationDialog() override;

    int GetMode() const { return m_nMode; }

    // Ends the window: hides it and stops the worker. Once; the destructor does it otherwise.
    void DestroyWindow();

    // The handler of an event; null for an event without one.
    EventHandler GetEventHandler(int nEvent) const;

    // TRUE only for the refused AUS CB update.
    static BOOL IsWarningResult(const HComRequest* pRequest, int nResult);
    // TRUE = the radio is a model this program may program (EEPROM words 1 and 16).
    BOOL ProductionCodeCheck(HComRequest* pRequest);
    // PASSWORD_OK, PASSWORD_FAILED or PASSWORD_CANCELLED. Reads FLASH page 1 into the work buffer.
    int PasswordCheck(HComRequest* pRequest);
    // TRUE = both images carry the same region code.
    static BOOL HardwareTypeCheck(const BYTE* pFileImage, const BYTE* pRadioImage);
    // Allocated channels / 3: the index of the last channel page in use, counted from page 8.
    static int GetChannelPageCount(const BYTE* pImage);
    // FLASH pages the request will read (from its work buffer) or write (from its image); a
    // "last channel page" end is replaced by the real page in the request's lists.
    int CalcReadPageCount(HComRequest* pRequest);
    int CalcWritePageCount(HComRequest* pRequest);

    static QString PaddedCaption(const QString& strWords, int nLength);

    int GetProgressPos() const { return m_nProgressPos; }

protected:
    const HDialogTemplate* GetDialogTemplate() const override;
    BOOL OnInitDialog() override;
    int OnEvent(HEventData* pData) override;
    void OnInit() override;
    virtual void OnDestroy();

    void SetEventHandler(int nEvent, EventHandler pfnHandler);

    // Opening of a clone-mode session: the port, the handshake, then the pause in any case.
    // FALSE (flags failed, status text set) when the port or the handshake failed.
    BOOL OpenSession(HComRequest* pRequest, HSessionFlags& flags, int nPauseMs = SESSION_PAUSE_MS);
    // End of every session: the reset frame and the port closed, whether it is open or not.
    void EndSession(HComRequest* pRequest);
    // One pair of range lists, only when flags.bOk holds as it begins. A failed block fails the
    // flags, sets "Communication Error!" and ends its range; the later ranges are still started.
    void ReadRanges(HComRequest* pRequest, int nArea, const HBlockRanges& ranges, BYTE* pBuffer, HSessionFlags& flags);
    void WriteRanges(HComRequest* pRequest, int nArea, const HBlockRanges& ranges, BYTE* pBuffer, HSessionFlags& flags);
    // EEPROM word 255 of the request's image: FF FF before the writes, A5 5A after them. Only
    // while flags.bOk holds, so an interrupted download leaves FF FF in the radio.
    void WriteDownloadMarker(HComRequest* pRequest, BOOL bFinished, HSessionFlags& flags);

    void ResetProgress();
    void SetProgressRange(int nPages);
    void SetProgressPos(int nPos);

    // A box with the string-table text nId under a caption of its own; the answer.
    static int MessageBoxCaptioned(const QString& strCaption, UINT nId, UINT nStyle);
    // The status text of a failed handshake, by the request's error code.
    static QString HandshakeFailureText(const HComRequest* pRequest);
    // The session's window caption, padded as every service session pads it.
    void SetServiceCaption(const char* pszWords);
    // The radio restarted and taken into adjustment mode at 9600 baud on the session's port,
    // which then stays open; FALSE (status text set, port closed) when that failed.
    BOOL EnterAdjustMode(HComRequest* pRequest);
    // The opening of an alignment start with the radio's production code and password, then
    // the read lists into the work buffer; FALSE (session ended, status text set) on a failure.
    BOOL ReadForAlignment(HComRequest* pRequest, HSessionFlags& flags);
    // The write lists from the request's image under "Now downloading", EEPROM then FLASH,
    // bracketed by the download marker when bMarker holds.
    void WriteLists(HComRequest* pRequest, BOOL bMarker, HSessionFlags& flags);

    // The transfer events (HUploadEvent.cpp, HDownloadEvent.cpp).
    int UploadEvent(HComRequest* pRequest);
    int DownloadEvent(HComRequest* pRequest);
    // Nothing to do; result 0.
    int EmptyEvent(HComRequest* pRequest);
    // The pages of newly allocated channels (HAddChannelUploadEvent.cpp); never a result box.
    int AddChannelUploadEvent(HComRequest* pRequest);
    // The AUS CB default image into the radio (HAusCbUpdateEvent.cpp).
    int AusCbUpdateEvent(HComRequest* pRequest);
    // The narrowband flag word reset after a question (HMaintenanceEvent.cpp).
    int MaintenanceEvent(HComRequest* pRequest);
    // Basic Alignment (HAlignEvents.cpp): the start that writes the set-up file and enters
    // adjustment mode, the write-back after a start that failed while writing, and the end.
    int AlignStartEvent(HComRequest* pRequest);
    int AlignStartFailEvent(HComRequest* pRequest);
    int AlignEndEvent(HComRequest* pRequest);
    // CH Fine Alignment (HChFineAlignEvents.cpp): start, end with the channel pages, cancel.
    int ChFineAlignStartEvent(HComRequest* pRequest);
    int ChFineAlignEndEvent(HComRequest* pRequest);
    int ChFineAlignCancelEvent(HComRequest* pRequest);
    // Adjustment Recovery (HAdjRecoveryEvents.cpp): the reading and the writing of the rebuild.
    int AdjRecoveryStartEvent(HComRequest* pRequest);
    int AdjRecoveryEndEvent(HComRequest* pRequest);

    // A minimised session window shows the program's icon.
    void paintEvent(QPaintEvent* pEvent) override;

private:
    struct HEventEntry {
        int nEvent;
        const char* pszName;
        EventHandler pfnHandler;
    };
    static const HEventEntry s_aEventTable[EVENT_COUNT];

    void TransferRanges(HComRequest* pRequest, int nArea, const HBlockRanges& ranges, BYTE* pBuffer, BOOL bWrite,
                        HSessionFlags& flags);
    void StepProgress();
    static void ShowProgress(QProgressBar* pBar);
    int CalcPageCount(HComRequest* pRequest, HBlockRanges& ranges, const BYTE* pImage);

    int m_nMode;
    std::array<EventHandler, EVENT_COUNT> m_aEventTable{};
    int m_nProgressPos = 0;
    BOOL m_bDestroyed = FALSE;
    // Every block written also goes to the debug output (the end of Basic Alignment).
    BOOL m_bTraceWrites = FALSE;
};
