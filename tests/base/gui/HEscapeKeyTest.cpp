// Esc on the focused control ends a settings dialog or a property sheet as Cancel: nothing is
// taken from the controls and nothing is stored. An open drop-down list and an open cell editor
// of a grid take the first Esc themselves; the next Esc then cancels. An edit field keeps Esc
// for itself: it takes back what was typed and the window stays open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "HDialog.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HItemCombo.h"
#include "HPropertyPage.h"
#include "HPropertySheet.h"
#include "HQdFlexgrid.h"

namespace {

using Image = std::array<BYTE, MEMORY_IMAGE_SIZE>;
using Log = std::vector<std::string>;

enum {
    IDC_LIST = 1201,
    IDC_NUMBER,
    IDC_FORMATTED,
    IDC_SERIAL,
    IDC_BEEP,
    IDC_GRID,
};

const HControlDef g_aControls[] = {
    {IDC_LIST, HCTL_COMBO, nullptr, 60, 6, 70, 80, 0},
    {IDC_NUMBER, HCTL_EDIT, nullptr, 60, 22, 70, 12, 0},
    {IDC_FORMATTED, HCTL_FORMATEDIT, nullptr, 60, 38, 70, 12, 0},
    {IDC_SERIAL, HCTL_EDIT, nullptr, 60, 54, 70, 12, 0},
    {IDC_BEEP, HCTL_CHECK, "&Beep", 7, 70, 60, 10, 0},
    {IDC_GRID, HCTL_GRID, nullptr, 7, 84, 180, 50, 0},
    {IDOK, HCTL_BUTTON, "OK", 80, 140, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 140, 140, 50, 14, 0},
};
const HDialogTemplate g_dialog = {152, "Esc Test", 200, 160, g_aControls, static_cast<int>(std::size(g_aControls))};
// The page has the same controls; the sheet brings its own OK and Cancel.
const HDialogTemplate g_page = {166, "Esc Page", 200, 140, g_aControls, static_cast<int>(std::size(g_aControls)) - 2};

const HComboItemTable g_onOff = {2, 2, "", 0, 0, "", 0};
const HEditFormat g_count = {0, 3, 0, 255, "%d", 1, 0, 0, ""};
const HEditFormat g_serial = {2, 7, 0, 0, "%s", 8, 0, 0, ""};

// The form keeps its values in bytes 300-304 of the image; the grid's cells stand for nothing.
template <class TBase>
class HEscForm : public TBase {
public:
    template <class... TArgs>
    HEscForm(Log& log, TArgs&&... args) : TBase(std::forward<TArgs>(args)...), m_log(log)
    {
    }
    HQdFlexgrid* m_pGrid = nullptr;

protected:
    void AcquireData() override
    {
        for (int i = 0; i < 4; ++i)
            m_aValues[i] = this->GetMainMemory()[300 + i];
    }
    BOOL InitCombo() override
    {
        this->GetCombo(IDC_LIST)->SetItemTable(&g_onOff, nullptr);
        return TRUE;
    }
    BOOL InitEdit() override
    {
        this->GetEdit(IDC_NUMBER)->SetFormat(g_count);
        this->GetEdit(IDC_FORMATTED)->SetFormat(g_count);
        this->GetEdit(IDC_SERIAL)->SetFormat(g_serial);
        return TRUE;
    }
    BOOL InitGrid() override
    {
        m_pGrid = new HQdFlexgrid;
        this->Controls().Replace(IDC_GRID, m_pGrid);
        m_pGrid->SetFixedRows(1);
        m_pGrid->SetCols(3);
        m_pGrid->SetRows(4);
        for (int r = 1; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                m_pGrid->SetTextMatrix(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
        return TRUE;
    }
    void SetDataCombo() override { this->GetCombo(IDC_LIST)->SelectByData(m_aValues[0] & 1, 0); }
    void SetDataEdit() override
    {
        this->GetEdit(IDC_NUMBER)->SetValue(m_aValues[1]);
        this->GetEdit(IDC_FORMATTED)->SetValue(m_aValues[2]);
        this->GetEdit(IDC_SERIAL)->SetText(QStringLiteral("B123456"));
    }
    void SetDataCheck() override { this->SetCheck(IDC_BEEP, m_aValues[3] & 1); }
    void SaveDataCombo() override
    {
        m_log.push_back("SaveDataCombo");
        m_aValues[0] = static_cast<BYTE>(this->GetCombo(IDC_LIST)->GetSelectedData());
    }
    void SaveDataEdit() override
    {
        m_log.push_back("SaveDataEdit");
        m_aValues[1] = static_cast<BYTE>(this->GetEdit(IDC_NUMBER)->GetValue());
        m_aValues[2] = static_cast<BYTE>(this->GetEdit(IDC_FORMATTED)->GetValue());
    }
    void SaveDataCheck() override
    {
        m_log.push_back("SaveDataCheck");
        m_aValues[3] = static_cast<BYTE>(this->IsChecked(IDC_BEEP));
    }
    void StoreData() override
    {
        m_log.push_back("StoreData");
        for (int i = 0; i < 4; ++i)
            this->GetMainMemory()[300 + i] = m_aValues[i];
        this->GetMainMemory()[304] = 0xEE;
    }

private:
    Log& m_log;
    std::array<BYTE, 4> m_aValues {};
};

std::string Joined(const Log& log)
{
    std::string str;
    for (const std::string& s : log)
        str += s + " ";
    return str;
}

Image MakeImage()
{
    Image im {};
    im[300] = 1;
    im[301] = 40;
    im[302] = 12;
    im[303] = 0;
    return im;
}

// How the control is met when Esc is pressed.
enum class Prep { Focus, Typed, OpenList, OpenCell };

// Which Esc ends the window.
enum class Ends { FirstEsc, SecondEsc, Never };

struct Case {
    const char* pszWhat;
    int nId;
    Prep prep;
    Ends ends;
};

const Case g_aCases[] = {
    {"closed list", IDC_LIST, Prep::Focus, Ends::FirstEsc},
    {"open list", IDC_LIST, Prep::OpenList, Ends::SecondEsc},
    {"number field", IDC_NUMBER, Prep::Focus, Ends::Never},
    {"number field with an entry typed", IDC_NUMBER, Prep::Typed, Ends::Never},
    {"formatted field", IDC_FORMATTED, Prep::Focus, Ends::Never},
    {"formatted field with an entry typed", IDC_FORMATTED, Prep::Typed, Ends::Never},
    {"serial number field", IDC_SERIAL, Prep::Focus, Ends::Never},
    {"check box", IDC_BEEP, Prep::Focus, Ends::FirstEsc},
    {"grid", IDC_GRID, Prep::Focus, Ends::FirstEsc},
    {"grid with an open cell editor", IDC_GRID, Prep::OpenCell, Ends::SecondEsc},
};

// Makes the window the active one, as the desktop does once a list or an editor closed (the
// offscreen platform leaves a closed list's window active).
void Activate(QWidget* pWindow)
{
    QApplication::setActiveWindow(pWindow);
    pWindow->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(pWindow));
}

void PressOnFocus(Qt::Key nKey)
{
    QWidget* pFocus = QApplication::focusWidget();
    ASSERT_NE(pFocus, nullptr);
    QTest::keyClick(pFocus, nKey);
    QCoreApplication::processEvents();
}

void PressEscOnFocus() { PressOnFocus(Qt::Key_Escape); }

// What a test does with a form that is up: its window, the form, the form's grid.
using Player = std::function<void(QDialog*, HControlHost&, HQdFlexgrid*)>;

// Runs the test form modally as a dialog or as the page of a sheet; the result.
int RunForm(bool bSheet, Image& image, Log& log, const Player& play)
{
    if (bSheet) {
        HPropertySheet sheet(QStringLiteral("Esc Sheet"));
        HEscForm<HPropertyPage> page(log, g_page, image.data(), &sheet);
        sheet.AddPage(&page);
        return RunModal(sheet, [&] { play(&sheet, page, page.m_pGrid); });
    }
    HEscForm<HDialog> dlg(log, g_dialog, image.data());
    return RunModal(dlg, [&] { play(&dlg, dlg, dlg.m_pGrid); });
}

// Plays the case on a form that is up in pWindow. The window must end with the Esc the case
// says, or stay open after two; it is closed here when it did not end.
void Play(const Case& c, QDialog* pWindow, HControlHost& form, HQdFlexgrid* pGrid)
{
    Activate(pWindow);
    QWidget* pControl = c.nId == IDC_GRID ? pGrid : form.GetControl(c.nId);
    ASSERT_NE(pControl, nullptr);
    pControl->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), pControl);
    auto* pEdit = form.GetEdit(c.nId);
    switch (c.prep) {
    case Prep::Focus: break;
    case Prep::Typed:
        pEdit->selectAll();
        QTest::keyClicks(pEdit, "7");
        ASSERT_EQ(pEdit->text(), QStringLiteral("7"));
        break;
    case Prep::OpenList:
        form.GetCombo(c.nId)->showPopup();
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        break;
    case Prep::OpenCell:
        ASSERT_TRUE(pGrid->StartEdit(2, 1, 0));
        ASSERT_NE(pGrid->GetEditor(), nullptr);
        QTest::keyClick(pGrid->GetEditor(), Qt::Key_Z);
        break;
    }
    PressEscOnFocus();
    if (c.ends == Ends::FirstEsc) {
        EXPECT_FALSE(pWindow->isVisible()) << "the first Esc did not cancel";
    } else {
        ASSERT_TRUE(pWindow->isVisible()) << "the first Esc closed the window";
        // The first Esc went to what the control had open.
        switch (c.prep) {
        case Prep::Typed: EXPECT_EQ(pEdit->text(), pEdit->GetDisplayText()); break;
        case Prep::OpenList: EXPECT_EQ(QApplication::activePopupWidget(), nullptr); break;
        case Prep::OpenCell:
            EXPECT_FALSE(pGrid->IsEditing());
            EXPECT_EQ(pGrid->GetTextMatrix(2, 1), QStringLiteral("2/1"));
            break;
        case Prep::Focus: break;
        }
        Activate(pWindow);
        EXPECT_EQ(QApplication::focusWidget(), pControl) << "the focus did not come back";
        PressEscOnFocus();
        if (c.ends == Ends::SecondEsc) {
            EXPECT_FALSE(pWindow->isVisible()) << "the second Esc did not cancel";
        } else {
            EXPECT_TRUE(pWindow->isVisible()) << "Esc in a field closed the window";
            EXPECT_EQ(pEdit->text(), pEdit->GetDisplayText());
        }
    }
    if (pWindow->isVisible()) {
        if (c.ends == Ends::Never)
            pWindow->reject();  // as its Cancel button
        else
            pWindow->done(-1);
    }
}

}  // namespace

