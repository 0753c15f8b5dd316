#pragma once
// What the settings dialogs, their bases and the radio sessions ask of the main window: the
// document's image, the view and its channel table, the signalling type the menus follow, the
// TAG column request, a new image, and an image file opened as an untitled image. The shell
// registers its main frame here once it exists; until then (tests, hidden report runs) every
// question is answered with "none".
#include <QString>

#include "HTypes.h"

class QWidget;

class HMainWindowLinks {
public:
    virtual ~HMainWindowLinks() = default;

    // The document's 12703-byte image (the frame's m_pMainMemory).
    virtual BYTE* GetMainMemory() = 0;
    // The active view.
    virtual QWidget* GetMainView() = 0;
    // The view's channel table: the radio is the AUS CB model.
    virtual BOOL IsAusCbModel() = 0;
    // The frame's signalling type: 0 five-tone, 1 two-tone; re-read from the image.
    virtual int GetSignallingType() = 0;
    virtual void UpdateSignallingType() = 0;
    // The view shows its TAG column again at the next column adjustment.
    virtual void SetTagColumnRequest(int nRequest) = 0;
    // The document makes a new image of the band and product type, after the save
    // question; FALSE when the user kept the old one.
    virtual BOOL NewImage(int nBand, int nProductType) = 0;
    // The document opens the image file, after the save question, and becomes untitled;
    // FALSE when it kept its old image.
    virtual BOOL OpenUntitledImage(const QString& /*strPath*/) { return FALSE; }
};

namespace HMainLinks {

// The shell registers its frame (and passes null when the frame goes away).
void Register(HMainWindowLinks* pLinks);
HMainWindowLinks* Get();

// The questions, answered "none" without a frame: null, FALSE, -1, nothing done.
BYTE* GetMainMemory();
QWidget* GetMainView();
BOOL IsAusCbModel();
int GetSignallingType();
void UpdateSignallingType();
void SetTagColumnRequest(int nRequest);
BOOL NewImage(int nBand, int nProductType);
BOOL OpenUntitledImage(const QString& strPath);

}  // namespace HMainLinks
