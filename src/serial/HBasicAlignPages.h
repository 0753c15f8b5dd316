#pragma once
// The two pages of the Basic Alignment sheet. Each shows the radio's adjustment values with a
// START button per value; START opens the alignment dialog of that value, and once the dialog
// ends with OK the page stores the new values in the image and writes the changed EEPROM words
// (and, after the RX tuning, the channel pages) into the radio at once, still in adjustment
// mode. The pages write nothing when the sheet closes.
#include <QString>

#include "HPropertyPage.h"
#include "HTypes.h"

class HAdjustBlockA;
class HChannels;
class HComAlignment;

class HBasicAlignPage : public HPropertyPage {
    Q_OBJECT
public:
    // What a START button opens.
    enum HAlignKind : int {
        ALIGN_NONE,
        ALIGN_VCO,
        ALIGN_FREQ_DA,
        ALIGN_RX_TUNE,
        ALIGN_THRESHOLD_NSQ,
        ALIGN_TIGHT_NSQ,
        ALIGN_RSSI,
        ALIGN_S_FULL_SCALE,
        ALIGN_TX_POWER,
        ALIGN_MAX_DEVIATION,
        ALIGN_SUB_AUDIO,
        ALIGN_SEQ_TONE,
    };
    static constexpr int MAX_WORDS = 4;
    static constexpr int WRITE_PAUSE_MS = 20;
    static constexpr int SHOWS_CHANNEL_TUNE = 100;  // a row's value is channel item 43 of channel (value - this)

    // One value of a page: its edit and label, what it shows, and what its START does.
    struct HAlignRow {
        int nEdit;
        int nLabel;
        int nShows;     // an item of the adjustment block, or SHOWS_CHANNEL_TUNE + channel
        int nStart;     // 0: the row has no button of its own
        int nKind;      // HAlignKind
        int nMode;      // VCO type, power level, narrow or DCS flag of the dialog
        int aWords[MAX_WORDS];  // EEPROM words written after OK, in order
        int nWords;
        BOOL bChannelPages;     // the channel pages in use follow the words
    };
    struct HAlignRows {
        const HAlignRow* pRows;
        int nCount;
        int aBandStatics[4];  // band, low edge, high edge, centre
    };

    HBasicAlignPage(const HDialogTemplate& tpl, const HAlignRows& rows, BYTE* pMainMemory, HPropertySheet* pSheet);

    void SetComAlignment(HComAlignment* pCom) { m_pCom = pCom; }
    void SetAdjustBlock(HAdjustBlockA* pAdjust) { m_pAdjust = pAdjust; }
    void SetChannels(HChannels* pChannels) { m_pChannels = pChannels; }

    // The row of a START button; null for none.
    const HAlignRow* FindStartRow(int nStart) const;

protected:
    BOOL InitEdit() override;
    BOOL InitStatic() override;
    void SetDataEdit() override;
    void OnButtonClicked(int nId) override;

    // START: the row's dialog, then, after OK, its values stored and written.
    void OnStart(const HAlignRow& row);
    // The row's dialog run modally on the shared objects: IDOK or IDCANCEL.
    virtual int RunAlignDialog(const HAlignRow& row);
    // Each listed word (and page) written after its pause, stopping at the first the radio
    // refused; FALSE then, with the failure shown.
    BOOL WriteRow(const HAlignRow& row);
    BOOL WriteBlockAfterPause(int nArea, int nBlock);
    void ShowWriteFailure();

    HComAlignment* m_pCom = nullptr;
    HAdjustBlockA* m_pAdjust = nullptr;
    HChannels* m_pChannels = nullptr;

private:
    HAlignRows m_rows;
};

// "Alignment": VCO, frequency D/A, RX tuning, squelch and S-meter, and the RSSI unit.
class HBasicAlign1Page : public HBasicAlignPage {
    Q_OBJECT
public:
    enum {
        IDD = 194,
        IDC_BAND = 4820,
        IDC_VCO_REFRESH = 5042,
        IDC_UNIT_FIRST = 6533,  // 6533-6537: RSSI unit 0-4
        IDC_UNIT_LAST = 6537,
    };
    static constexpr int TRIM_PAGE_FIRST = 92;  // the tuning table's pages
    static constexpr int TRIM_PAGE_LAST = 94;
    static constexpr UINT IDS_VCO_REFRESH_ASK = 8020;

    HBasicAlign1Page(BYTE* pMainMemory, HPropertySheet* pSheet);

    // TRUE on a band-0 radio with a TX VCO trim in its tuning table.
    BOOL CheckTrimTxVco();
    // The trims set to 0 and written into the radio, after a question.
    void OnVcoRefresh();

protected:
    void AcquireData() override;
    BOOL InitOther() override;
    void SetDataEdit() override;
    void OnButtonClicked(int nId) override;
    void OnCheckClicked(int nId) override;
};

// "Basic2": TX power, maximum deviation, sub-audio and sequential-tone deviation.
class HBasicAlign2Page : public HBasicAlignPage {
    Q_OBJECT
public:
    enum {
        IDD = 200,
        IDC_BAND = 1030,
        IDC_LABEL_LOW_HIGH = 6701,
        IDC_LABEL_LOW_MID = 6702,
        IDC_LABEL_E_LOW = 6703,
    };

    HBasicAlign2Page(BYTE* pMainMemory, HPropertySheet* pSheet);

protected:
    BOOL InitStatic() override;
};
