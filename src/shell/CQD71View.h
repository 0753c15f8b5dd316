#pragma once
// The main view: the header of the loaded image, the group selector and the channel grid, one
// row per channel of the group shown. It keeps its own decoded copy of the image's channels and
// records: it reloads them from the document's image on WM_LOADDATA and commits its channels
// into the image on WM_SAVEDATA, so every command that works on the whole image sees what the
// user edited. The records are plain members, so a view needs no image until it is first
// updated, and its column texts need no window at all.
#include <QString>
#include <QWidget>

#include "HChannelCellText.h"
#include "HChannels.h"
#include "HColumnGroups.h"
#include "HDialogTemplate.h"
#include "HHardwareData.h"
#include "HMarketingData.h"
#include "HMiscData.h"
#include "HOptionData.h"
#include "HTypes.h"

class HMainWindowLinks;
class HQdFlexgrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPrinter;
struct HPrintInfo;
class HReportPrinter;

class CQD71View : public QWidget {
    Q_OBJECT
public:
    // Form 101 and its controls.
    static constexpr UINT IDD = 101;
    static constexpr int IDC_HEADER_BOX = 1011;
    static constexpr int IDC_GRID = 1012;
    static constexpr int IDC_LABEL_FIRST = 1100;  // 1100-1105
    static constexpr int IDC_VALUE_FIRST = 1110;  // 1110-1115
    static constexpr int IDC_GROUP_TAG = 1120;
    static constexpr int IDC_CHANNELS_LEFT = 1121;
    static constexpr int IDC_CHANNELS_FRAME = 1122;
    static constexpr int IDC_GROUP_COMBO = 7729;
    static constexpr int IDC_GROUP_COMBO_SPARE = 7730;
    static constexpr int HEADER_COUNT = 6;
    // The grid's help context: the form number in bits 16-30, the grid's id below, bit 31 set.
    static constexpr DWORD GRID_HELP_CONTEXT = 0x806503F4;
    static constexpr int HEADER_ROWS = 2;
    static constexpr int COLUMN_COUNT = HColumnGroups::COLUMN_COUNT;
    static constexpr DWORD COLOR_AUS_CB_LOCKED = 0xFFFFD2;
    static constexpr DWORD COLOR_WHITE = 0xFFFFFF;
    static constexpr DWORD COLOR_NOT_IN_USE = 0xDCDCDC;
    static constexpr UINT ID_AUTO_VOTE = HColumnGroups::FIRST_ITEM_COMMAND + HColumnGroups::GROUP_AUTO_VOTE;

    explicit CQD71View(QWidget* pParent = nullptr);
    ~CQD71View() override;

    // ---- Framework steps ----
    // First update for a frame: takes the frame's image, then OnUpdate.
    void OnInitialUpdate(HMainWindowLinks* pFrame);
    // The header's printer line again, from g_strPrinterName.
    void ShowPrinterName();
    // The document changed its image as a whole (new, opened, saved).
    void OnUpdate();

    // ---- The private messages ----
    void OnLoadData();
    // Takes an edit still open in the grid first.
    void OnSaveData();
    // A cell still being typed into (or a drop-down still open) ends as Enter ends it: its text
    // goes into the channels by the same rules, or is refused as Enter refuses it. Everything
    // that reads the channels or changes the group shown calls it first.
    void TakeOpenEdit();

    // ---- What others ask of the view ----
    void SetTagColumnRequest(int nRequest) { m_bTagColumnRequest = nRequest; }
    int GetTagColumnRequest() const { return m_bTagColumnRequest; }
    // Item data of the group combo's selection; -1 when nothing is selected.
    int GetSelectedGroup() const;
    int GetCurrentGroup() const { return m_nCurrentGroup; }
    // Absolute index of the channel in the grid's current row.
    int GetCurrentChannel() const { return m_nCurrentChannel; }
    // The channel uses DCS on the side that the miscellaneous ARTS mode names (read from the
    // image each time): both sides, decode or encode; the AUS CB group's channels by their
    // table tone.
    BOOL IsDcsChannel(int nChannel) const;
    // Loads the records from any image without touching the window (the reports use it).
    void LoadImageData(const BYTE* pImage);
    BYTE* GetMainMemory() const { return m_pMainMemory; }

