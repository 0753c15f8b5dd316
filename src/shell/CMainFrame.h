#pragma once
// The main window: menu, toolbar, status bar and the view. It runs the settings commands on
// the document's image (commit the view, run the dialog, mark the image modified on OK, reload
// the view), the help commands and closing, and answers what the dialogs ask of the main window.
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QSize>

#include "CMainFrameDialogs.h"
#include "HMainMenu.h"
#include "HMainWindowLinks.h"
#include "HTypes.h"

class CQD71App;
class CQD71Doc;
class CQD71View;
class HComRequest;
class HSingleInstance;
class QAction;
class QLabel;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow, public HMainWindowLinks {
    Q_OBJECT
public:
    static constexpr int MIN_WIDTH = 860;
    static constexpr int MIN_HEIGHT = 400;

    // pApp carries the application's commands (File Open, Print Setup, recent files);
    // pInstance is told which window a second start brings to the front. Both may be null.
    CMainFrame(CQD71Doc* pDoc, CQD71App* pApp = nullptr, HSingleInstance* pInstance = nullptr);
    ~CMainFrame() override;

    // Size from the settings file, menus, toolbar, status bar, view; the window stays hidden.
    BOOL Create();
    // The frame holds an image worth remembering: from now on closing writes the settings.
    void SetReady() { m_bReady = true; }

    // ---- What the document, the view and the dialogs ask (HMainWindowLinks) ----
    BYTE* GetMainMemory() override;
    QWidget* GetMainView() override;
    BOOL IsAusCbModel() override;
    int GetSignallingType() override { return m_nSignallingType; }
    // The type chosen in the Signalling Type dialog, before the view re-reads the image.
    void SetSignallingType(int nType) { m_nSignallingType = nType; }
    void UpdateSignallingType() override;
    void SetTagColumnRequest(int nRequest) override;
    BOOL NewImage(int nBand, int nProductType) override;
    BOOL OpenUntitledImage(const QString& strPath) override;

    CQD71View* GetView() const { return m_pView; }
    CQD71Doc* GetDocument() const { return m_pDoc; }

    // ---- Commands ----
    void OnCommand(UINT nId);
    BOOL IsCommandEnabled(UINT nId);
    // Brings every menu item, toolbar button and key of the commands up to date.
    void UpdateCommandUI();
    // The menu's action of a command (the toolbar's for the toolbar-only commands).
    QAction* GetAction(UINT nId) const;
    QToolBar* GetToolBar() const { return m_pToolBar; }

    void OnFileNew();
    void OnMenuCommon(UINT nId);
    void OnMenuSignalling(UINT nId);
    void OnMenuHelp(UINT nId);
    void OnConfigure();
    // View > Item > Visible: every column group at once.
    void OnItemVisible();
    void OnReportCommand(UINT nId);
    // Help requests: 11 the contents, 1 a context (data = context id).
    void WinHelp(DWORD dwData, UINT nCmd);

    // ---- Radio and Channel menus (CMainFrameRadio.cpp) ----
    // Upload, Download and Maintenance; the alignment commands come with their sheets.
    void OnMenuRadio(UINT nId);
    void OnUpload() { OnMenuRadio(ID_RADIO_UPLOAD); }
    void OnDownload() { OnMenuRadio(ID_RADIO_DOWNLOAD); }
    // Channel Allocations/Group Alpha Tag; channel pages newly in use are read from the radio.
    void OnMenuChannel();
    // The image made ready for a Download.
    void PrepareDownload(BYTE* pImage);
    // The channel-group areas of groups 8-31, which no Download writes, set to fixed values.
    void ClearDownloadAreas(BYTE* pImage);
    static void ClearToneModeBit(BYTE* pImage);

