/*
 * Provides a table widget addressed in grid numbers, where row and column indexes count the fixed
 * rows and the fixed column first; the methods subtract m_nFixedRows and m_nFixedCols to reach
 * Qt's model, which holds the data cells alone. Data cells are items that mirror their own
 * contents, so repeated writes cost a compare. An edit runs from StartEdit through BeforeEdit,
 * CreateEditor, SetEditorData and KeyPressEdit to ValidateEdit in CommitEditor, and closeEditor
 * ends it with AfterEdit. A check cell painted while redraw is off leaves a pending current cell,
 * which ApplyPendingCurrent must settle before code moves the current cell or changes the counts.
 */
#include "HQdFlexgrid.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Item roles of the grid's own, from UserRole upwards so that they cannot collide with the roles
// Qt draws from; the delegate reads the picture and its alignment back through them.
constexpr int kPictureRole = Qt::UserRole + 1;
constexpr int kPictureAlignRole = Qt::UserRole + 2;
constexpr int kDefaultDpi = 96;
constexpr int kCheckSize = 13;
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;

// The pixmap starts transparent, so the cell's background colour shows around the tick.
QPixmap DrawCheck(const QColor& color)
{
    QPixmap pixmap(kCheckSize, kCheckSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(2.5, 6.5);
    tick.lineTo(5.5, 10.0);
    tick.lineTo(11.0, 2.5);
    painter.drawPath(tick);
    return pixmap;
}

// The key code of a typed character, as the edit filter sees it; 0 for keys that type nothing.
int TypedKeyCode(const QKeyEvent* pEvent)
{
    // These keys get their code before the modifiers are looked at, so Shift+Enter still counts as
    // 13. For the rest, a key held with Ctrl, Alt or Meta gives 0, which keeps shortcuts such as
    // Ctrl+C away from the edit rules.
    switch (pEvent->key()) {
    case Qt::Key_Backspace: return kKeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Escape: return kKeyEscape;
    default: break;
    }
    if (pEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    const QString text = pEvent->text();
    // One UTF-16 unit of at least 32 counts as typed. Arrow keys bring no text, and a character
    // that needs two units has size 2, so both give 0.
    if (text.size() != 1 || text.at(0).unicode() < 32)
        return 0;
    return text.at(0).unicode();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// A cell. Beside Qt's own storage it keeps the text, colours and picture the grid writes in
// plain members, kept by every setData, so that painting a cell again with what it already
// shows costs a compare: no QVariant, no change signal and no repaint of the cell.

class HQdFlexItem : public QTableWidgetItem {
public:
    // The type number marks cells of this class; From relies on it for its static_cast, so no
    // other item class used in the grid may take the same number.
    static constexpr int TYPE = QTableWidgetItem::UserType + 1;
    // A colour that no brush the grid writes has: no brush, or one the grid did not write.
    static constexpr qint64 NO_BRUSH = -1;
    static constexpr qint64 OTHER_BRUSH = -2;

    HQdFlexItem() : QTableWidgetItem(TYPE)
    {
        // Editable must be among the flags, as Qt's edit() refuses an item without it even when
        // StartEdit forces the edit.
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }

    static HQdFlexItem* From(QTableWidgetItem* pItem)
    {
        return (pItem != nullptr && pItem->type() == TYPE) ? static_cast<HQdFlexItem*>(pItem) : nullptr;
    }

    HQdFlexItem(const HQdFlexItem&) = delete;
    HQdFlexItem& operator=(const HQdFlexItem&) = default;

    // Qt's copy of an item forgets its type; a copy here starts as a cell of this grid.
    QTableWidgetItem* clone() const override
    {
        // The assignment carries over Qt's data together with the plain members, so the copy's
        // first compare is already right. Qt's own assignment leaves the item's type and table
        // alone, which is why the copy is built by the constructor first.
        auto* pCopy = new HQdFlexItem;
        *pCopy = *this;
        return pCopy;
    }

    void setData(int nRole, const QVariant& value) override
    {
        // Qt stores the value first, then the matching member follows. A new role that gets a
        // Write function of its own needs a case here too, or its compare would run against a
        // stale member.
        QTableWidgetItem::setData(nRole, value);
        switch (nRole) {
        // Qt keeps the display and the edit text of a table item in one place, so either role
        // changes the same text. A value that is no string, such as the number 5, clears
        // m_bPlainText, and the next WriteText then writes even if the text would look the same.
        case Qt::DisplayRole:
        case Qt::EditRole:
            m_bPlainText = !value.isValid() || value.typeId() == QMetaType::QString;
            m_strText = m_bPlainText ? value.toString() : QString();
            break;
        case Qt::ForegroundRole: m_nFore = BrushKey(value); break;
        case Qt::BackgroundRole: m_nBack = BrushKey(value); break;
        // A missing or null picture has cache key 0, which equals the member's starting value.
        case kPictureRole: m_nPicture = value.value<QPixmap>().cacheKey(); break;
        case kPictureAlignRole: m_nPictureAlign = value.isValid() ? value.toInt() : -1; break;
        default: break;
        }
    }

    // Each writes through Qt only what differs from what the cell holds; a cell of another
    // kind is always written.
    static void WriteText(QTableWidgetItem* pItem, const QString& strText)
    {
        const HQdFlexItem* pCell = From(pItem);
        if (pCell == nullptr || !pCell->m_bPlainText || pCell->m_strText != strText)
            pItem->setText(strText);
    }
    static void WriteColor(QTableWidgetItem* pItem, int nRole, DWORD crColor, const QBrush& brush)
    {
        const HQdFlexItem* pCell = From(pItem);
        // The members are 64 bits wide and the two markers negative, so no 32-bit colour can equal
        // them: a cell without a brush, or with a foreign one, is written.
        if (pCell == nullptr || (nRole == Qt::BackgroundRole ? pCell->m_nBack : pCell->m_nFore) != crColor)
            pItem->setData(nRole, brush);
    }
    static void WritePicture(QTableWidgetItem* pItem, const QPixmap& picture, int nAlignment)
    {
        const HQdFlexItem* pCell = From(pItem);
        // Copies of one pixmap share its cache key, so painting the same check picture again stops
        // here. For a null picture the alignment does not matter and is not compared.
        if (pCell && pCell->m_nPicture == picture.cacheKey() &&
            (picture.isNull() || pCell->m_nPictureAlign == nAlignment))
            return;
        if (picture.isNull()) {
            pItem->setData(kPictureRole, QVariant());
        } else {
            pItem->setData(kPictureRole, picture);
            pItem->setData(kPictureAlignRole, nAlignment);
        }
    }

private:
    // A plain colour as the grid writes it (0x00BBGGRR).
    static qint64 BrushKey(const QVariant& value)
    {
        if (!value.isValid())
            return NO_BRUSH;
        if (value.typeId() != QMetaType::QBrush)
            return OTHER_BRUSH;
        const QBrush brush = value.value<QBrush>();
        if (brush.style() == Qt::NoBrush)
            return NO_BRUSH;
        const QColor color = brush.color();
        const DWORD crColor = HQdFlexgrid::FromQColor(color);
        // A key may stand for a brush only if the brush can be rebuilt from it. A half-transparent
        // red gives 0x000000FF just like an opaque one; the comparison with the colour made back
        // from the key tells them apart and returns OTHER_BRUSH.
        if (brush.style() != Qt::SolidPattern || !brush.transform().isIdentity() ||
            color != HQdFlexgrid::ToQColor(crColor))
            return OTHER_BRUSH;
        return crColor;
    }

    QString m_strText;
    bool m_bPlainText = true;
    qint64 m_nFore = NO_BRUSH;
    qint64 m_nBack = NO_BRUSH;
    qint64 m_nPicture = 0;  // the picture's cache key; 0 for none
    int m_nPictureAlign = -1;
};

// ---------------------------------------------------------------------------------------
// Header rows: drawn by this header, so that several rows fit and equal neighbours merge.

class HQdFlexHeader : public QHeaderView {
public:
    explicit HQdFlexHeader(HQdFlexgrid* pGrid) : QHeaderView(Qt::Horizontal, pGrid), m_pGrid(pGrid) {}

    QSize sizeHint() const override
    {
        // The width is Qt's, the height is that of the fixed rows: two rows of 22 pixels ask for
        // 44. Without fixed rows it still asks for one row; UpdateHeaderHeight hides the header in
        // that case.
        QSize size = QHeaderView::sizeHint();
        size.setHeight(std::max(1, m_pGrid->GetFixedRows()) * m_pGrid->HeaderRowHeight());
        return size;
    }

    // Grid row under a height in the header. The clamp covers the strip below the last full row,
    // which paintEvent gives to the last row: with two rows of 22 pixels, y = 50 gives 2 and
    // becomes 1. Without fixed rows the result is 0.
    int RowAt(int y) const
    {
        const int nRows = m_pGrid->GetFixedRows();
        const int nRow = y / std::max(1, m_pGrid->HeaderRowHeight());
        return std::clamp(nRow, 0, std::max(0, nRows - 1));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(viewport());
        const int nRows = m_pGrid->GetFixedRows();
        const int nRowHeight = m_pGrid->HeaderRowHeight();
        const int nCount = count();
        for (int r = 0; r < nRows; ++r) {
            const int y0 = r * nRowHeight;
            // The last row reaches down to the edge of the viewport, so no unpainted strip is left
            // if the header is higher than its rows.
            const int y1 = (r == nRows - 1) ? viewport()->height() : y0 + nRowHeight;
            const QStringList& texts = m_pGrid->m_aHeaderText[r];
            const bool bMerge = m_pGrid->m_aMergeRow[r];
            for (int i = 0; i < nCount;) {
                const int nFirst = logicalIndex(i++);
                if (isSectionHidden(nFirst))
                    continue;
                const QString text = nFirst < texts.size() ? texts[nFirst] : QString();
                int nLast = nFirst;
                // Extends the box over following sections with the same text. Hidden sections are
                // passed over without ending the run, and empty texts do not merge. On a different
                // text, i stays on that section, so the outer loop starts the next box there: A,
                // A, B gives one box over two sections and one for B.
                while (bMerge && !text.isEmpty() && i < nCount) {
                    const int nNext = logicalIndex(i);
                    if (!isSectionHidden(nNext)) {
                        if ((nNext < texts.size() ? texts[nNext] : QString()) != text)
                            break;
                        nLast = nNext;
                    }
                    ++i;
                }
                const int x0 = sectionViewportPosition(nFirst);
                // The right edge comes from the last visible section of the run, so the box also
                // covers the sections between. This holds because the constructor forbids moving
                // sections, which keeps visual and logical order alike.
                const int x1 = sectionViewportPosition(nLast) + sectionSize(nLast);
                QStyleOptionHeader opt;
                initStyleOption(&opt);
                opt.rect = QRect(x0, y0, x1 - x0, y1 - y0);
                opt.section = nFirst;
                opt.text = text;
                opt.textAlignment = Qt::AlignCenter;
                opt.position = QStyleOptionHeader::Middle;
                style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
            }
        }
    }

private:
    HQdFlexgrid* m_pGrid;
};

// ---------------------------------------------------------------------------------------
// Cells: centred texts, pictures, the highlight rule and the grid's own editors.

class HQdFlexDelegate : public QStyledItemDelegate {
public:
    explicit HQdFlexDelegate(HQdFlexgrid* pGrid) : QStyledItemDelegate(pGrid), m_pGrid(pGrid) {}

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The standard painting comes first, with background and text; the picture goes on top of
        // them. It sits two pixels from the left edge unless its alignment is PICTURE_CENTER, and
        // is centred vertically either way.
        QStyledItemDelegate::paint(pPainter, option, index);
        const QPixmap picture = index.data(kPictureRole).value<QPixmap>();
        if (picture.isNull())
            return;
        const QRect rect = option.rect;
        QPoint at(rect.left() + 2, rect.top() + (rect.height() - picture.height()) / 2);
        if (index.data(kPictureAlignRole).toInt() == HQdFlexgrid::PICTURE_CENTER)
            at.setX(rect.left() + (rect.width() - picture.width()) / 2);
        pPainter->drawPixmap(at, picture);
    }

    QWidget* createEditor(QWidget* pParent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // The delegate keeps no edit state: creating, filling and committing go back to the grid,
        // which holds the editor and the cell being edited.
        return m_pGrid->CreateEditor(pParent, index);
    }
    void setEditorData(QWidget* pEditor, const QModelIndex& index) const override
    {
        m_pGrid->SetEditorData(pEditor, index);
    }
    void setModelData(QWidget* pEditor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        m_pGrid->CommitEditor(pEditor, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* pOption, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(pOption, index);
        pOption->displayAlignment = Qt::AlignCenter;
        const int nMode = m_pGrid->GetHighLight();
        // Removing the selected state changes how the cell is drawn, not the selection itself, so
        // GetSelection and GetClip still report it under any highlight mode.
        if (nMode == HQdFlexgrid::HIGHLIGHT_NEVER || (nMode == HQdFlexgrid::HIGHLIGHT_WITH_FOCUS && !m_pGrid->hasFocus()))
            pOption->state &= ~QStyle::State_Selected;
    }

    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        // The key is noted before the filter and before Qt's handling, so that the grid can
        // recognise the same event if the editor leaves it unaccepted and it travels up to the
        // grid.
        if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::KeyRelease)
            m_pGrid->NoteEditorKey(pObject, pEvent);
        if (pEvent->type() == QEvent::KeyPress) {
            // Returning true keeps the key from both the line editor and Qt's delegate, so a
            // refused Enter or Escape does not end the edit. Combo boxes are not filtered.
            if (auto* pEdit = qobject_cast<QLineEdit*>(pObject))
                if (m_pGrid->FilterEditKey(pEdit, static_cast<QKeyEvent*>(pEvent)))
                    return true;
        }
        return QStyledItemDelegate::eventFilter(pObject, pEvent);
    }

private:
    HQdFlexgrid* m_pGrid;
};

// ---------------------------------------------------------------------------------------
// The text editor of a cell. On a grid that types its pastes, whatever the editor is given from
// the clipboard (the paste keys, its own context menu, the middle button) is typed into it
// character by character, so the program's key rules judge a pasted text exactly as they judge
// typing, and nothing is dropped into it.

class HQdFlexLineEdit : public QLineEdit {
public:
    HQdFlexLineEdit(HQdFlexgrid* pGrid, QWidget* pParent) : QLineEdit(pParent), m_pGrid(pGrid)
    {
        // A drop would put its text into the editor without passing through KeyPressEdit.
        if (m_pGrid->GetTypedPaste())
            setAcceptDrops(false);
    }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override
    {
        // The paste shortcut gets this far because TypedKeyCode gives 0 for keys with Ctrl, so the
        // delegate's filter lets it through. Its characters are then judged one by one in
        // TypeIntoEditor.
        if (m_pGrid->GetTypedPaste() && pEvent->matches(QKeySequence::Paste)) {
            m_pGrid->TypeIntoEditor(this, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            pEvent->accept();
            return;
        }
        QLineEdit::keyPressEvent(pEvent);
    }

    void mouseReleaseEvent(QMouseEvent* pEvent) override
    {
        // The release is taken even where the platform has no selection clipboard; nothing is
        // typed then, and Qt's own middle-button paste does not run.
        if (m_pGrid->GetTypedPaste() && pEvent->button() == Qt::MiddleButton) {
            if (QGuiApplication::clipboard()->supportsSelection())
                m_pGrid->TypeIntoEditor(this, QGuiApplication::clipboard()->text(QClipboard::Selection));
            pEvent->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(pEvent);
    }

    void contextMenuEvent(QContextMenuEvent* pEvent) override
    {
        if (!m_pGrid->GetTypedPaste()) {
            QLineEdit::contextMenuEvent(pEvent);
            return;
        }
        QMenu* pMenu = createStandardContextMenu();
        // The standard menu's Paste, by the name or the text the line editor gives it.
        const QString strPaste = QLineEdit::tr("&Paste");
        for (QAction* pAction : pMenu->actions()) {
            // The text is compared up to the tab, since a menu text may carry its shortcut after
            // it.
            if (pAction->objectName() == QLatin1String("edit-paste") ||
                pAction->text().section(QLatin1Char('\t'), 0, 0) == strPaste) {
                // The old connections must go before the new one is made: this call cuts all of
                // the action's connections, and left in place the standard paste would insert the
                // text unfiltered as well.
                pAction->disconnect();
                connect(pAction, &QAction::triggered, this, [this] {
                    m_pGrid->TypeIntoEditor(this, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
                });
            }
        }
        // popup() returns at once while the menu is still open, so the menu has to delete itself
        // on closing.
        pMenu->setAttribute(Qt::WA_DeleteOnClose);
        pMenu->popup(pEvent->globalPos());
    }

private:
    HQdFlexgrid* m_pGrid;
};

// ---------------------------------------------------------------------------------------

HQdFlexgrid::HQdFlexgrid(QWidget* pParent) : QTableWidget(pParent)
{
    m_pHeader = new HQdFlexHeader(this);
    setHorizontalHeader(m_pHeader);
    m_pHeader->setSectionsClickable(false);
    m_pHeader->setSectionsMovable(false);
    m_pHeader->setMinimumSectionSize(1);
    m_pHeader->setHighlightSections(false);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(HeaderRowHeight());
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->hide();

    m_pDelegate = new HQdFlexDelegate(this);
    setItemDelegate(m_pDelegate);
    // The table owns the prototype and clones it when it has to create a cell by itself, for
    // example when the model is given data for an empty position. Such cells are then HQdFlexItem
    // too and take part in the compares.
    setItemPrototype(new HQdFlexItem);
    // Edits start only through StartEdit, which asks BeforeEdit first.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSortingEnabled(false);
    setWordWrap(false);

    // Both lists hold one entry per fixed row. The header's paintEvent indexes them up to
    // GetFixedRows() without a check, so they must be resized whenever m_nFixedRows changes.
    m_aHeaderText.resize(m_nFixedRows);
    m_aMergeRow.resize(m_nFixedRows);

    // Mouse events arrive at the three viewports and keys at the grid itself, so all four are
    // watched. TrackMouse tells by the watched object which part was hit.
    installEventFilter(this);
    viewport()->installEventFilter(this);
    m_pHeader->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);

    connect(this, &QTableWidget::currentCellChanged, this, [this](int nRow, int nCol, int nOldRow, int nOldCol) {
        // Whoever moved the current cell last decides it, not a check cell painted before.
        m_nPendingRow = m_nPendingCol = -1;
        // An emptied table reports row -1, which raises no signal.
        if (nRow >= 0 && (nRow != nOldRow || nCol != nOldCol))
            emit RowColChange();
    });
    connect(m_pHeader, &QHeaderView::sectionResized, this, [this](int nSection, int, int nNewSize) {
        // Widths set by the program run with m_nResizing above zero and must neither overwrite the
        // stored twips with rounded ones nor count as a user's resize. A new size of 0 comes from
        // hiding a column, whose stored width has to survive.
        if (m_nResizing > 0 || nNewSize <= 0)
            return;
        const int nCol = nSection + m_nFixedCols;
        if (nCol < m_aTwips.size())
            m_aTwips[nCol] = PixelsToTwips(nNewSize);
        emit AfterUserResize(-1, nCol);
    });
    LoadCheckPictures();
}

HQdFlexgrid::~HQdFlexgrid() = default;

// Takes red from the lowest byte and blue from the third: 0x000080FF becomes red 255, green 128,
// blue 0. The top byte is ignored. FromQColor is the reverse and drops the alpha value.
QColor HQdFlexgrid::ToQColor(DWORD crColor)
{
    return QColor(static_cast<int>(crColor & 0xFF), static_cast<int>((crColor >> 8) & 0xFF),
                  static_cast<int>((crColor >> 16) & 0xFF));
}

DWORD HQdFlexgrid::FromQColor(const QColor& color)
{
    return static_cast<DWORD>(color.red()) | (static_cast<DWORD>(color.green()) << 8) |
           (static_cast<DWORD>(color.blue()) << 16);
}

// Shared by the header rows and the default height of the data rows, so both follow the font: a
// font 16 pixels high gives rows of 22.
int HQdFlexgrid::HeaderRowHeight() const { return fontMetrics().height() + 6; }

// ---------------------------------------------------------------------------------------
// Layout

void HQdFlexgrid::SetCols(int nCols)
{
    // The pending cell is held in model numbers, so it has to be applied while the old counts
    // still stand.
    ApplyPendingCurrent();
    // The total cannot fall below the fixed column. With one fixed column, SetCols(5) gives the
    // model four columns, and the header texts four entries, while the combo lists and twips keep
    // five because they are indexed by grid column.
    nCols = std::max(nCols, m_nFixedCols);
    const int nOld = GetCols();
    setColumnCount(nCols - m_nFixedCols);
    for (QStringList& texts : m_aHeaderText)
        texts.resize(nCols - m_nFixedCols);
    m_aComboList.resize(nCols);
    m_aTwips.resize(nCols);
    // New columns start with the width they are shown at, while columns that stay keep their
    // twips.
    for (int c = nOld; c < nCols; ++c)
        m_aTwips[c] = PixelsToTwips(c < m_nFixedCols ? verticalHeader()->width() : m_pHeader->defaultSectionSize());
    FillItems();
    m_pHeader->viewport()->update();
}

// The model's own counts: the table's rowCount() and columnCount() look their model up on each
// call, and every cell written asks for both.
int HQdFlexgrid::GetCols() const { return model()->columnCount() + m_nFixedCols; }

void HQdFlexgrid::SetRows(int nRows)
{
    ApplyPendingCurrent();
    const int nOld = rowCount();
    setRowCount(std::max(0, nRows - m_nFixedRows));
    // Only rows from the old count on can lack items; after shrinking, the loop has nothing to do.
    FillItems(nOld);
}

int HQdFlexgrid::GetRows() const { return model()->rowCount() + m_nFixedRows; }

void HQdFlexgrid::SetFixedRows(int nRows)
{
    const int nTotal = GetRows();
    // The total number of rows is kept, so data rows are added or removed at the end to balance:
    // ten rows with one fixed have nine data rows, and with two fixed eight. Data cells stay at
    // their model position, so their grid row shifts by the difference.
    m_nFixedRows = std::clamp(nRows, 0, 8);
    m_aHeaderText.resize(m_nFixedRows);
    for (QStringList& texts : m_aHeaderText)
        texts.resize(columnCount());
    m_aMergeRow.resize(m_nFixedRows);
    SetRows(nTotal);
    UpdateHeaderHeight();
}

void HQdFlexgrid::SetFixedCols(int nCols)
{
    const int nTotal = GetCols();
    m_nFixedCols = std::clamp(nCols, 0, 1);
    verticalHeader()->setVisible(m_nFixedCols > 0);
    // Changing the fixed column starts the columns afresh: widths, combo lists, header texts and
    // the contents of the data cells are dropped, and SetCols builds the same total again. Call it
    // before filling the grid.
    m_aTwips.clear();
    m_aComboList.clear();
    for (QStringList& texts : m_aHeaderText)
        texts.clear();
    setColumnCount(0);
    SetCols(nTotal);
}

void HQdFlexgrid::SetMergeRow(int nRow, BOOL bMerge)
{
    if (nRow < 0 || nRow >= m_aMergeRow.size())
        return;
    m_aMergeRow[nRow] = bMerge != FALSE;
    m_pHeader->viewport()->update();
}

BOOL HQdFlexgrid::GetMergeRow(int nRow) const
{
    return (nRow >= 0 && nRow < m_aMergeRow.size() && m_aMergeRow[nRow]) ? TRUE : FALSE;
}

void HQdFlexgrid::UpdateHeaderHeight()
{
    m_pHeader->setVisible(m_nFixedRows > 0);
    // updateGeometry announces the header's new size hint, and updateGeometries makes the table
    // lay out its viewport below it; a repaint alone would leave the old height.
    m_pHeader->updateGeometry();
    updateGeometries();
    m_pHeader->viewport()->update();
}

void HQdFlexgrid::FillItems(int nFirstRow)
{
    const int nRows = rowCount();
    const int nCols = columnCount();
    for (int r = std::max(0, nFirstRow); r < nRows; ++r) {
        for (int c = 0; c < nCols; ++c) {
            // Cells that have an item are left alone, so growing the grid keeps texts, colours and
            // pictures.
            if (item(r, c) == nullptr)
                setItem(r, c, new HQdFlexItem);
        }
        // Without an item, Qt would show the row number in the fixed column; an empty item keeps
        // it blank until SetTextMatrix fills it.
        if (m_nFixedCols > 0 && verticalHeaderItem(r) == nullptr)
            setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    }
}

bool HQdFlexgrid::IsDataCell(int nRow, int nCol) const
{
    return nRow >= m_nFixedRows && nRow < GetRows() && nCol >= m_nFixedCols && nCol < GetCols();
}

QTableWidgetItem* HQdFlexgrid::CellItem(int nRow, int nCol) const
{
    // The table itself answers null beyond its last row and column.
    return (nRow >= m_nFixedRows && nCol >= m_nFixedCols) ? item(nRow - m_nFixedRows, nCol - m_nFixedCols) : nullptr;
}

// Gives the item of a data cell, creating it if absent; the table owns it from setItem on.
// Positions in the fixed part or outside the grid give null, and callers rely on that to ignore
// them.
QTableWidgetItem* HQdFlexgrid::EnsureItem(int nRow, int nCol)
{
    QTableWidgetItem* pItem = CellItem(nRow, nCol);
    if (pItem == nullptr && IsDataCell(nRow, nCol)) {
        pItem = new HQdFlexItem;
        setItem(nRow - m_nFixedRows, nCol - m_nFixedCols, pItem);
    }
    return pItem;
}

// ---------------------------------------------------------------------------------------
// Current cell and selection

BOOL HQdFlexgrid::SetRow(int nRow)
{
    ApplyPendingCurrent();
    if (nRow < m_nFixedRows || nRow >= GetRows() || columnCount() == 0)
        return FALSE;
    // With no current cell the column is -1, and the first data column is taken instead. SetCol
    // does the same for the row.
    const int nCol = std::max(currentColumn(), 0);
    setCurrentCell(nRow - m_nFixedRows, nCol);
    return TRUE;
}

int HQdFlexgrid::GetRow() const
{
    // A pending check cell counts as current already, so a caller that has redraw off reads the
    // row it just painted although Qt's current cell has not moved. The result is -1 if there is
    // no current cell.
    const int nRow = m_nPendingRow >= 0 ? m_nPendingRow : currentRow();
    return nRow < 0 ? -1 : nRow + m_nFixedRows;
}

BOOL HQdFlexgrid::SetCol(int nCol)
{
    ApplyPendingCurrent();
    if (nCol < m_nFixedCols || nCol >= GetCols() || rowCount() == 0)
        return FALSE;
    const int nRow = std::max(currentRow(), 0);
    setCurrentCell(nRow, nCol - m_nFixedCols);
    return TRUE;
}

int HQdFlexgrid::GetCol() const
{
    const int nCol = m_nPendingCol >= 0 ? m_nPendingCol : currentColumn();
    return nCol < 0 ? -1 : nCol + m_nFixedCols;
}

void HQdFlexgrid::SetRowSel(int nRow)
{
    ApplyPendingCurrent();
    const int nCurRow = currentRow();
    if (nCurRow < 0 || rowCount() == 0)
        return;
    int r1, c1, r2, c2;
    GetSelection(r1, c1, r2, c2);
    // Selects from the current row to nRow in either direction, over the columns selected so far,
    // and leaves the current cell where it is. With one fixed row, current row 3 and nRow 6, the
    // model rows 2 to 5 are selected. A row outside the data is clamped to the nearest one.
    const int nTo = std::clamp(nRow - m_nFixedRows, 0, rowCount() - 1);
    const QModelIndex topLeft = model()->index(std::min(nCurRow, nTo), c1 - m_nFixedCols);
    const QModelIndex bottomRight = model()->index(std::max(nCurRow, nTo), c2 - m_nFixedCols);
    selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
}

void HQdFlexgrid::GetSelection(int& nRow1, int& nCol1, int& nRow2, int& nCol2) const
{
    const QItemSelection selection = selectionModel()->selection();
    // A check cell painted while redraw is off is the selection once it becomes current.
    if (selection.isEmpty() || m_nPendingRow >= 0) {
        nRow1 = nRow2 = GetRow();
        nCol1 = nCol2 = GetCol();
        return;
    }
    // The result is the rectangle around all selected ranges. The starting values lie beyond the
    // opposite edges, so the first range replaces them; the corners come out ordered, first row
    // and column smallest.
    int top = rowCount(), left = columnCount(), bottom = -1, right = -1;
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        left = std::min(left, range.left());
        bottom = std::max(bottom, range.bottom());
        right = std::max(right, range.right());
    }
    nRow1 = top + m_nFixedRows;
    nCol1 = left + m_nFixedCols;
    nRow2 = bottom + m_nFixedRows;
    nCol2 = right + m_nFixedCols;
}

QString HQdFlexgrid::GetClip() const
{
    int r1, c1, r2, c2;
    GetSelection(r1, c1, r2, c2);
    // Without a selection or a current cell GetSelection yields -1. Otherwise cells are joined by
    // tabs and rows by line breaks, with none after the last row.
    if (r1 < 0 || c1 < 0)
        return QString();
    QStringList rows;
    for (int r = r1; r <= r2; ++r) {
        QStringList cells;
        for (int c = c1; c <= c2; ++c)
            cells.append(GetTextMatrix(r, c));
        rows.append(cells.join(QLatin1Char('\t')));
    }
    return rows.join(QLatin1Char('\n'));
}

// Records the cell under the mouse in grid numbers, -1 where no row or column lies there. In the
// header the row is one of the fixed rows; in the fixed column the column is 0.
void HQdFlexgrid::TrackMouse(QObject* pWatched, const QPoint& pos)
{
    if (pWatched == viewport()) {
        const int nRow = rowAt(pos.y());
        const int nCol = columnAt(pos.x());
        m_nMouseRow = nRow < 0 ? -1 : nRow + m_nFixedRows;
        m_nMouseCol = nCol < 0 ? -1 : nCol + m_nFixedCols;
    } else if (pWatched == m_pHeader->viewport()) {
        const int nCol = m_pHeader->logicalIndexAt(pos.x());
        m_nMouseRow = m_pHeader->RowAt(pos.y());
        m_nMouseCol = nCol < 0 ? -1 : nCol + m_nFixedCols;
    } else if (pWatched == verticalHeader()->viewport()) {
        const int nRow = verticalHeader()->logicalIndexAt(pos.y());
        m_nMouseRow = nRow < 0 ? -1 : nRow + m_nFixedRows;
        m_nMouseCol = 0;
    }
}

bool HQdFlexgrid::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        ApplyPendingCurrent();
        // The position is taken at press and double click only, so at the release m_nMouseRow and
        // m_nMouseCol still name the cell where the button went down.
        TrackMouse(pWatched, static_cast<QMouseEvent*>(pEvent)->position().toPoint());
        [[fallthrough]];
    case QEvent::MouseButtonRelease:
        ApplyPendingCurrent();
        if (m_preTranslate && m_preTranslate(pWatched, pEvent))
            return true;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        ApplyPendingCurrent();
        // Keys come to the cells only from the editor, on their way up to the grid, where the
        // hook sees them once.
        if (pWatched == viewport())
            break;
        QObject* pTarget = pWatched;
        // The editor's event is compared by address and not read. An unaccepted key passes the
        // viewport, skipped above, and then reaches the grid as the same object; the hook gets the
        // editor as its target then. Clearing the address keeps a later event from being taken for
        // it.
        if (pWatched == this && m_pEditor && pEvent == m_pEditorKey) {
            // A key the editor did not take (Enter that ends the edit among them) is the
            // editor's, not a key on the grid's current cell.
            m_pEditorKey = nullptr;
            pTarget = m_pEditor.data();
        }
        if (m_preTranslate && m_preTranslate(pTarget, pEvent))
            return true;
        break;
    }
    default:
        break;
    }
    return QTableWidget::eventFilter(pWatched, pEvent);
}