    HChannels& GetChannels() { return m_channels; }
    const HChannels& GetChannels() const { return m_channels; }
    const HMarketingData& GetMarketing() const { return m_marketing; }
    const HHardwareData& GetHardware() const { return m_hardware; }
    const HOptionData& GetOption() const { return m_option; }
    const HMiscData& GetMisc() const { return m_misc; }
    // The column texts of the channels as the grid shows them (for the group shown).
    HChannelCellText GetCellText() const;
    const QString& GetDecimal() const { return m_strDecimal; }
    HQdFlexgrid& GetGrid() const { return *m_pGrid; }
    QComboBox* GetGroupCombo() const { return m_pGroupCombo; }
    QLabel* GetHeaderValue(int i) const;
    QLabel* GetStatic(int nId) const;

    // ---- The grid ----
    void RefreshView();
    // Paints one column of a row from the channel store.
    void SetCell(int nRow, int nCol, int nChannel);
    // All columns of the row, then its colours.
    void SetRowData(int nRow, int nChannel);
    // Text colour by whether the channel is in use, and the check pictures that depend on it.
    void SetRowColor(int nRow, int nChannel);
    // Repaints what a change of one column affects.
    void UpdateCell(int nRow, int nCol, int nChannel);
    // The group shown is the AUS CB group.
    BOOL IsAusCbGroup() const;

    // ---- Column groups ----
    void ShowColumnGroups();
    int SetColumnGroup(int nGroup, int nOldVisible);
    void AdjustColumns();
    // The Item menu's group entries (32821 + group).
    void OnItem(UINT nId);
    BOOL IsItemEnabled(UINT nId) const;
    BOOL IsItemChecked(UINT nId) const;
    HColumnModel GetColumnModel() const;

    // ---- Reports ----
    // File > Export to CSV: the grid's channels committed, then the export of the image.
    void OnExportCsv();
    // File > Print and Print Preview on the printer chosen in Print Setup (a printer of
    // their own when there is none).
    void OnFilePrint(QPrinter* pPrinter = nullptr);
    void OnFilePrintPreview(QPrinter* pPrinter = nullptr);
    // Prints the report on the printer: the pages the printer was given, or all of them for
    // a preview. FALSE when the printer could not be painted on.
    BOOL PrintDocument(QPrinter* pPrinter, BOOL bPreview);

    void OnSelChangeGroup();
    void LayoutControls(int cx, int cy);

    // ---- The customising path and the AUS CB default image (CQD71ViewCustomize.cpp) ----
    // Shift+F11: the access word, then the Marketing dialog with its customize code open.
    void OnCustomize();
    // After OK in the Marketing dialog (either path): the image is changed, and the AUS CB
    // radio type writes its default image into the radio.
    void OnMarketingOk();
    // Writes the AUS CB default image into the radio; 0 when nothing was sent.
    int DownloadAusCbDefault();
    // The access word of the customising path: the settings file's, else the program's own.
    static QString GetCustomizeWord();

    // ---- Editing the channels in the grid ----
    // How an edit was asked for.
    static constexpr int EDIT_DOUBLE_CLICK = 0;
    static constexpr int EDIT_ENTER = 1;
    static constexpr int EDIT_SPACE = 2;
    static constexpr int TAG_LENGTH = 8;
    // Edits the current channel's value in column nCol; TRUE when the key or click is used up,
    // FALSE when the grid goes on with its own edit of the cell.
    BOOL EditCell(int nRow, int nCol, int nHow);
    // EditCell on every selected row in column nCol (only the first row for the columns with a
    // picker or a rule over the group).
    BOOL EditSelectedCells(int nRow, int nCol, int nHow);
    // After ARTS was switched on: gives the channel a DCS code on the side the miscellaneous
    // ARTS mode names, and lets the user pick it.
    void SelectArtsDcsCode(int nRow, int nCol, int nChannel);
    // Absolute channel of a data row (its number in column 0, less 1); -1 for any other row.
    int RowChannel(int nRow) const;

