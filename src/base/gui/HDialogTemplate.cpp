/*
 * Turns a table of control rows into the live widgets of a form. Build creates one widget per row,
 * enters it in the caller's control map, ties labels and radio buttons together, and then arranges
 * everything in one of two ways. If any row has coordinates, the widgets go to fixed positions
 * scaled from dialog units by the font; otherwise the row order and style flags are planned into
 * grids and handed to Qt layouts. Both paths rely on a widget list that runs parallel to the
 * table, so index i means the same row in each. Afterwards the map finds controls by id and can
 * swap one for another, and Refit recomputes the layout once contents have changed.
 */
#include "HDialogTemplate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <list>

#include "HFormatEdit.h"
#include "HItemCombo.h"
#include "HWindowServices.h"

namespace {

// Rounds half away from zero, as the window system's MulDiv does.
int MulDiv(int n, int nNumerator, int nDenominator)
{
    // The product is taken in 64 bits so that it cannot overflow an int. Negative products are
    // negated first because C++ division truncates toward zero: for -18 / 4, (18 + 2) / 4 = 5
    // gives -5, while (-18 + 2) / 4 would give -4.
    const long long p = static_cast<long long>(n) * nNumerator;
    const long long h = nDenominator / 2;
    return static_cast<int>(p >= 0 ? (p + h) / nDenominator : -((-p + h) / nDenominator));
}

QString RowText(const HControlDef& def) { return def.pszText ? QString::fromUtf8(def.pszText) : QString(); }

// Decides which rows may stand in the value column beside a label. A static counts only with
// HCS_VALUE; check boxes, radio buttons, push buttons and grids do not count, so a label before
// one of them gets a row of its own.
bool IsValueKind(const HControlDef& def)
{
    switch (def.nKind) {
    case HCTL_EDIT:
    case HCTL_FORMATEDIT:
    case HCTL_RANGEZEROEDIT:
    case HCTL_DTMFEDIT:
    case HCTL_TAGEDIT:
    case HCTL_GROUPTAGEDIT:
    case HCTL_PLAINEDIT:
    case HCTL_COMBO:
    case HCTL_ENABLECOMBO:
    case HCTL_LIST:
    case HCTL_SLIDER:
    case HCTL_PROGRESS:
        return true;
    case HCTL_STATIC:
        return (def.nStyle & HCS_VALUE) != 0;
    default:
        return false;
    }
}

// A row of four zeros means "no place given", so a control meant for the top left corner needs at
// least a width or height to count as placed.
bool HasPlace(const HControlDef& def) { return def.x != 0 || def.y != 0 || def.cx != 0 || def.cy != 0; }

bool GoesToButtonRow(const HControlDef& def)
{
    return def.nKind == HCTL_BUTTON && (def.nId == IDOK || def.nId == IDCANCEL || (def.nStyle & HCS_BUTTONROW));
}

Qt::Alignment RowAlignment(UINT nStyle)
{
    // HCS_CENTER is tested first and wins when a row carries HCS_RIGHT as well.
    if (nStyle & HCS_CENTER)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (nStyle & HCS_RIGHT)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Tells a real mnemonic from "&&", which Qt shows as a plain ampersand. The search resumes two
// characters on, so in "A && &B" the pair at 2 is skipped whole and the "&" at 5, followed by B,
// answers true. A trailing "&" does not count.
bool HasMnemonic(const QString& strText)
{
    for (qsizetype i = strText.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < strText.size();
         i = strText.indexOf(QLatin1Char('&'), i + 2)) {
        if (strText[i + 1] != QLatin1Char('&'))
            return true;
    }
    return false;
}

// A value static is left out because a buddy is there to receive the focus, and a label showing a
// value has no use for it.
bool CanBeBuddy(const HControlDef& def) { return IsValueKind(def) && def.nKind != HCTL_STATIC; }

// The value control on a placed label's line nearest to its right, one without a label first.
int NearestOnLine(const HDialogTemplate& tpl, int nLabel, const QList<bool>& taken)
{
    const HControlDef& label = tpl.pControls[nLabel];
    int nBest = -1;
    // The first pass skips controls that already have a label; the second runs only when that
    // found nothing, and then accepts a control that is already taken.
    for (int pass = 0; pass < 2 && nBest < 0; ++pass) {
        for (int j = 0; j < tpl.nCount; ++j) {
            const HControlDef& def = tpl.pControls[j];
            if (!CanBeBuddy(def) || (pass == 0 && taken[j]) || def.x < label.x)
                continue;
            // Being on the same line means overlapping vertically. A label with y 10 and height 8
            // covers 10 to 17, so a control starting at 18 is out, and so is one that ends at 10.
            // A control without a height counts as one unit high.
            if (def.y >= label.y + label.cy || def.y + qMax(def.cy, 1) <= label.y)
                continue;
            // The strict comparison keeps the earlier table row when two controls start at the
            // same x.
            if (nBest < 0 || def.x < tpl.pControls[nBest].x)
                nBest = j;
        }
    }
    return nBest;
}

// A label takes its mnemonic to its control: the one after it in the table, as on most forms;
// else the one before it (a form may list a label after its control); else, on a placed form,
// the nearest control on the label's line. Without a buddy the mnemonic would show as "&".
void LinkLabels(const HDialogTemplate& tpl, const QList<QWidget*>& widgets)
{
    QList<bool> taken(tpl.nCount, false);
    QList<int> pending;
    for (int i = 0; i < tpl.nCount; ++i) {
        auto* pLabel = qobject_cast<QLabel*>(widgets[i]);
        if (!pLabel || tpl.pControls[i].nKind != HCTL_STATIC || (tpl.pControls[i].nStyle & HCS_VALUE))
            continue;
        // The row directly after the label is linked even if the label has no mnemonic. Labels
        // that fail here wait in pending until the whole table has been walked, so that taken is
        // complete before the looser rules choose.
        if (i + 1 < tpl.nCount && CanBeBuddy(tpl.pControls[i + 1]) && widgets[i + 1]) {
            pLabel->setBuddy(widgets[i + 1]);
            taken[i + 1] = true;
        } else if (HasMnemonic(pLabel->text())) {
            pending.append(i);
        }
    }
    const bool bPlaced = HDialogBuilder::HasPlaces(tpl);
    for (int i : pending) {
        int nBuddy = -1;
        if (i > 0 && CanBeBuddy(tpl.pControls[i - 1]) && !taken[i - 1])
            nBuddy = i - 1;
        else if (bPlaced)
            nBuddy = NearestOnLine(tpl, i, taken);
        if (nBuddy < 0 || !widgets[nBuddy])
            continue;
        // The cast holds because only indices whose widget passed the QLabel test above enter
        // pending.
        static_cast<QLabel*>(widgets[i])->setBuddy(widgets[nBuddy]);
        taken[nBuddy] = true;
    }
}

// Makes each unbroken run of radio rows mutually exclusive. Any other kind of row ends the run,
// even a label between two radio buttons, and HCS_GROUP starts a new set within a run. Without
// these sets, Qt would treat all radio buttons with the same parent as one.
void GroupRadios(QWidget* pHost, const HDialogTemplate& tpl, const QList<QWidget*>& widgets)
{
    QButtonGroup* pGroup = nullptr;
    for (int i = 0; i < tpl.nCount; ++i) {
        const HControlDef& def = tpl.pControls[i];
        if (def.nKind != HCTL_RADIO) {
            pGroup = nullptr;
            continue;
        }
        if (!pGroup || (def.nStyle & HCS_GROUP))
            pGroup = new QButtonGroup(pHost);
        pGroup->addButton(static_cast<QRadioButton*>(widgets[i]));
    }
}

QSize PlaceRows(QWidget* pHost, const HDialogTemplate& tpl, const QList<QWidget*>& widgets)
{
    const HDialogUnits units(pHost->font());
    for (int i = 0; i < tpl.nCount; ++i) {
        const HControlDef& def = tpl.pControls[i];
        QWidget* pWidget = widgets[i];
        if (!pWidget)
            continue;
        QRect rc = units.ToPixels(def.x, def.y, def.cx, def.cy);
        // A combo's height on the form is that of its open list.
        if (def.nKind == HCTL_COMBO || def.nKind == HCTL_ENABLECOMBO || (def.cx == 0 && def.cy == 0))
            rc.setHeight(pWidget->sizeHint().height());
        if (def.cx == 0)
            rc.setWidth(pWidget->sizeHint().width());
        pWidget->setGeometry(rc);
    }
    // Group boxes are frames behind the controls they hold.
    for (int i = 0; i < tpl.nCount; ++i) {
        if (tpl.pControls[i].nKind == HCTL_GROUPBOX && widgets[i])
            widgets[i]->lower();
    }
    const QSize size = HDialogBuilder::FormSize(pHost, tpl);
    // A placed form has no layout to move its controls, so its size is fixed.
    pHost->setFixedSize(size);
    return size;
}

// Where a control of an unplaced table goes: a cell in one column of rows (a block) of a grid.
struct HRowCell {
    QWidget* pWidget;
    int nBlock;
    int nRow;
    int nColumn;  // within the block: 0 the labels, 1 on the values
    int nSpan;    // columns; 0 = to the right edge of the block
    Qt::Alignment align;
    bool bStretch;  // the row takes the height left over (lists and grids)
};

// The rows of one grid (the form's own or a group box's), planned before they are laid out, so
// that a row spanning its block knows how many columns the block's other rows use.
class HRowPlan {
public:
    explicit HRowPlan(QGridLayout* pGrid) : m_pGrid(pGrid) {}

    // The row of def: its widget and, for a label, the value control beside it (else null).
    void Add(const HControlDef& def, QWidget* pWidget, QWidget* pValue)
    {
        // The flag is ignored on the first row of a plan, which would otherwise leave an empty
        // block at the left. Row numbers restart at 0 because the new block stands beside the
        // previous one.
        if ((def.nStyle & HCS_NEWCOLUMN) && !m_cells.isEmpty() && m_cells.back().nBlock == m_nBlock) {
            ++m_nBlock;
            m_nRow = 0;
        }
        const bool bHeading = def.nKind == HCTL_STATIC && (def.nStyle & HCS_HEADING);
        int nRow = 0;
        int nColumn = 0;
        // Such a row continues the line of the cell added last. Successive headings do so without
        // a flag: the first stands in column 1, above the values, the next in 2, then 3. A span of
        // 0 is counted as one column here because the block's width is not known yet.
        if (((def.nStyle & HCS_NEXTCOLUMN) || (bHeading && m_bHeadings)) && !m_cells.isEmpty()) {
            const HRowCell& last = m_cells.back();
            nRow = last.nRow;
            nColumn = last.nColumn + qMax(last.nSpan, 1);
        } else {
            nRow = m_nRow++;
            nColumn = bHeading ? 1 : 0;
        }
        m_bHeadings = bHeading;
        const bool bWide = def.nKind == HCTL_GRID || def.nKind == HCTL_LIST;
        if (pValue) {
            Cell(pWidget, nRow, nColumn, 1);
            Cell(pValue, nRow, nColumn + 1, 1);
        } else if (bHeading) {
            Cell(pWidget, nRow, nColumn, 1);
        } else if (IsValueKind(def) && !bWide) {
            // A value without a label still skips column 0, so it lines up with the labelled
            // values above and below it.
            Cell(pWidget, nRow, qMax(nColumn, 1), 1);
        } else if (def.nKind == HCTL_BUTTON) {
            Cell(pWidget, nRow, qMax(nColumn, 1), 1, Qt::AlignLeft);
        } else {
            // What is left, such as a check box, a lone label or a grid, runs from column 0 to the
            // block's right edge. If it continues a line, it takes a single column instead.
            Cell(pWidget, nRow, nColumn, nColumn == 0 ? 0 : 1, {}, bWide);
        }
    }

    // Lays the cells out: the blocks side by side, nGap pixels apart, their value columns sharing
    // the width left over.
    void Realise(int nGap) const
    {
        // Each block has at least a label and a value column. Only cells with a fixed span can
        // widen it; those with span 0 adapt to the result.
        QList<int> widths(m_nBlock + 1, 2);
        for (const HRowCell& c : m_cells) {
            if (c.nSpan > 0)
                widths[c.nBlock] = qMax(widths[c.nBlock], c.nColumn + c.nSpan);
        }
        QList<int> starts;
        int nStart = 0;
        // Blocks are separated by an empty grid column of nGap pixels. With widths 2 and 3, the
        // first block starts at column 0, column 2 is the gap, the second starts at 3, and columns
        // 1, 4 and 5 share the spare width.
        for (int nBlock = 0; nBlock <= m_nBlock; ++nBlock) {
            if (nBlock > 0)
                m_pGrid->setColumnMinimumWidth(nStart++, nGap);
            starts.append(nStart);
            for (int nColumn = 1; nColumn < widths[nBlock]; ++nColumn)
                m_pGrid->setColumnStretch(nStart + nColumn, 1);
            nStart += widths[nBlock];
        }
        for (const HRowCell& c : m_cells) {
            const int nSpan = c.nSpan > 0 ? c.nSpan : widths[c.nBlock] - c.nColumn;
            m_pGrid->addWidget(c.pWidget, c.nRow, starts[c.nBlock] + c.nColumn, 1, nSpan, c.align);
            if (c.bStretch)
                m_pGrid->setRowStretch(c.nRow, 1);
        }
    }

private:
    void Cell(QWidget* pWidget, int nRow, int nColumn, int nSpan, Qt::Alignment align = {}, bool bStretch = false)
    {
        m_cells.append({pWidget, m_nBlock, nRow, nColumn, nSpan, align, bStretch});
    }

    QGridLayout* m_pGrid;
    // Order matters: Add places a continuing row by the last cell in this list.
    QList<HRowCell> m_cells;
    // Also the index of the last block, so the plan has m_nBlock + 1 of them.
    int m_nBlock = 0;
    int m_nRow = 0;             // the next free row of the block
    bool m_bHeadings = false;   // the last row placed is a row of headings
};

QSize LayRows(QWidget* pHost, const HDialogTemplate& tpl, const QList<QWidget*>& widgets)
{
    auto* pMain = new QVBoxLayout(pHost);
    // A std::list, because pTarget points at an element and must stay valid while further plans
    // are added.
    std::list<HRowPlan> plans;
    HRowPlan* pTarget = nullptr;
    QList<QWidget*> buttons;
    // The form's own grid is made only when a row needs it. After a group box ends, the next row
    // opens a fresh grid below the box, which keeps the form in table order.
    auto target = [&]() {
        if (!pTarget) {
            auto* pGrid = new QGridLayout;
            pMain->addLayout(pGrid);
            pTarget = &plans.emplace_back(pGrid);
        }
        return pTarget;
    };
    // The lists are filled after the layout is made: their widths follow what they hold.
    for (QWidget* pWidget : widgets) {
        if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
            pCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    for (int i = 0; i < tpl.nCount; ++i) {
        const HControlDef& def = tpl.pControls[i];
        QWidget* pWidget = widgets[i];
        if (def.nKind == HCTL_GROUPBOX) {
            pMain->addWidget(pWidget);
            pTarget = &plans.emplace_back(new QGridLayout(pWidget));
            continue;
        }
        if (def.nKind == HCTL_GROUPEND) {
            pTarget = nullptr;
            continue;
        }
        if (GoesToButtonRow(def)) {
            buttons.append(pWidget);
            continue;
        }
        const bool bLabel = def.nKind == HCTL_STATIC && !(def.nStyle & (HCS_VALUE | HCS_HEADING));
        const bool bPair = bLabel && i + 1 < tpl.nCount && IsValueKind(tpl.pControls[i + 1]);
        target()->Add(def, pWidget, bPair ? widgets[i + 1] : nullptr);
        // The value was placed together with its label, so its own row must be passed over or it
        // would be added twice.
        if (bPair)
            ++i;
    }
    // Columns of rows stand apart as the form stands from its edge.
    const int nGap = pHost->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, pHost);
    // Spans to the edge depend on the widest row of their block, so nothing is laid out until the
    // whole table has been read.
    for (const HRowPlan& plan : plans)
        plan.Realise(nGap);
    if (!buttons.isEmpty()) {
        auto* pRow = new QHBoxLayout;
        pRow->addStretch(1);
        for (QWidget* pButton : buttons)
            pRow->addWidget(pButton);
        pMain->addLayout(pRow);
    }
    pMain->activate();
    return pHost->sizeHint();
}

}  // namespace

HDialogUnits::HDialogUnits(const QFont& font)
{
    const QFontMetrics fm(font);
    const int nWidth = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The 52 letters divided by 26 give twice the average width, and adding 1 before halving
    // rounds it: 390 pixels give 15, then 16 / 2 = 8.
    m_nBaseX = (nWidth / 26 + 1) / 2;
    m_nBaseY = fm.height();
}

// A horizontal unit is a quarter of the average character width, a vertical one an eighth of the
// font height. With a base of 7, 10 units are 17.5 pixels, rounded to 18.
int HDialogUnits::ToPixelsX(int x) const { return MulDiv(x, m_nBaseX, 4); }
int HDialogUnits::ToPixelsY(int y) const { return MulDiv(y, m_nBaseY, 8); }

// Position and size are rounded separately, so edges can differ by a pixel: with a base of 7, x 3
// plus width 3 ends at 5 + 5 = 10, while x 6 gives 11.
QRect HDialogUnits::ToPixels(int x, int y, int cx, int cy) const
{
    return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy));
}