void HQdFlexgrid::keyPressEvent(QKeyEvent* pEvent)
{
    // Enter opens the editor with the cell's text kept, a character opens it in place of the text.
    // Both are accepted even if BeforeEdit refuses, so Qt does not act on them as well. Backspace
    // and Escape, below 32, go to the table.
    if (state() != QAbstractItemView::EditingState) {
        const int nKey = TypedKeyCode(pEvent);
        if (nKey == kKeyEnter) {
            StartEdit(GetRow(), GetCol(), 0);
            pEvent->accept();
            return;
        }
        if (nKey >= 32) {
            StartEdit(GetRow(), GetCol(), nKey);
            pEvent->accept();
            return;
        }
    }
    QTableWidget::keyPressEvent(pEvent);
}

void HQdFlexgrid::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    QTableWidget::mouseDoubleClickEvent(pEvent);
    if (pEvent->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(pEvent->position().toPoint());
    if (index.isValid())
        StartEdit(index.row() + m_nFixedRows, index.column() + m_nFixedCols, 0);
}

// ---------------------------------------------------------------------------------------
// Painting

void HQdFlexgrid::SetRedraw(BOOL bRedraw)
{
    m_bRedraw = bRedraw != FALSE;
    // The current cell is settled while updates are still off, so the first repaint already shows
    // it in its final place.
    if (m_bRedraw)
        ApplyPendingCurrent();
    setUpdatesEnabled(m_bRedraw);
    if (m_bRedraw) {
        viewport()->update();
        m_pHeader->viewport()->update();
    }
}