    // ---- Copy and paste ----
    // Copy and Paste of the Edit menu: the text of the selected cells to the clipboard, and one
    // clipboard text into the selection's first column of every selected row. Both act only
    // while the grid itself has the keyboard focus.
    void OnEditCopy();
    void OnEditPaste();
    // The grid's context menu: the Edit menu's Copy and Paste at the point (global).
    void OnContextMenu(QWidget* pWindow, const QPoint& point);
    static void SetClipboardText(const QString& strText);
    // Empty when the clipboard holds no text.
    static QString GetClipboardText();
    void PasteText(const QString& strText);
    // TRUE when the cell took the text; a refused text changes nothing.
    BOOL PasteCell(int nRow, int nCol, const QString& strText);

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void CreateControls();
    void CreateCustomizeKey();
    void RemoveAutoVoteMenuItem();
    void CheckCurrentGroup();
    void SetGridRows();
    void SetHeaderText();
    void InitGroupCombo();
    void InitComboLists();
    void SetComboList(int nCol);
    void SetGridData();
    void LoadGridWidth();
    void SetCheckCell(int nRow, int nCol, int nChannel, BOOL bSet);
    void SetCellScan(int nRow, int nChannel);
    void SetCellVote(int nRow, int nChannel);
    int DataRowCount() const;
    void OnAfterUserResizeGrid();
    void OnRowColChangeGrid();
    // The grid's edit cycle, its keys and mouse, and the view's hot keys.
    void ConnectEditEvents();
    void OnBeforeEditGrid(int nRow, int nCol, bool* pCancel);
    void OnKeyPressEditGrid(int nRow, int nCol, int* pKey);
    int FilterToneKey(int nCol, int nKey) const;
    void OnValidateEditGrid(int nRow, int nCol, bool* pCancel);
    void OnAfterEditGrid(int nRow, int nCol);
    bool PreTranslateMessage(QObject* pTarget, QEvent* pEvent);
    bool OnGridKey(QEvent* pEvent);
    bool OnHotKey(QEvent* pEvent);
    // A key press of the key without Ctrl, Alt or Meta.
    static bool IsPlainKey(const QEvent* pEvent, int nKey);
    // The help of the grid's current column.
    void ShowGridHelp();
    void OnFileData();
    BOOL IsLocked(int nChannel, int nItem) const;
    int GetArtsMode() const;
    // The option unit fixes the option board's number (common value 8 is 6 or more).
    BOOL IsOptionBoardFixed() const;
    void ClearArtsWithoutDcs(int nChannel);
    // The pickers; TRUE when the user chose a value with OK.
    bool PickTone(int nMode, const QString& strTitle, int nValue, int& nChosen);
    void EditPriority(int nRow, int nChannel, BOOL& bConsumed);
    void EditToneByPicker(int nRow, int nCol, int nChannel);
    void EditSquelch(int nRow, int nChannel);
    void EditSignallingNumber(int nRow, int nChannel);
    // Column by column rules of a paste.
    BOOL PasteChannel(int nChannel, const QString& strText);
    BOOL PastePriority(int nChannel, const QString& strText);
    BOOL PasteSignallingNumber(int nChannel, const QString& strText);
    void SetStaticText(int nId, const QString& strText);
    void SendIdlePrompt();
    // Print steps.
    void OnPreparePrinting();
    void OnBeginPrinting(QPainter* pDC, HPrintInfo* pInfo);
    void OnPrint(QPainter* pDC, HPrintInfo* pInfo);
    void OnEndPrinting();
    void OnEndPrintPreview();

    HQdFlexgrid* m_pGrid = nullptr;     // owned by the view's widget tree
    HChannels m_channels;
    int m_nCurrentChannel = 0;
    int m_nCurrentGroup = 0;
    BYTE* m_pMainMemory = nullptr;
    HMarketingData m_marketing;
    QLabel* m_stLabel[HEADER_COUNT] = {};
    QLabel* m_stValue[HEADER_COUNT] = {};
    QLabel* m_stChannels[2] = {};
    QGroupBox* m_grpHeader = nullptr;
    QComboBox* m_pGroupCombo = nullptr;
    QComboBox* m_pGroupComboSpare = nullptr;
    HHardwareData m_hardware;
    HOptionData m_option;
    HMiscData m_misc;
    HReportPrinter* m_pReportPrinter = nullptr;
    int m_bTagColumnRequest = 0;
    QString m_strDecimal;               // decimal separator of the user's locale
    HMainWindowLinks* m_pFrame = nullptr;
    HControlMap m_controls;
};
