/*
 * Lets the user pick one entry from a multi-column list, where each entry holds its text and,
 * under Qt::UserRole, the integer it stands for. The list is looked up by its control id on each
 * use instead of being cached. SetDataOther highlights the entry that matches m_nValue, and
 * SaveDataOther writes the highlighted entry's integer back. OK, a double-click and Enter in the
 * list all end in OnOK.
 */
#include "HPickerDialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QListWidget>
#include <iterator>

namespace {

const HControlDef g_aListControls[] = {
    {HPickerDialog::IDC_LIST_1028, HCTL_LIST, nullptr, 7, 7, 175, 163, 0},
    {IDOK, HCTL_BUTTON, "OK", 74, 177, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 134, 177, 50, 14, 0},
};
const HDialogTemplate g_listTemplate = {HPickerDialog::IDD_LIST, nullptr, 191, 198, g_aListControls,
                                        static_cast<int>(std::size(g_aListControls))};

}  // namespace

const HDialogTemplate& HPickerDialog::ListTemplate() { return g_listTemplate; }

HPickerDialog::HPickerDialog(const HDialogTemplate& tpl, int nListId, QWidget* pParent)
    : HDialog(tpl, nullptr, pParent), m_nListId(nListId)
{
}

// Null when the template has no list under this id, which is why the callers test the result.
QListWidget* HPickerDialog::GetList() const { return qobject_cast<QListWidget*>(GetControl(m_nListId)); }

int HPickerDialog::GetEntryCount() const
{
    const QListWidget* pList = GetList();
    return pList ? pList->count() : 0;
}

QString HPickerDialog::GetEntryText(int i) const
{
    const QListWidget* pList = GetList();
    const QListWidgetItem* pItem = pList ? pList->item(i) : nullptr;
    return pItem ? pItem->text() : QString();
}

// The -1 for a missing entry looks the same as a stored -1, so SaveDataOther checks the row first.
int HPickerDialog::GetEntryValue(int i) const
{
    const QListWidget* pList = GetList();
    const QListWidgetItem* pItem = pList ? pList->item(i) : nullptr;
    return pItem ? pItem->data(Qt::UserRole).toInt() : -1;
}

int HPickerDialog::GetSelectedEntry() const
{
    const QListWidget* pList = GetList();
    if (pList == nullptr)
        return -1;
    const QList<QListWidgetItem*> selected = pList->selectedItems();
    return selected.isEmpty() ? -1 : pList->row(selected.first());
}

void HPickerDialog::AddEntry(const QString& strText, int nValue)
{
    QListWidget* pList = GetList();
    if (pList == nullptr)
        return;
    // Passing the list to the constructor appends the item and makes the list its owner.
    auto* pItem = new QListWidgetItem(strText, pList);
    pItem->setData(Qt::UserRole, nValue);
}

BOOL HPickerDialog::OnInitDialog()
{
    if (QListWidget* pList = GetList()) {
        // The list flows down and on into further columns, as a multi-column list box does.
        pList->setFlow(QListView::TopToBottom);
        pList->setWrapping(true);
        pList->setResizeMode(QListView::Adjust);
        pList->setSelectionMode(QAbstractItemView::SingleSelection);
        connect(pList, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
        pList->installEventFilter(this);
    }
    return HDialog::OnInitDialog();
}

bool HPickerDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Enter in the list takes the highlighted entry, as OK and a double-click do.
    if (pWatched == GetList() && pEvent->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
            OnOK();
            // Consuming the key keeps it from travelling on to the default button, which could run
            // OnOK a second time.
            return true;
        }
    }
    return HDialog::eventFilter(pWatched, pEvent);
}

// The grid gives every entry the same cell, and its height comes from the font in use at the time
// of the call.
void HPickerDialog::SetColumnWidth(int nPixels)
{
    if (QListWidget* pList = GetList())
        pList->setGridSize(QSize(nPixels, pList->fontMetrics().height() + 2));
}

void HPickerDialog::SetDataOther()
{
    QListWidget* pList = GetList();
    if (pList == nullptr || pList->count() == 0)
        return;
    // Row 0 is the default when no entry has the value; with duplicates the first match wins. An
    // entry is therefore highlighted whenever the list has one.
    int nRow = 0;
    for (int i = 0; i < pList->count(); ++i) {
        if (GetEntryValue(i) == m_nValue) {
            nRow = i;
            break;
        }
    }
    pList->setCurrentRow(nRow);
    pList->scrollToItem(pList->item(nRow));
}

void HPickerDialog::SaveDataOther()
{
    // With nothing selected, m_nValue keeps what it had.
    const int nRow = GetSelectedEntry();
    if (nRow >= 0)
        m_nValue = GetEntryValue(nRow);
}

void HPickerDialog::OnOK()
{
    // Moving the focus makes the control that held it lose it first, so an edit that commits on
    // focus-out, as HFilterEdit does, has taken its entry before HDialog::OnOK runs.
    if (QAbstractButton* pOk = GetButton(IDOK))
        pOk->setFocus();
    HDialog::OnOK();
}
