#pragma once
// The main view: the decoded copy of the image that the main window shows. It reloads from the
// document's image on WM_LOADDATA and commits its channels into the image on WM_SAVEDATA, so
// every command that works on the whole image sees what the user edited. The records are
// plain members, so a view needs no window and no image until it is first updated.
#include <QWidget>

#include "HChannels.h"
#include "HHardwareData.h"
#include "HMarketingData.h"
#include "HMiscData.h"
#include "HOptionData.h"
#include "HTypes.h"

class HMainWindowLinks;

class CQD71View : public QWidget {
    Q_OBJECT
public:
    explicit CQD71View(QWidget* pParent = nullptr);
    ~CQD71View() override;

    // ---- Framework steps ----
    // First update for a frame: takes the frame's image, then OnUpdate.
    void OnInitialUpdate(HMainWindowLinks* pFrame);
    // The document changed its image as a whole (new, opened, saved).
    void OnUpdate();

    // ---- The private messages ----
    void OnLoadData();
    void OnSaveData();

    // ---- What others ask of the view ----
    void SetTagColumnRequest(int nRequest) { m_bTagColumnRequest = nRequest; }
    int GetTagColumnRequest() const { return m_bTagColumnRequest; }
    int GetSelectedGroup() const { return m_nCurrentGroup; }
    // Loads the records from any image without touching the window (the reports use it).
    void LoadImageData(const BYTE* pImage);
    BYTE* GetMainMemory() const { return m_pMainMemory; }

    HChannels& GetChannels() { return m_channels; }
    const HChannels& GetChannels() const { return m_channels; }
    const HMarketingData& GetMarketing() const { return m_marketing; }
    const HHardwareData& GetHardware() const { return m_hardware; }
    const HOptionData& GetOption() const { return m_option; }
    const HMiscData& GetMisc() const { return m_misc; }

protected:
    bool event(QEvent* pEvent) override;

private:
    HChannels m_channels;
    int m_nCurrentChannel = 0;
    int m_nCurrentGroup = 0;
    BYTE* m_pMainMemory = nullptr;
    HMarketingData m_marketing;
    HHardwareData m_hardware;
    HOptionData m_option;
    HMiscData m_misc;
    int m_bTagColumnRequest = 0;
    HMainWindowLinks* m_pFrame = nullptr;
};
