#pragma once
// Dialogs as data: one static table of controls per dialog, page or prompt. A row names
// the control's id, kind, text, its place in dialog units (where the form gives it) and
// its style. One builder makes the widgets from a table; the rest of the program finds
// them by id. Tables without places are laid out in label/control rows, which their style
// flags may put under column headings, several controls to a row, or in columns of rows.
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include "HTypes.h"

class QWidget;
class QLayout;

enum HControlKind : int {
    HCTL_STATIC,          // text or label (QLabel)
    HCTL_EDIT,            // HFilterEdit: commits on Enter and when left
    HCTL_FORMATEDIT,      // HFormatEdit: commits on Enter
    HCTL_RANGEZEROEDIT,   // HRangeOrZeroEdit
    HCTL_DTMFEDIT,        // HDtmfEdit
    HCTL_TAGEDIT,         // HTagEdit
    HCTL_GROUPTAGEDIT,    // HGroupTagEdit
    HCTL_PLAINEDIT,       // QLineEdit
    HCTL_COMBO,           // HItemCombo
    HCTL_ENABLECOMBO,     // HEnableItemCombo
    HCTL_CHECK,           // QCheckBox
    HCTL_RADIO,           // QRadioButton
    HCTL_BUTTON,          // QPushButton
    HCTL_GROUPBOX,        // QGroupBox
    HCTL_GROUPEND,        // unplaced tables: closes the group box opened above
    HCTL_GRID,            // a framed place that the owner fills with its grid
    HCTL_LIST,            // QListWidget
    HCTL_SLIDER,          // QSlider
    HCTL_PROGRESS,        // QProgressBar
};

// Style flags of a row.
constexpr UINT HCS_HIDDEN = 0x0001;     // the form keeps it hidden
constexpr UINT HCS_DISABLED = 0x0002;
constexpr UINT HCS_DEFAULT = 0x0004;    // the default push button
constexpr UINT HCS_PASSWORD = 0x0008;   // edits: every character masked
constexpr UINT HCS_READONLY = 0x0010;
constexpr UINT HCS_CENTER = 0x0020;
constexpr UINT HCS_RIGHT = 0x0040;
constexpr UINT HCS_SUNKEN = 0x0080;     // statics: a sunken frame
constexpr UINT HCS_GROUP = 0x0100;      // radio buttons: starts a new group
constexpr UINT HCS_NOTABSTOP = 0x0200;
constexpr UINT HCS_VERTICAL = 0x0400;   // sliders and progress bars
constexpr UINT HCS_VALUE = 0x0800;      // statics that show a value: unplaced tables pair them with the label before
constexpr UINT HCS_BUTTONROW = 0x1000;  // unplaced tables: the button goes to the closing button row
constexpr UINT HCS_KEEPUNLISTED = 0x2000;  // combos: OK stores back a loaded value the list cannot show
// Unplaced tables only:
constexpr UINT HCS_NEXTCOLUMN = 0x4000;  // stands on the row of the control before it, in the next column
constexpr UINT HCS_HEADING = 0x8000;     // statics: a column heading; a run of them is a row over the value columns
constexpr UINT HCS_NEWCOLUMN = 0x10000;  // its row starts a new column of rows beside the ones before, at the top

constexpr int IDC_STATIC = -1;  // labels nobody looks up

struct HControlDef {
    int nId;
    int nKind;              // HControlKind
    const char* pszText;    // UTF-8; may be null
    int x, y, cx, cy;       // dialog units; all 0 = placed by the builder
    UINT nStyle;
};

struct HDialogTemplate {
    UINT nId;                       // template id; also the base of the help context
    const char* pszCaption;
    int cx, cy;                     // dialog units; 0 = sized by the layout
    const HControlDef* pControls;
    int nCount;
};

// Dialog units of a font, as the window system measures them: the average width of the
// Latin letters and the line height.
class HDialogUnits {
public:
    explicit HDialogUnits(const QFont& font);
    HDialogUnits(int nBaseX, int nBaseY) : m_nBaseX(nBaseX), m_nBaseY(nBaseY) {}

    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }
    // x * base / 4 and y * base / 8, rounded to the nearest pixel.
    int ToPixelsX(int x) const;
    int ToPixelsY(int y) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

private:
    int m_nBaseX;
    int m_nBaseY;
};

// The controls one table made, by id and in table order.
class HControlMap {
public:
    struct Entry {
        const HControlDef* pDef;
        QWidget* pWidget;
    };

    void Add(const HControlDef* pDef, QWidget* pWidget) { m_entries.append({pDef, pWidget}); }
    QWidget* Find(int nId) const;
    const HControlDef* FindDef(int nId) const;
    const QList<Entry>& Entries() const { return m_entries; }
    void Clear() { m_entries.clear(); }
    // Puts a widget of the owner's (a grid) where the row's placeholder stands; the
    // placeholder is deleted. Returns the new widget, or null when the id is unknown.
    QWidget* Replace(int nId, QWidget* pWidget);

private:
    QList<Entry> m_entries;
};

class HDialogBuilder {
public:
    // Creates the table's controls as children of pHost and returns the size of the
    // form in pixels. A table whose rows carry places is placed by them; one without is
    // laid out by a layout set on pHost.
    static QSize Build(QWidget* pHost, const HDialogTemplate& tpl, HControlMap& map);

    static BOOL HasPlaces(const HDialogTemplate& tpl);
    // The size Build gives a placed form on pHost (its font); invalid for a form without places.
    static QSize FormSize(const QWidget* pHost, const HDialogTemplate& tpl);
    // Lays a form without places out again for what it holds now: lists filled and rows
    // hidden after Build. Placed forms keep their size.
    static void Refit(QWidget* pHost);
    static QWidget* CreateControl(const HControlDef& def, QWidget* pParent);
};