DWORD HQdFlexgrid::GetForeColor() const { return FromQColor(palette().color(QPalette::Text)); }

void HQdFlexgrid::SetCellRangeProperty(int nRow1, int nCol1, int nRow2, int nCol2, int nProperty, DWORD crValue)
{
    if (nProperty != RANGE_BACKCOLOR && nProperty != RANGE_FORECOLOR)
        return;
    // The corners may come in any order and are cut to the data cells. With one fixed row and
    // three rows in all, rows 5 to 0 become 1 to 2. With no data rows the end lies before the
    // start and nothing is written.
    const int r1 = std::max(std::min(nRow1, nRow2), m_nFixedRows);
    const int r2 = std::min(std::max(nRow1, nRow2), GetRows() - 1);
    const int c1 = std::max(std::min(nCol1, nCol2), m_nFixedCols);
    const int c2 = std::min(std::max(nCol1, nCol2), GetCols() - 1);
    const QBrush brush(ToQColor(crValue));
    const int nRole = nProperty == RANGE_BACKCOLOR ? Qt::BackgroundRole : Qt::ForegroundRole;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            if (QTableWidgetItem* pItem = EnsureItem(r, c))
                HQdFlexItem::WriteColor(pItem, nRole, crValue, brush);
}

void HQdFlexgrid::SetCellBackColor(int nRow, int nCol, DWORD crColor)
{
    SetCellRangeProperty(nRow, nCol, nRow, nCol, RANGE_BACKCOLOR, crColor);
}

