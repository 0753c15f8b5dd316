/*
 * Puts a flex grid into the dialog's form and handles what its derived dialogs have in common:
 * events, layout, clipboard and saved sizes. A key meets the copy and paste test first, then
 * PreTranslateGrid, then the grid itself. The derived class supplies the content through FillRow,
 * PasteCell and GetCurrentPrompt, and the code here calls these at the right moments. The geometry
 * recorded in OnInitDialog is the base for every later layout, so it has to be taken before the
 * window can grow.
 */
#include "H5ToneGridDialog.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QBoxLayout>
#include <QMimeData>
#include <algorithm>
#include <vector>

#include "H5ToneCellText.h"
#include "HGlobalFunc.h"
#include "HSignallingGrid.h"
#include "HProfile.h"
#include "HQdFlexgrid.h"

namespace {

const QString kWidthKey = QStringLiteral("CX");
const QString kHeightKey = QStringLiteral("CY");

// The copy and paste keys of the program's accelerators.
bool IsCopyKey(const QKeyEvent* pEvent)
{
    // Other modifiers, such as the keypad's, are masked out. The rest has to match exactly, so
    // Ctrl+Shift+C is no copy key.
    const Qt::KeyboardModifiers m = pEvent->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    return (m == Qt::ControlModifier && (pEvent->key() == Qt::Key_C || pEvent->key() == Qt::Key_Insert));
}

bool IsPasteKey(const QKeyEvent* pEvent)
{
    const Qt::KeyboardModifiers m = pEvent->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    return (m == Qt::ControlModifier && pEvent->key() == Qt::Key_V) ||
           (m == Qt::ShiftModifier && pEvent->key() == Qt::Key_Insert);
}

}  // namespace

// The grid does not exist until OnInitDialog, hence the null tests in the row and label functions.
H5ToneGridDialog::H5ToneGridDialog(const HDialogTemplate& tpl, BYTE* pMainMemory, QWidget* pParent, int nGridId,
                                   const QString& strSection, bool bResizable)
    : HDialog(tpl, pMainMemory, pParent), m_nGridId(nGridId), m_strSection(strSection), m_bResizable(bResizable)
{
}

BOOL H5ToneGridDialog::OnInitDialog()
{
    // Grid, handlers and geometry are ready before HDialog::OnInitDialog, so whatever that runs
    // can already use GetGrid.
    m_pGrid = new HQdFlexgrid;
    m_pGrid->setObjectName(QString::number(m_nGridId));
    Controls().Replace(m_nGridId, m_pGrid);
    // The || stops at the first true: a copy or paste key taken by TranslateAccelerator never
    // reaches PreTranslateGrid.
    m_pGrid->SetPreTranslate([this](QObject* pWatched, QEvent* pEvent) {
        return TranslateAccelerator(pWatched, pEvent) || PreTranslateGrid(pWatched, pEvent);
    });
    connect(m_pGrid, &HQdFlexgrid::RowColChange, this, [this] { ShowCurrentPrompt(); });
    // A typed cell shows what its row took from it.
    connect(m_pGrid, &HQdFlexgrid::AfterEdit, this, [this](int nRow, int) {
        if (EntryOfRow(nRow) < 0)
            return;
        m_pGrid->SetRedraw(FALSE);
        FillRow(EntryOfRow(nRow));
        m_pGrid->SetRedraw(TRUE);
    });
    // Lets eventFilter see the grid gain the focus and show its prompt again.
    m_pGrid->installEventFilter(this);

    QWidget* pForm = GetForm();
    m_formSize = pForm->size();
    m_gridRect = m_pGrid->geometry();
    if (QWidget* pOk = GetControl(IDOK))
        m_okRect = pOk->geometry();
    if (QWidget* pCancel = GetControl(IDCANCEL))
        m_cancelRect = pCancel->geometry();

    const BOOL bResult = HDialog::OnInitDialog();
    // Forces the pending layout, so that size() is the real opening size and not an earlier one.
    layout()->activate();
    m_openingSize = size();
    if (!m_bResizable)
        return bResult;

    // From here on the form takes what the window gains, and the window never gets smaller
    // than it opened; a saved size below that is ignored.
    if (auto* pBox = qobject_cast<QBoxLayout*>(layout()))
        pBox->setStretchFactor(pForm, 1);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    // Keeps the form from shrinking below its template size, so the differences in LayOutControls
    // do not go negative.
    pForm->setMinimumSize(m_formSize);
    pForm->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
    // Installed for resizable dialogs only; in the others LayOutControls never runs and the
    // controls keep their places.
    pForm->installEventFilter(this);
    const int cx = HProfile::GetProfileInt(m_strSection, kWidthKey, 0);
    const int cy = HProfile::GetProfileInt(m_strSection, kHeightKey, 0);
    // Width and height are judged separately: an opening size of 700 x 400 with 650 x 500 saved
    // gives 700 x 500. A missing entry reads as 0 and so gives the opening size.
    resize(std::max(cx, m_openingSize.width()), std::max(cy, m_openingSize.height()));
    return bResult;
}

