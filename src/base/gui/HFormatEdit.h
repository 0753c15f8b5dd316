#pragma once
// Edits for the numbers and short texts of the settings dialogs. One constant
// HEditFormat row per edit says what it holds, which characters may be typed, the range,
// how the stored value is shown (Hz shown in MHz, 5-ms steps shown in ms) and the unit.
// The edit turns the typed text back into a stored value, clamps it and shows it again
// in its canonical form when the entry is committed.
#include <QColor>
#include <QLineEdit>
#include <QString>

#include "HTypes.h"

struct HEditFormat {
    int nKind;            // 0 integer, 1 real, 2 text; negative: display only
    int nMaxLength;       // most characters that can be typed; 0 = no limit of ours
    double dMin;          // lowest stored value
    double dMax;          // highest stored value; both 0 = no range check
    char szFormat[12];    // printf format of the shown value ("%d", "%-9.5f", "%s")
    int nFilter;          // which characters may be typed (HFormatEdit filter modes)
    int nFactor;          // operand of the conversion
    int nConversion;      // shown = value: 0 as is, 1 + factor, 2 - factor, 3 * factor, 4 / factor
    char szUnit[8];       // appended to a shown number; its characters end a typed number
};

class HFormatEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit HFormatEdit(QWidget* pParent = nullptr);

    void GetFormat(HEditFormat& format) const { format = m_format; }
    const HEditFormat& GetFormat() const { return m_format; }
    void SetFormat(const HEditFormat& format);

    void SetTextColor(const QColor& color);
    QColor GetTextColor() const { return m_crText; }
    void SetBkColor(const QColor& color);
    QColor GetBkColor() const { return m_crBk; }
    void SetColors(const QColor& text, const QColor& background);

    // Numbers: stored value in, clamped, shown converted with the unit.
    void SetValue(double dValue);
    double GetValue() const { return m_dValue; }
    // Texts: shown through the display format without trailing blanks.
    void SetText(const QString& strText);
    QString GetText() const { return m_strValueText; }
    // The text last formatted for display (what Esc brings back).
    QString GetDisplayText() const { return m_strDisplayText; }

    // Takes the typed entry as the stored value and shows it again.
    void Commit();
    // The same, only when the user changed the text since it was last shown: leaving a
    // field or confirming the dialog must not re-round a value nobody touched.
    void CommitIfModified();
    void Revert();
    // The user typed something that differs from what the field last showed and did not
    // confirm it yet (what Esc would take back).
    BOOL HasUnconfirmedEntry() const;
    // A left double click takes the entry too (a channel field shows its group at once).
    void SetCommitOnDoubleClick(BOOL bCommit) { m_bCommitOnDoubleClick = bCommit != FALSE; }

    // The filter of the active mode for one typed character (the modes of this class
    // here, the others through FilterChar).
    BOOL AcceptChar(QChar ch);

signals:
    // A typed entry was taken (Enter, leaving the field or the dialog's OK).
    void Committed();

protected:
    virtual void CommitNumber();
    virtual void CommitText();
    // The accepted character, or a null character when it is rejected.
    virtual QChar FilterChar(QChar ch);
    virtual double ClampValue(double dValue);

    void keyPressEvent(QKeyEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

    // Where the next typed character lands (the start of the selection).
    int CaretPosition() const;
    // Shows a text of ours, which the typing limit does not cut.
    void ShowText(const QString& strText);
    void ApplyTextLimit();

    QColor m_crText;
    QColor m_crBk;
    double m_dValue = 0.0;
    QString m_strValueText;
    QString m_strDisplayText;
    HEditFormat m_format;
    bool m_bCommitOnDoubleClick = false;
};

// Adds the real-number and serial-number filters and commits when the focus leaves.
class HFilterEdit : public HFormatEdit {
    Q_OBJECT
public:
    explicit HFilterEdit(QWidget* pParent = nullptr);

protected:
    QChar FilterChar(QChar ch) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    // Serial numbers take only letters and digits from the main keys.
    BOOL SwallowSerialKey(const QKeyEvent* pEvent) const;
};

// A range whose 0 stands outside it ("off").
class HRangeOrZeroEdit : public HFilterEdit {
    Q_OBJECT
public:
    explicit HRangeOrZeroEdit(QWidget* pParent = nullptr);

protected:
    double ClampValue(double dValue) override;
};

class HDtmfEdit : public HFilterEdit {
    Q_OBJECT
public:
    explicit HDtmfEdit(QWidget* pParent = nullptr);
    // The one extra digit of mode 11 ("*" or "#"); 0 = none.
    void SetExtraChar(int nChar) { m_nExtraChar = nChar; }
    int GetExtraChar() const { return m_nExtraChar; }

protected:
    QChar FilterChar(QChar ch) override;

private:
    int m_nExtraChar = 0;
};

class HTagEdit : public HFilterEdit {
    Q_OBJECT
public:
    explicit HTagEdit(QWidget* pParent = nullptr);

protected:
    QChar FilterChar(QChar ch) override;
};

// The 8-character group tags take the same characters as the alpha tags.
class HGroupTagEdit : public HTagEdit {
    Q_OBJECT
public:
    explicit HGroupTagEdit(QWidget* pParent = nullptr);
};

// The leading decimal number of a text ("12.5 MHz" -> 12.5), 0 when there is none.
// Only plain decimals are read: no hexadecimal, no "inf" or "nan".
double LeadingDecimal(const QString& strText);