DWORD HQdFlexgrid::GetCellBackColor(int nRow, int nCol) const
{
    const QTableWidgetItem* pItem = CellItem(nRow, nCol);
    // A cell without a brush is drawn in the palette's base colour, so that is what the caller
    // gets; GetCellForeColor falls back on the palette's text colour in the same way.
    if (pItem == nullptr || pItem->background().style() == Qt::NoBrush)
        return FromQColor(palette().color(QPalette::Base));
    return FromQColor(pItem->background().color());
}

DWORD HQdFlexgrid::GetCellForeColor(int nRow, int nCol) const
{
    const QTableWidgetItem* pItem = CellItem(nRow, nCol);
    if (pItem == nullptr || pItem->foreground().style() == Qt::NoBrush)
        return GetForeColor();
    return FromQColor(pItem->foreground().color());
}

void HQdFlexgrid::SetHighLight(int nMode)
{
    m_nHighLight = nMode;
    viewport()->update();
}

// ---------------------------------------------------------------------------------------
// Cell texts and pictures

QString HQdFlexgrid::GetTextMatrix(int nRow, int nCol) const
{
    if (nRow < 0 || nCol < 0 || nRow >= GetRows() || nCol >= GetCols())
        return QString();
    if (nRow < m_nFixedRows) {
        // There is one corner text, shared by all fixed rows.
        if (nCol < m_nFixedCols)
            return m_strCorner;
        const QStringList& texts = m_aHeaderText[nRow];
        const int c = nCol - m_nFixedCols;
        return c < texts.size() ? texts[c] : QString();
    }
    if (nCol < m_nFixedCols) {
        const QTableWidgetItem* pItem = verticalHeaderItem(nRow - m_nFixedRows);
        return pItem ? pItem->text() : QString();
    }
    const QTableWidgetItem* pItem = CellItem(nRow, nCol);
    return pItem ? pItem->text() : QString();
}