void H5ToneGridDialog::LayOutControls()
{
    // Measured from the opening size, not from the last one, so repeated resizing adds up no
    // error. A form 40 wider and 30 higher enlarges the grid by that much and shifts both buttons
    // by it.
    const QSize delta = GetForm()->size() - m_formSize;
    m_pGrid->setGeometry(m_gridRect.adjusted(0, 0, delta.width(), delta.height()));
    const QPoint shift(delta.width(), delta.height());
    if (QWidget* pOk = GetControl(IDOK))
        pOk->move(m_okRect.topLeft() + shift);
    if (QWidget* pCancel = GetControl(IDCANCEL))
        pCancel->move(m_cancelRect.topLeft() + shift);
}

bool H5ToneGridDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == GetForm() && pEvent->type() == QEvent::Resize)
        LayOutControls();
    else if (pWatched == m_pGrid && pEvent->type() == QEvent::FocusIn)
        ShowCurrentPrompt();
    // Both events are only observed here; the base still decides whether they are consumed.
    return HDialog::eventFilter(pWatched, pEvent);
}

void H5ToneGridDialog::SaveWindowSize()
{
    HProfile::WriteProfileInt(m_strSection, kWidthKey, width());
    HProfile::WriteProfileInt(m_strSection, kHeightKey, height());
}

void H5ToneGridDialog::OnCancel()
{
    // Cancel keeps the window size but not the column widths, which only SaveGridLayout writes.
    if (m_bResizable)
        SaveWindowSize();
    HDialog::OnCancel();
}

void H5ToneGridDialog::SaveGridLayout()
{
    if (m_bResizable)
        SaveWindowSize();
    HSignallingGrid::SaveWidths(*m_pGrid, m_strSection);
}

void H5ToneGridDialog::SetUpGrid(int nColumns, int nDataRows, const char* const* pTitles0, const char* const* pTitles1,
                                 const int* pTemplateTwips)
{
    const char* const* apTitles[] = {pTitles0, pTitles1};
    m_pGrid->SetFixedRows(2);
    // The number column is not a fixed one; it only gets a header's colour below, so its cells can
    // still be current.
    m_pGrid->SetFixedCols(0);
    m_pGrid->SetCols(nColumns);
    for (int r = 0; r < 2; ++r) {
        m_pGrid->SetMergeRow(r, TRUE);
        for (int c = 0; c < nColumns; ++c)
            m_pGrid->SetTextMatrix(r, c, QString::fromLatin1(apTitles[r][c]));
    }
    for (int c = 0; c < nColumns; ++c)
        m_pGrid->SetColWidth(c, pTemplateTwips[c]);
    m_pGrid->SetRows(nDataRows + 2);
    // Has to follow the template widths, which would otherwise overwrite the saved ones.
    HSignallingGrid::LoadWidths(*m_pGrid, m_strSection);
    const DWORD crHeader = HQdFlexgrid::FromQColor(m_pGrid->palette().color(QPalette::Button));
    // Uses the final row count, so it comes after SetRows: with 32 entries it colours rows 2 to
    // 33.
    m_pGrid->SetCellRangeProperty(2, 0, m_pGrid->GetRows() - 1, 0, HQdFlexgrid::RANGE_BACKCOLOR, crHeader);
}

void H5ToneGridDialog::RefillRow(int nRow, int nCol)
{
    m_pGrid->SetRedraw(FALSE);
    FillRow(EntryOfRow(nRow));
    // FillRow may leave another cell current, so the wanted one is set after it.
    m_pGrid->SetRow(nRow);
    m_pGrid->SetCol(nCol);
    m_pGrid->SetRedraw(TRUE);
}

void H5ToneGridDialog::FilterCodeTagKey(int nCol, int* pKey)
{
    if (nCol == CODE_COLUMN)
        *pKey = H5ToneCellText::FilterCodeKey(*pKey);
    else if (nCol == TAG_COLUMN)
        *pKey = HSignallingGrid::FilterTagKey(*pKey);
    else
        *pKey = 0;
}