TEST(HEscapeKey, EndsADialogOrASheetAsCancelFromEveryKindOfControl)
{
    for (const Case& c : g_aCases) {
        for (const bool bSheet : {false, true}) {
            SCOPED_TRACE(std::string(c.pszWhat) + (bSheet ? " in a sheet" : " in a dialog"));
            Image image = MakeImage();
            const Image before = image;
            Log log;
            const int nResult = RunForm(bSheet, image, log, [&c](QDialog* pWindow, HControlHost& form, HQdFlexgrid* pGrid) {
                Play(c, pWindow, form, pGrid);
            });
            EXPECT_EQ(nResult, IDCANCEL);
            EXPECT_EQ(Joined(log), "");
            EXPECT_TRUE(image == before);
        }
    }
}

// Enter never closes a settings window, whatever control has the focus: lists open, cells start
// their edit, fields take their entry.
TEST(HEscapeKey, EnterOnAnyControlLeavesTheWindowOpen)
{
    for (const int nId : {IDC_LIST, IDC_NUMBER, IDC_FORMATTED, IDC_SERIAL, IDC_BEEP, IDC_GRID}) {
        for (const bool bSheet : {false, true}) {
            SCOPED_TRACE(std::to_string(nId) + (bSheet ? " in a sheet" : " in a dialog"));
            Image image = MakeImage();
            const Image before = image;
            Log log;
            const int nResult = RunForm(bSheet, image, log, [nId](QDialog* pWindow, HControlHost& form, HQdFlexgrid* pGrid) {
                Activate(pWindow);
                QWidget* pControl = nId == IDC_GRID ? pGrid : form.GetControl(nId);
                pControl->setFocus(Qt::TabFocusReason);
                ASSERT_EQ(QApplication::focusWidget(), pControl);
                PressOnFocus(Qt::Key_Return);
                EXPECT_TRUE(pWindow->isVisible());
                if (auto* pCombo = form.GetCombo(nId))
                    pCombo->hidePopup();
                if (pGrid->IsEditing())
                    pGrid->EndEdit(FALSE);
                pWindow->reject();
            });
            EXPECT_EQ(nResult, IDCANCEL);
            EXPECT_EQ(Joined(log), "");
            EXPECT_TRUE(image == before);
        }
    }
}

// The same forms, the same changes, closed with OK and with Cancel: the reference that the
// fixture stores what OK takes and that Cancel, which Esc stands for, leaves the image alone.
TEST(HEscapeKey, TheFormStoresOnOkOnly)
{
    for (const bool bOk : {true, false}) {
        Image image = MakeImage();
        const Image before = image;
        Log log;
        HEscForm<HDialog> dlg(log, g_dialog, image.data());
        const int nResult = RunModal(dlg, [&] {
            dlg.SetCheck(IDC_BEEP, TRUE);
            QPushButton* pButton = qobject_cast<QPushButton*>(dlg.GetControl(bOk ? IDOK : IDCANCEL));
            pButton->setFocus();
            pButton->click();
        });
        EXPECT_EQ(nResult, bOk ? IDOK : IDCANCEL);
        EXPECT_EQ(image[303], bOk ? 1 : 0);
        EXPECT_EQ(image[304], bOk ? 0xEE : 0);
        EXPECT_EQ(log.size(), bOk ? 4U : 0U);
        if (!bOk) {
            EXPECT_TRUE(image == before);
        }
    }
}