void HQdFlexgrid::SetTextMatrix(int nRow, int nCol, const QString& strText)
{
    // Data cells first: a fill writes thousands of them.
    if (nRow >= m_nFixedRows && nCol >= m_nFixedCols) {
        // EnsureItem gives null past the last row or column, so such a write is dropped without a
        // separate range check.
        if (QTableWidgetItem* pItem = EnsureItem(nRow, nCol))
            HQdFlexItem::WriteText(pItem, strText);
        return;
    }
    // This check has to stay ahead of the header texts, which are indexed directly below.
    if (nRow < 0 || nCol < 0 || nRow >= GetRows() || nCol >= GetCols())
        return;
    if (nRow < m_nFixedRows) {
        if (nCol < m_nFixedCols) {
            m_strCorner = strText;
        } else {
            m_aHeaderText[nRow][nCol - m_nFixedCols] = strText;
            m_pHeader->viewport()->update();
        }
        return;
    }
    if (nCol < m_nFixedCols) {
        QTableWidgetItem* pItem = verticalHeaderItem(nRow - m_nFixedRows);
        if (pItem == nullptr) {
            pItem = new QTableWidgetItem;
            setVerticalHeaderItem(nRow - m_nFixedRows, pItem);
        }
        pItem->setText(strText);
    }
}