    // ---- Alignment commands (CMainFrameAlign.cpp, CMainFrameRecovery.cpp) ----
    static BOOL IsAlignmentCommand(UINT nId);
    // Basic Alignment: the radio's data replace the document, which is then untitled.
    void OnBasicAlignment();
    // CH Fine Alignment and Adjustment Recovery work on buffers of their own.
    void OnChFineAlignment();
    void OnAdjustmentRecovery();
    // What ReliabilityTest tells of the two sides of the adjustment data.
    enum : int {
        RELIABILITY_BOTH_RIGHT = 0,
        RELIABILITY_EEPROM_RIGHT = 1,
        RELIABILITY_FLASH_RIGHT = 2,
        RELIABILITY_NEITHER = 3,
        RELIABILITY_SIDE_MASK = 0x0F,
        RELIABILITY_HARDWARE_WRONG = 0x80,
    };
    static int ReliabilityTest(const BYTE* pRadio);
    // Rebuilds the radio copy and fills the end request's write lists: 1 when it is to be sent.
    int AdjustmentRecovery(BYTE* pRadio, BYTE* pScratch, HComRequest* pEnd);
    BOOL RecoveryOnBothLight(BYTE* pRadio, BYTE* pScratch, HComRequest* pEnd);
    BOOL RecoveryOnEepromLight(BYTE* pRadio, BYTE* pScratch, HComRequest* pEnd);
    BOOL RecoveryOnFlashLight(BYTE* pRadio, BYTE* pScratch, HComRequest* pEnd);
    BOOL RecoveryOnHardwareWrong(BYTE* pRadio, BYTE* pScratch, HComRequest* pEnd);
    // TRUE when a saved file is of the radio's band, product type and TX power.
    static BOOL FileCheckOnRecovery(const BYTE* pRadio, const BYTE* pFile);
    // TRUE when the radio's production data fit its shipping copy, or the user accepts a small
    // difference of the lot number.
    static BOOL SerialNumberCheck(const BYTE* pRadio);
    // The channel pages no allocated channel uses, from the built-in default image.
    static void RestoreChannelArea(BYTE* pImage);

    // The save question and the closing note; TRUE when the frame may close.
    BOOL OnClose();
    // Writes the window's settings; runs once, when the frame closes or goes.
    void OnDestroy();

    // The prompt of the message pane; the idle prompt 57345 follows the model shown.
    void OnSetMessageString(UINT nId);
    QString GetMessageText() const;

    // Replaces the dialog of a settings command (tests run dialogs of their own through it).
    void SetDialogRunner(UINT nId, HDialogRunner runner);

    // The window has been on the screen.
    bool IsExposed() const { return m_bExposed; }
    // The size the window has when it is not maximised.
    QSize GetNormalSize() const;

signals:
    // The frame has closed for good.
    void Destroyed();
    // The window was first put on the screen.
    void FirstExposed();

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void PreCreateWindow();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateAccelerators();
    QAction* NewCommandAction(UINT nId, const QString& strText, QObject* pParent);
    void UpdateRecentFileMenu();
    void UpdateTitle();
    void RunSettingsCommand(UINT nId, bool bReloadAfterCancel);
    HDialogRunner FindRunner(UINT nId) const;
    BOOL IsCommonEnabled(UINT nId);
    BOOL IsSignallingEnabled(UINT nId);
    BOOL IsMaintenanceShown() const;
    BOOL IsRadioEnabled(UINT nId) const;
    void SendView(int nType);
    // One-request sessions (Upload, Download, Maintenance); the session's result.
    int RunCommunication(UINT nId);
    void ApplyUploadNarrowbandRule();
    void AfterUpload();
    void MakeUntitled();
    void EndRadioCommand();
    void RunAlignmentCommand(UINT nId);
    // The document takes the radio's data, untitled and modified.
    void TakeRadioImage(const BYTE* pRadio);
    static void FixRecoveredChannels(BYTE* pRadio);
    // A saved image file the user picks, read and checked against the radio.
    BOOL LoadRecoveryFile(const BYTE* pRadio, BYTE* pScratch);

    CQD71Doc* m_pDoc;
    CQD71App* m_pApp;
    HSingleInstance* m_pInstance;
    CQD71View* m_pView = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QLabel* m_pMessage = nullptr;
    QMenu* m_pFileMenu = nullptr;
    QMenu* m_pRadioMenu = nullptr;
    QList<QAction*> m_aRecentActions;
    QAction* m_pRecentPlaceholder = nullptr;
    QHash<UINT, QList<QAction*>> m_actions;   // every action of a command: menu, toolbar, key
    QHash<UINT, HDialogRunner> m_runners;     // dialogs put in place of the table's
    int m_nSignallingType = 1;
    BYTE* m_pMainMemory = nullptr;
    QSize m_normalSize;
    bool m_bReady = false;
    bool m_bDestroyed = false;
    bool m_bExposed = false;
};
