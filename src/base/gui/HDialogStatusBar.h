#pragma once
// The status bar along the bottom of a dialog or sheet: a stretching prompt pane and a
// key pane. A prompt string is "prompt\nkeys": the part before the first line break
// goes to the prompt pane, the rest (up to a further line break) to the key pane.
#include <QStatusBar>
#include <QString>

#include "HTypes.h"

class QLabel;
struct HDialogTemplate;

class HDialogStatusBar : public QStatusBar {
    Q_OBJECT
public:
    enum { ID_STATUSBAR = 59393, ID_INDICATOR_KEY = 59143 };

    explicit HDialogStatusBar(QWidget* pParent = nullptr);

    // Shows string nId (0 clears both panes to a single blank); a string that does not
    // exist leaves the panes as they are. The prompt ids follow nId in every case;
    // returns the id that was current before.
    UINT SetMessageString(UINT nId);
    // The same split of a given text; an empty text clears. The ids do not change.
    void SetMessageText(const QString& strText);
    // Makes the prompt pane wide enough for the prompt of every control of the form that can
    // take the focus, so that the window is as wide from the start as its prompts need.
    void ReservePrompts(const HDialogTemplate& tpl);

    QString GetPromptText() const;
    QString GetKeyText() const;
    UINT GetCurrentId() const { return m_nIDCurrent; }
    UINT GetLastId() const { return m_nIDLast; }

private:
    void ShowSplit(const QString& strText);

    QLabel* m_pPrompt;
    QLabel* m_pKeys;
    UINT m_nIDCurrent = 0;
    UINT m_nIDLast = 0;
};