void HQdFlexgrid::SetCellPicture(int nRow, int nCol, const QPixmap& picture, int nAlignment)
{
    if (QTableWidgetItem* pItem = EnsureItem(nRow, nCol))
        HQdFlexItem::WritePicture(pItem, picture, nAlignment);
}

QPixmap HQdFlexgrid::GetCellPicture(int nRow, int nCol) const
{
    const QTableWidgetItem* pItem = CellItem(nRow, nCol);
    return pItem ? pItem->data(kPictureRole).value<QPixmap>() : QPixmap();
}

void HQdFlexgrid::LoadCheckPictures()
{
    // The index is 2 for enabled plus 1 for set, as SetCellCheck computes it. The pictures without
    // a tick are null; a set cell gets a grey tick when disabled and a black one when enabled.
    // Drawing them once keeps their cache keys stable, which WritePicture compares.
    m_aPicture[0] = QPixmap();
    m_aPicture[1] = DrawCheck(QColor(0xA0, 0xA0, 0xA0));
    m_aPicture[2] = QPixmap();
    m_aPicture[3] = DrawCheck(QColor(0x00, 0x00, 0x00));
}

const QPixmap& HQdFlexgrid::GetCheckPicture(int nIndex) const
{
    static const QPixmap none;
    // The return is a reference, so an index out of range needs a null pixmap that outlives the
    // call.
    return (nIndex >= 0 && nIndex < PICTURE_COUNT) ? m_aPicture[nIndex] : none;
}

void HQdFlexgrid::SetCellCheck(int nRow, int nCol, BOOL bEnabled, BOOL bSet)
{
    // The check cell becomes the current cell, without scrolling the grid to it. A fill with
    // redraw off paints hundreds of them, and only the last one counts.
    if (IsDataCell(nRow, nCol)) {
        m_nPendingRow = nRow - m_nFixedRows;
        m_nPendingCol = nCol - m_nFixedCols;
        if (m_bRedraw)
            ApplyPendingCurrent();
    }
    // The text carries the state as well: a blank for set, under the tick, and a dash for not set,
    // which is what the user sees in place of a picture.
    const QString strText = bSet ? QStringLiteral(" ") : QStringLiteral("-");
    QTableWidgetItem* pItem = EnsureItem(nRow, nCol);
    // In the fixed part there is no item to hold a picture, so the text alone is written; outside
    // the grid SetTextMatrix ignores it.
    if (pItem == nullptr) {
        SetTextMatrix(nRow, nCol, strText);
        return;
    }
    // Enabled and set give 2 + 1 = 3, the black tick; disabled and set give 1, the grey one; not
    // set gives 0 or 2, both null, which removes an earlier tick.
    const int nPicture = 2 * (bEnabled ? 1 : 0) + (bSet ? 1 : 0);
    HQdFlexItem::WritePicture(pItem, m_aPicture[nPicture], PICTURE_CENTER);
    HQdFlexItem::WriteText(pItem, strText);
}

void HQdFlexgrid::ApplyPendingCurrent()
{
    const int nRow = m_nPendingRow;
    const int nCol = m_nPendingCol;
    // Cleared before the move, because setCurrentCell can raise RowColChange and a handler may
    // call back into methods that come here again; they then find nothing pending.
    m_nPendingRow = m_nPendingCol = -1;
    if (nRow < 0 || nRow >= rowCount() || nCol < 0 || nCol >= columnCount())
        return;
    // Qt would scroll to the new current cell; the setting is switched off for the move and put
    // back as it was.
    const bool bAutoScroll = hasAutoScroll();
    setAutoScroll(false);
    setCurrentCell(nRow, nCol);
    setAutoScroll(bAutoScroll);
}

// ---------------------------------------------------------------------------------------
// Columns

int HQdFlexgrid::TwipsToPixels(int nTwips) const
{
    const int nDpi = logicalDpiX() > 0 ? logicalDpiX() : kDefaultDpi;
    // Rounds to the nearest pixel by adding half the divisor, with a 64-bit product so that large
    // widths do not overflow. At 96 dpi, 1000 twips give 96720 / 1440 = 67 pixels, while
    // PixelsToTwips turns 67 back into 1005; GetColWidth hides that difference.
    return static_cast<int>((static_cast<long long>(nTwips) * nDpi + TWIPS_PER_INCH / 2) / TWIPS_PER_INCH);
}

int HQdFlexgrid::PixelsToTwips(int nPixels) const
{
    const int nDpi = logicalDpiX() > 0 ? logicalDpiX() : kDefaultDpi;
    return static_cast<int>((static_cast<long long>(nPixels) * TWIPS_PER_INCH + nDpi / 2) / nDpi);
}

void HQdFlexgrid::ResizeSection(int nCol, int nPixels)
{
    // A counter and not a flag, so that nested resizes stay marked until the outermost one ends.
    // While it is above zero, the sectionResized handler ignores the change.
    ++m_nResizing;
    if (nCol < m_nFixedCols)
        verticalHeader()->setFixedWidth(nPixels);
    else
        m_pHeader->resizeSection(nCol - m_nFixedCols, nPixels);
    --m_nResizing;
}

