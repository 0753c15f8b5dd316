#pragma once
// What the tests of the 5-tone grid dialogs share: a settings file of their own, typing into
// a cell's editor, the clipboard, and the bytes of a record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <functional>
#include <memory>
#include <QTest>
#include <string>

#include "../common/HCommonDialogTestKit.h"
#include "HProfile.h"
#include "HQdFlexgrid.h"
#include "HTempDir.h"

namespace H5ToneTestKit {

using HCommonTestKit::Image;

// The settings file of a case, and the program-wide values it may change.
class Scope {
public:
    Scope() : m_strOldProfile(HProfile::GetProfileName()) { HProfile::SetProfileName(m_dir.File("QD71Win.ini")); }
    ~Scope() { HProfile::SetProfileName(m_strOldProfile); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    QString Ini() const { return m_dir.File("QD71Win.ini"); }

private:
    HTempProgramDir m_dir;
    QString m_strOldProfile;
    HCommonTestKit::GlobalsScope m_globals;
};

inline QLineEdit* Editor(HQdFlexgrid& grid) { return grid.viewport()->findChild<QLineEdit*>(); }

// Opens the editor of cell (r, c) as Enter does and selects its text; null when the cell
// would not open one.
inline QLineEdit* OpenEditor(HQdFlexgrid& grid, int r, int c)
{
    grid.SetRow(r);
    grid.SetCol(c);
    QTest::keyClick(&grid, Qt::Key_Return);
    QLineEdit* pEdit = Editor(grid);
    if (!grid.IsEditing() || !pEdit)
        return nullptr;
    pEdit->selectAll();
    return pEdit;
}

// Enter in the editor, which takes it through a queued call.
inline bool Confirm(HQdFlexgrid& grid, QLineEdit* pEdit)
{
    QTest::keyClick(pEdit, Qt::Key_Return);
    return QTest::qWaitFor([&] { return !grid.IsEditing(); }, 2000);
}

// Types into cell (r, c) key by key as the user would and confirms with Enter; FALSE when
// the cell would not open an editor.
inline bool TypeInto(HQdFlexgrid& grid, int r, int c, const char* pszKeys)
{
    QLineEdit* pEdit = OpenEditor(grid, r, c);
    if (!pEdit)
        return false;
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    for (const char* p = pszKeys; *p; ++p)
        QTest::keyClick(pEdit, *p);
    return Confirm(grid, pEdit);
}

// Pastes into the editor of cell (r, c) with the editor's own paste key, then Enter.
inline bool EditorPaste(HQdFlexgrid& grid, int r, int c, const QString& strText)
{
    QLineEdit* pEdit = OpenEditor(grid, r, c);
    if (!pEdit)
        return false;
    QApplication::clipboard()->setText(strText);
    QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
    return Confirm(grid, pEdit);
}

// A clipboard that holds no text at all (an image, say).
inline void ClipboardWithoutText()
{
    auto* pData = new QMimeData;
    pData->setData(QStringLiteral("application/x-qd71-test"), QByteArray("\x01", 1));
    QApplication::clipboard()->setMimeData(pData);
}

// Selects rows r1-r2 of columns c1-c2 with the current cell at (r1, c1).
inline void Select(HQdFlexgrid& grid, int r1, int c1, int r2, int c2)
{
    grid.SetRow(r1);
    grid.SetCol(c1);
    const int nFixed = grid.GetFixedRows();
    grid.selectionModel()->select(QItemSelection(grid.model()->index(r1 - nFixed, c1), grid.model()->index(r2 - nFixed, c2)),
                                  QItemSelectionModel::ClearAndSelect);
}

// Answers the next dialog of type T that comes up modally (a picker opened from a grid).
template <class T>
void WhenModal(std::function<void(T&)> fn)
{
    auto* pTimer = new QTimer;
    auto nTicks = std::make_shared<int>(0);
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, fn, nTicks] {
        if (auto* p = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            pTimer->stop();
            pTimer->deleteLater();
            fn(*p);
        } else if (++*nTicks > 5000) {
            pTimer->stop();
            pTimer->deleteLater();
            ADD_FAILURE() << "no modal dialog came up";
        }
    });
    pTimer->start(1);
}

inline std::string Hex(const Image& im, int nFirst, int nCount)
{
    std::string s;
    for (int i = 0; i < nCount; ++i) {
        char buf[4];
        std::snprintf(buf, sizeof(buf), "%02X", im[static_cast<std::size_t>(nFirst + i)]);
        if (i > 0)
            s += ' ';
        s += buf;
    }
    return s;
}

}  // namespace H5ToneTestKit