// Returns the first entry with the id, so a duplicate further down the table is not reachable.
// IDC_STATIC never identifies a control and gives null.
QWidget* HControlMap::Find(int nId) const
{
    if (nId == IDC_STATIC)
        return nullptr;
    for (const Entry& e : m_entries) {
        if (e.pDef->nId == nId)
            return e.pWidget;
    }
    return nullptr;
}

const HControlDef* HControlMap::FindDef(int nId) const
{
    for (const Entry& e : m_entries) {
        if (e.pDef->nId == nId && nId != IDC_STATIC)
            return e.pDef;
    }
    return nullptr;
}

// Puts pWidget in the place of the control with this id and deletes the old one. The entry keeps
// its table row, so the id still finds it. When the id is unknown the result is null and pWidget
// is left untouched with the caller.
QWidget* HControlMap::Replace(int nId, QWidget* pWidget)
{
    for (Entry& e : m_entries) {
        if (e.pDef->nId != nId || nId == IDC_STATIC)
            continue;
        QWidget* pOld = e.pWidget;
        QWidget* pParent = pOld->parentWidget();
        // Only a hidden placeholder the form hid itself hides its replacement; one that is
        // merely not on the screen yet (its form not shown) does not.
        const bool bHidden = pOld->isHidden() && pOld->testAttribute(Qt::WA_WState_ExplicitShowHide);
        QLayout* pLayout = pParent ? pParent->layout() : nullptr;
        QLayoutItem* pItem = pLayout ? pLayout->replaceWidget(pOld, pWidget) : nullptr;
        if (pItem) {
            // replaceWidget hands back the old layout item, which now belongs to this code;
            // deleting it does not delete the widget it held. A null item means the control is not
            // managed by a layout, and the geometry is copied instead.
            delete pItem;
        } else {
            pWidget->setParent(pParent);
            pWidget->setGeometry(pOld->geometry());
        }
        // A widget added to a parent already on the screen stays invisible until it is shown;
        // under a hidden parent it appears along with the parent.
        if (bHidden)
            pWidget->hide();
        else if (pParent && pParent->isVisible())
            pWidget->show();
        // This comes last because parent, geometry and hidden state are read from the old widget
        // above. Pointers to it obtained earlier are invalid from here on.
        delete pOld;
        e.pWidget = pWidget;
        return pWidget;
    }
    return nullptr;
}