void HQdFlexgrid::SetColWidth(int nCol, int nTwips)
{
    if (nCol < 0 || nCol >= GetCols() || nTwips < 0)
        return;
    m_aTwips[nCol] = nTwips;
    ResizeSection(nCol, TwipsToPixels(nTwips));
}

int HQdFlexgrid::GetColWidth(int nCol) const
{
    if (nCol < 0 || nCol >= GetCols())
        return 0;
    // Qt reports size 0 for a hidden column, so the stored twips answer instead. GetColumnWidth is
    // the one that gives 0 for it.
    if (GetColHidden(nCol))
        return m_aTwips[nCol];
    const int nPixels = nCol < m_nFixedCols ? verticalHeader()->width() : m_pHeader->sectionSize(nCol - m_nFixedCols);
    // The twips last set read back unchanged as long as the column still has their width.
    return TwipsToPixels(m_aTwips[nCol]) == nPixels ? m_aTwips[nCol] : PixelsToTwips(nPixels);
}

int HQdFlexgrid::GetColumnWidth(int nCol) const { return GetColHidden(nCol) ? 0 : GetColWidth(nCol); }

void HQdFlexgrid::SetColHidden(int nCol, BOOL bHidden)
{
    if (nCol < m_nFixedCols || nCol >= GetCols())
        return;
    // Showing a column again reports a resize from 0 to its width, which without the counter would
    // be announced as the user's.
    ++m_nResizing;
    setColumnHidden(nCol - m_nFixedCols, bHidden != FALSE);
    --m_nResizing;
    m_pHeader->viewport()->update();
}

BOOL HQdFlexgrid::GetColHidden(int nCol) const
{
    if (nCol < m_nFixedCols || nCol >= GetCols())
        return FALSE;
    return isColumnHidden(nCol - m_nFixedCols) ? TRUE : FALSE;
}

void HQdFlexgrid::SetColComboList(int nCol, const QString& strList)
{
    if (nCol >= 0 && nCol < m_aComboList.size())
        m_aComboList[nCol] = strList;
}

QString HQdFlexgrid::GetColComboList(int nCol) const
{
    return (nCol >= 0 && nCol < m_aComboList.size()) ? m_aComboList[nCol] : QString();
}

QVector<HQdFlexgrid::ComboEntry> HQdFlexgrid::ParseComboList(const QString& strList)
{
    QVector<ComboEntry> entries;
    const QStringList parts = strList.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // An entry's number is its position unless it starts with # and a number before a
        // semicolon. "#5;Five|Six" gives 5 for Five and 1 for Six. Empty parts are skipped and do
        // not count as positions, and a number that cannot be read becomes 0.
        ComboEntry entry{static_cast<int>(entries.size()), part};
        const int nSemi = part.indexOf(QLatin1Char(';'));
        if (part.startsWith(QLatin1Char('#')) && nSemi > 0) {
            entry.nData = part.mid(1, nSemi - 1).toInt();
            entry.strText = part.mid(nSemi + 1);
        }
        entries.append(entry);
    }
    return entries;
}

void HQdFlexgrid::SetPropertyById(int nDispId, int nValue)
{
    // Values are kept by number and read back as set, 0 if never set. PROPERTY_RESET_SCROLL also
    // scrolls to the top left, whatever its value.
    m_properties[nDispId] = nValue;
    if (nDispId == PROPERTY_RESET_SCROLL) {
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
    }
}

int HQdFlexgrid::GetPropertyById(int nDispId) const { return m_properties.value(nDispId, 0); }

// ---------------------------------------------------------------------------------------
// The edit cycle

BOOL HQdFlexgrid::IsEditing() const { return m_pEditor ? TRUE : FALSE; }

QLineEdit* HQdFlexgrid::EditLine() const { return qobject_cast<QLineEdit*>(m_pEditor.data()); }

BOOL HQdFlexgrid::StartEdit(int nRow, int nCol, int nKey)
{
    ApplyPendingCurrent();
    if (!IsDataCell(nRow, nCol) || IsEditing())
        return FALSE;
    bool bCancel = false;
    emit BeforeEdit(nRow, nCol, &bCancel);
    // The handler may have changed the rows or columns, so the cell is checked again before it is
    // used.
    if (bCancel || !IsDataCell(nRow, nCol))
        return FALSE;
    m_nEditRow = nRow;
    m_nEditCol = nCol;
    m_bEditCommitted = false;
    const QModelIndex index = model()->index(nRow - m_nFixedRows, nCol - m_nFixedCols);
    // AllEditTriggers makes Qt open the editor although the grid's triggers are set to none.
    // During the call the delegate reaches CreateEditor, which sets m_pEditor, and SetEditorData,
    // which fills it.
    if (!edit(index, QAbstractItemView::AllEditTriggers, nullptr) || !m_pEditor)
        return FALSE;
    if (QLineEdit* pEdit = EditLine(); pEdit && nKey != 0) {
        // A typed key replaces the text, filtered like any other key.
        pEdit->clear();
        // The handler gets the key by pointer and may replace it or set it to 0. The result is
        // inserted if it is 32 or more: a typed 97 changed to 65 puts an A into the cell. In a
        // combo column the key is not used and the list just drops down.
        int nTyped = nKey;
        emit KeyPressEdit(nRow, nCol, &nTyped);
        if (nTyped >= 32)
            pEdit->insert(QString(QChar(nTyped)));
        // A key the cell refused typed nothing: leaving that empty editor would erase the
        // cell, so the edit ends at once and the cell keeps its text.
        if (pEdit->text().isEmpty()) {
            EndEdit(FALSE);
            return FALSE;
        }
    } else if (auto* pCombo = qobject_cast<QComboBox*>(m_pEditor.data()); pCombo && isVisible()) {
        pCombo->showPopup();
    }
    return TRUE;
}

void HQdFlexgrid::EndEdit(BOOL bCommit)
{
    QWidget* pEditor = m_pEditor.data();
    if (pEditor == nullptr)
        return;
    // Both signals are handled by the table: commitData leads to CommitEditor, closeEditor to the
    // override below. The commit must come first, since closeEditor looks at m_bEditCommitted to
    // decide on AfterEdit.
    if (bCommit)
        emit m_pDelegate->commitData(pEditor);
    emit m_pDelegate->closeEditor(pEditor, QAbstractItemDelegate::NoHint);
}

QWidget* HQdFlexgrid::CreateEditor(QWidget* pParent, const QModelIndex& index)
{
    const int nCol = index.column() + m_nFixedCols;
    const QString strList = GetColComboList(nCol);
    QWidget* pEditor = nullptr;
    if (!strList.isEmpty()) {
        auto* pCombo = new QComboBox(pParent);
        for (const ComboEntry& entry : ParseComboList(strList))
            pCombo->addItem(entry.strText, entry.nData);
        // Picking an entry ends the edit at once. The signal also comes when the entry already
        // shown is picked again, so the list does not stay open as an editor then.
        connect(pCombo, &QComboBox::activated, this, [this, pCombo] {
            emit m_pDelegate->commitData(pCombo);
            emit m_pDelegate->closeEditor(pCombo, QAbstractItemDelegate::NoHint);
        });
        pEditor = pCombo;
    } else {
        auto* pEdit = new HQdFlexLineEdit(this, pParent);
        pEdit->setFrame(false);
        pEdit->setAlignment(Qt::AlignCenter);
        if (m_nEditMaxLength > 0)
            pEdit->setMaxLength(m_nEditMaxLength);
        pEditor = pEdit;
    }
    // IsEditing, EditLine and the key filter go by this pointer, so an editor that is not recorded
    // here would bypass KeyPressEdit.
    m_pEditor = pEditor;
    return pEditor;
}