BOOL H5ToneGridDialog::TakeCodeTagText(int nCol, QString& strText)
{
    // Cut here as well as by the editor's own limit, so no longer text gets to the check.
    const QString strEdit = m_pGrid->GetEditText().left(H5ToneCellText::MAX_LENGTH);
    const bool bTaken = nCol == CODE_COLUMN ? H5ToneCellText::CheckCodeText(strEdit, strText)
                                            : HSignallingGrid::CheckTagText(strEdit, strText) != FALSE;
    // The editor gets the checked form back, so the cell shows the same text that the caller
    // stores.
    if (bTaken)
        m_pGrid->SetEditText(strText);
    return bTaken ? TRUE : FALSE;
}

void H5ToneGridDialog::OnEditPaste()
{
    QString strText;
    if (GetClipboardText(strText))
        PasteText(strText);
}

void H5ToneGridDialog::PasteText(const QString& strText)
{
    int r1, c1, r2, c2;
    // The corners are read once before the loop, because a PasteCell that calls RefillRow moves
    // the current cell.
    m_pGrid->GetSelection(r1, c1, r2, c2);
    if (r1 < 0 || c1 < 0)
        return;
    m_pGrid->SetRedraw(FALSE);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            PasteCell(r, c, strText);
    // Refusals are ignored, so cells that accept the text change and the others stay. The loop may
    // have moved the current cell, so it is placed here.
    m_pGrid->SetRow(r2);
    m_pGrid->SetCol(c1);
    m_pGrid->SetRedraw(TRUE);
}

// A grid takes no pasted text unless its dialog overrides this.
BOOL H5ToneGridDialog::PasteCell(int, int, const QString&) { return FALSE; }

int H5ToneGridDialog::GetGridRows() const { return m_pGrid ? m_pGrid->GetRows() : 0; }

int H5ToneGridDialog::GetGridFixedRows() const { return m_pGrid ? m_pGrid->GetFixedRows() : 0; }

int H5ToneGridDialog::EntryOfRow(int nRow) const
{
    // With 34 rows, two of them titles, row 2 is entry 0 and row 33 is entry 31; rows 0, 1 and 34
    // give -1. Callers rely on the -1 to refuse a cell.
    if (!m_pGrid || nRow < m_pGrid->GetFixedRows() || nRow >= m_pGrid->GetRows())
        return -1;
    return nRow - m_pGrid->GetFixedRows();
}

QString H5ToneGridDialog::GetReportLabelColumn(int c) const
{
    return m_pGrid ? HSignallingGrid::ReportLabelColumn(*m_pGrid, c) : QString();
}

void H5ToneGridDialog::ShowCurrentPrompt() { OnSetFocusControl(GetCurrentPrompt()); }

bool H5ToneGridDialog::TranslateAccelerator(QObject*, QEvent* pEvent)
{
    // With the clipboard keys switched off, copy and paste keys go on to PreTranslateGrid like any
    // other.
    if (!m_bClipboardKeys || pEvent->type() != QEvent::KeyPress)
        return false;
    const auto* pKey = static_cast<const QKeyEvent*>(pEvent);
    if (IsCopyKey(pKey)) {
        OnEditCopy();
        return true;
    }
    if (IsPasteKey(pKey)) {
        OnEditPaste();
        return true;
    }
    return false;
}

bool H5ToneGridDialog::PreTranslateGrid(QObject*, QEvent* pEvent)
{
    // Shows the prompt even if the key or click leaves the current cell unchanged, when
    // RowColChange would not. Overrides should call this first to keep that.
    if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::MouseButtonPress)
        ShowCurrentPrompt();
    return false;
}

void H5ToneGridDialog::OnEditCopy() { CopyToClipboard(m_pGrid->GetClip()); }

BOOL H5ToneGridDialog::GetClipboardText(QString& strText)
{
    const QClipboard* pClipboard = QGuiApplication::clipboard();
    const QMimeData* pData = pClipboard ? pClipboard->mimeData() : nullptr;
    // Leaves strText untouched on FALSE, so OnEditPaste can tell a clipboard without text from one
    // with an empty text.
    if (!pData || !pData->hasText())
        return FALSE;
    strText = pData->text();
    return TRUE;
}

void H5ToneGridDialog::CopyToClipboard(const QString& strText)
{
    if (QClipboard* pClipboard = QGuiApplication::clipboard())
        pClipboard->setText(strText);
}

QString CheckReportText(const QString& strCell)
{
    return strCell == QLatin1String(" ") ? QStringLiteral("v") : strCell;
}