QSize HDialogBuilder::FormSize(const QWidget* pHost, const HDialogTemplate& tpl)
{
    if (!HasPlaces(tpl))
        return QSize();
    const HDialogUnits units(pHost->font());
    return QSize(units.ToPixelsX(tpl.cx), units.ToPixelsY(tpl.cy));
}

// Needed after lists were filled or controls hidden, since the layout caches its size hints. A
// null host or a placed form, which has no layout, is left as it is.
void HDialogBuilder::Refit(QWidget* pHost)
{
    QLayout* pLayout = pHost ? pHost->layout() : nullptr;
    if (pLayout == nullptr)
        return;
    pLayout->invalidate();
    pLayout->activate();
}

// One row with coordinates is enough to treat the whole form as placed.
BOOL HDialogBuilder::HasPlaces(const HDialogTemplate& tpl)
{
    for (int i = 0; i < tpl.nCount; ++i) {
        if (HasPlace(tpl.pControls[i]))
            return TRUE;
    }
    return FALSE;
}

// Creates the widget for one row, or returns null for HCTL_GROUPEND and unknown kinds. Edit kinds
// also set pEdit, through which the styles and initial text they have in common are applied after
// the switch.
QWidget* HDialogBuilder::CreateControl(const HControlDef& def, QWidget* pParent)
{
    const QString strText = RowText(def);
    QWidget* pWidget = nullptr;
    QLineEdit* pEdit = nullptr;
    switch (def.nKind) {
    case HCTL_STATIC: {
        auto* p = new QLabel(strText, pParent);
        p->setAlignment(RowAlignment(def.nStyle));
        if (def.nStyle & HCS_SUNKEN)
            p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pWidget = p;
        break;
    }
    case HCTL_EDIT: pWidget = pEdit = new HFilterEdit(pParent); break;
    case HCTL_FORMATEDIT: pWidget = pEdit = new HFormatEdit(pParent); break;
    case HCTL_RANGEZEROEDIT: pWidget = pEdit = new HRangeOrZeroEdit(pParent); break;
    case HCTL_DTMFEDIT: pWidget = pEdit = new HDtmfEdit(pParent); break;
    case HCTL_TAGEDIT: pWidget = pEdit = new HTagEdit(pParent); break;
    case HCTL_GROUPTAGEDIT: pWidget = pEdit = new HGroupTagEdit(pParent); break;
    case HCTL_PLAINEDIT: pWidget = pEdit = new QLineEdit(pParent); break;
    case HCTL_COMBO:
    case HCTL_ENABLECOMBO: {
        auto* p = def.nKind == HCTL_COMBO ? new HItemCombo(pParent) : new HEnableItemCombo(pParent);
        p->SetKeepsUnlisted((def.nStyle & HCS_KEEPUNLISTED) != 0);
        pWidget = p;
        break;
    }
    case HCTL_CHECK: pWidget = new QCheckBox(strText, pParent); break;
    case HCTL_RADIO: pWidget = new QRadioButton(strText, pParent); break;
    case HCTL_BUTTON: {
        auto* p = new QPushButton(strText, pParent);
        p->setDefault((def.nStyle & HCS_DEFAULT) != 0);
        pWidget = p;
        break;
    }
    case HCTL_GROUPBOX: pWidget = new QGroupBox(strText, pParent); break;
    case HCTL_GROUPEND: return nullptr;
    // A grid row yields just an empty frame that holds the grid's place.
    case HCTL_GRID: {
        auto* p = new QFrame(pParent);
        p->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        pWidget = p;
        break;
    }
    case HCTL_LIST: pWidget = new QListWidget(pParent); break;
    case HCTL_SLIDER:
        pWidget = new QSlider((def.nStyle & HCS_VERTICAL) ? Qt::Vertical : Qt::Horizontal, pParent);
        break;
    case HCTL_PROGRESS: {
        auto* p = new QProgressBar(pParent);
        p->setOrientation((def.nStyle & HCS_VERTICAL) ? Qt::Vertical : Qt::Horizontal);
        p->setTextVisible(false);
        pWidget = p;
        break;
    }
    default: return nullptr;
    }
    if (pEdit) {
        if (def.nStyle & HCS_PASSWORD)
            pEdit->setEchoMode(QLineEdit::Password);
        pEdit->setReadOnly((def.nStyle & HCS_READONLY) != 0);
        pEdit->setAlignment(RowAlignment(def.nStyle));
        if (!strText.isEmpty())
            pEdit->setText(strText);
    }
    pWidget->setObjectName(QString::number(def.nId));
    if (def.nStyle & HCS_DISABLED)
        pWidget->setEnabled(false);
    // Hiding explicitly also sets the attribute that HControlMap::Replace checks, so a replacement
    // for this control stays hidden too.
    if (def.nStyle & HCS_HIDDEN)
        pWidget->setHidden(true);
    // The control leaves the Tab order but still takes the focus on a click. Widgets that accept
    // no focus are skipped, as this policy would make them clickable into focus.
    if ((def.nStyle & HCS_NOTABSTOP) && pWidget->focusPolicy() != Qt::NoFocus)
        pWidget->setFocusPolicy(Qt::ClickFocus);
    return pWidget;
}

// The map receives pointers to the table's rows, not copies, so the table must outlive it.
QSize HDialogBuilder::Build(QWidget* pHost, const HDialogTemplate& tpl, HControlMap& map)
{
    QList<QWidget*> widgets;
    for (int i = 0; i < tpl.nCount; ++i) {
        QWidget* pWidget = CreateControl(tpl.pControls[i], pHost);
        // Null results are appended too; dropping them would shift the later widgets away from
        // their rows.
        widgets.append(pWidget);
        if (pWidget)
            map.Add(&tpl.pControls[i], pWidget);
    }
    LinkLabels(tpl, widgets);
    GroupRadios(pHost, tpl, widgets);
    // A form embedded in another window does not set a caption here.
    if (tpl.pszCaption && pHost->isWindow())
        HPlatform::SetWindowCaption(pHost, QString::fromUtf8(tpl.pszCaption));
    return HasPlaces(tpl) ? PlaceRows(pHost, tpl, widgets) : LayRows(pHost, tpl, widgets);
}