void HQdFlexgrid::SetEditorData(QWidget* pEditor, const QModelIndex& index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (auto* pEdit = qobject_cast<QLineEdit*>(pEditor)) {
        pEdit->setText(text);
        pEdit->selectAll();
    } else if (auto* pCombo = qobject_cast<QComboBox*>(pEditor)) {
        // A cell text that is not in the list gives -1 and selects the first entry, so committing
        // without a choice stores that entry's text.
        pCombo->setCurrentIndex(std::max(0, pCombo->findText(text)));
    }
}

void HQdFlexgrid::CommitEditor(QWidget* pEditor, const QModelIndex& index)
{
    const int nRow = index.row() + m_nFixedRows;
    const int nCol = index.column() + m_nFixedCols;
    // Stored ahead of ValidateEdit, so the handler can already read the number of the chosen
    // entry. It is empty when nothing is selected, as in a list without entries.
    if (auto* pCombo = qobject_cast<QComboBox*>(pEditor))
        m_strComboData = pCombo->currentIndex() >= 0 ? QString::number(pCombo->currentData().toInt()) : QString();
    bool bCancel = false;
    emit ValidateEdit(nRow, nCol, &bCancel);
    // A refusal leaves the cell's text as it was and m_bEditCommitted unset, so closing raises no
    // AfterEdit.
    if (bCancel)
        return;
    // The text is read after the handler has run, so a change it makes through SetEditText is what
    // the cell receives.
    QString text;
    if (auto* pEdit = qobject_cast<QLineEdit*>(pEditor))
        text = pEdit->text();
    else if (auto* pCombo = qobject_cast<QComboBox*>(pEditor))
        text = pCombo->currentText();
    if (QTableWidgetItem* pItem = CellItem(nRow, nCol))
        pItem->setText(text);
    m_bEditCommitted = true;
}

void HQdFlexgrid::closeEditor(QWidget* pEditor, QAbstractItemDelegate::EndEditHint hint)
{
    // Moving on to the next cell would start an edit that BeforeEdit never saw.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
        hint = QAbstractItemDelegate::NoHint;
    QTableWidget::closeEditor(pEditor, hint);
    // Qt deletes the editor later, not in the call above; clearing the pointer here lets IsEditing
    // answer FALSE when AfterEdit is raised.
    if (pEditor == m_pEditor.data())
        m_pEditor = nullptr;
    m_pEditorKey = nullptr;
    // The state is copied and reset before the signal, because an AfterEdit handler may start the
    // next edit, which sets the same members.
    const bool bCommitted = m_bEditCommitted;
    const int nRow = m_nEditRow;
    const int nCol = m_nEditCol;
    m_bEditCommitted = false;
    m_nEditRow = m_nEditCol = -1;
    if (bCommitted)
        emit AfterEdit(nRow, nCol);
}

void HQdFlexgrid::NoteEditorKey(const QObject* pObject, const QEvent* pEvent)
{
    if (pObject == m_pEditor.data())
        m_pEditorKey = pEvent;
}

bool HQdFlexgrid::FilterEditKey(QLineEdit* pEdit, QKeyEvent* pEvent)
{
    const int nKey = TypedKeyCode(pEvent);
    if (nKey == 0 || pEdit != EditLine())
        return false;
    int nNew = nKey;
    emit KeyPressEdit(m_nEditRow, m_nEditCol, &nNew);
    // An unchanged key goes on to the editor, which handles it as usual. A changed one is
    // consumed: its replacement is inserted if printable, otherwise nothing happens. Setting
    // Enter's 13 to 0 therefore keeps the editor open, and setting Backspace's 8 to 0 keeps the
    // text.
    if (nNew == nKey)
        return false;
    if (nNew >= 32)
        pEdit->insert(QString(QChar(nNew)));
    return true;
}

void HQdFlexgrid::TypeIntoEditor(QLineEdit* pEdit, const QString& strText)
{
    if (pEdit == nullptr || pEdit != EditLine())
        return;
    for (const QChar c : strText) {
        // Line breaks and tabs of a copied range would end the edit if typed.
        if (c.unicode() < 32)
            continue;
        // Characters are judged in order, each against the text that the earlier ones left. With a
        // handler that refuses letters, pasting 12a4 leaves 124. insert() also replaces a
        // selection, so the first accepted character overwrites the selected text.
        int nKey = c.unicode();
        emit KeyPressEdit(m_nEditRow, m_nEditCol, &nKey);
        if (nKey >= 32)
            pEdit->insert(QString(QChar(nKey)));
    }
}

QString HQdFlexgrid::GetEditText() const
{
    if (QLineEdit* pEdit = EditLine())
        return pEdit->text();
    if (auto* pCombo = qobject_cast<QComboBox*>(m_pEditor.data()))
        return pCombo->currentText();
    return QString();
}

void HQdFlexgrid::SetEditText(const QString& strText)
{
    if (QLineEdit* pEdit = EditLine())
        pEdit->setText(strText);
}

int HQdFlexgrid::GetEditSelStart() const
{
    const QLineEdit* pEdit = EditLine();
    if (pEdit == nullptr)
        return 0;
    // Without a selection the start is the cursor position, which SetEditSelLength then uses as
    // its starting point.
    return pEdit->hasSelectedText() ? pEdit->selectionStart() : pEdit->cursorPosition();
}

void HQdFlexgrid::SetEditSelStart(int nStart)
{
    if (QLineEdit* pEdit = EditLine())
        pEdit->setCursorPosition(nStart);
}

int HQdFlexgrid::GetEditSelLength() const
{
    const QLineEdit* pEdit = EditLine();
    return pEdit ? static_cast<int>(pEdit->selectedText().size()) : 0;
}

void HQdFlexgrid::SetEditSelLength(int nLength)
{
    QLineEdit* pEdit = EditLine();
    if (pEdit == nullptr)
        return;
    const int nStart = GetEditSelStart();
    // The end is cut to the text: with five characters, start 3 and length 10 select the last two.
    // A negative length counts as 0.
    const int nEnd = std::min(static_cast<int>(pEdit->text().size()), nStart + std::max(0, nLength));
    pEdit->setSelection(nStart, nEnd - nStart);
}

QString HQdFlexgrid::GetEditSelText() const
{
    const QLineEdit* pEdit = EditLine();
    return pEdit ? pEdit->selectedText() : QString();
}

void HQdFlexgrid::SetEditSelText(const QString& strText)
{
    if (QLineEdit* pEdit = EditLine())
        pEdit->insert(strText);
}

void HQdFlexgrid::SetEditMaxLength(int nLength)
{
    m_nEditMaxLength = std::max(0, nLength);
    // 0 stands for no limit of the grid's own; an open editor then gets 32767, the line editor's
    // default. Editors opened later take the stored value in CreateEditor.
    if (QLineEdit* pEdit = EditLine())
        pEdit->setMaxLength(m_nEditMaxLength > 0 ? m_nEditMaxLength : 32767);
}
