// Esc in the settings windows the main window opens: pressed on a list, a check box or a grid,
// it ends the dialog or sheet as its Cancel button does; an edit field keeps it for itself (it
// takes back what was typed) and the window stays open. Either way the image is as it was and
// nothing is marked modified.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QTest>
#include <vector>

#include "HFormatEdit.h"
#include "HItemCombo.h"
#include "HMainMenu.h"
#include "HQdFlexgrid.h"
#include "HShellTestSupport.h"

namespace {

enum class Kind { Edit, List, Check, Grid };

const char* KindName(Kind k)
{
    switch (k) {
    case Kind::Edit: return "edit field";
    case Kind::List: return "list";
    case Kind::Check: return "check box";
    case Kind::Grid: return "grid";
    }
    return "";
}

bool IsKind(const QWidget* p, Kind k)
{
    switch (k) {
    case Kind::Edit: return qobject_cast<const HFormatEdit*>(p) != nullptr;
    case Kind::List: return qobject_cast<const HItemCombo*>(p) != nullptr;
    case Kind::Check: return qobject_cast<const QCheckBox*>(p) != nullptr;
    case Kind::Grid: return qobject_cast<const HQdFlexgrid*>(p) != nullptr;
    }
    return false;
}

// The first control of the kind a user can reach with the keyboard.
QWidget* FindControl(QWidget* pWindow, Kind k)
{
    for (QWidget* p : pWindow->findChildren<QWidget*>()) {
        if (IsKind(p, k) && p->isVisible() && p->isEnabled() && (p->focusPolicy() & Qt::TabFocus))
            return p;
    }
    return nullptr;
}

constexpr int kAnyType = -1;

struct Window {
    UINT nCommand;
    const char* pszName;
    int nSignallingType;
    std::vector<Kind> kinds;
};

class CMainFrameEscapeTest : public HShellTest {};

}  // namespace

TEST_F(CMainFrameEscapeTest, EscOnAControlOtherThanAnEditFieldEndsTheWindowAsCancel)
{
    AddDefaultFiles();
    ASSERT_TRUE(StartApp());
    // The image as every command's commit of the view leaves it.
    SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
    const Window aWindows[] = {
        {ID_COMMON_MARKETING, "Marketing", kAnyType, {Kind::Edit}},
        {ID_COMMON_DIRECT_CH, "Direct CH", kAnyType, {Kind::Edit}},
        {ID_CHANNEL_GROUP, "Channel Allocation", kAnyType, {Kind::Edit, Kind::List}},
        {ID_COMMON_PASSWORD, "Password", kAnyType, {Kind::List}},
        {ID_SIGNALLING_DTMF_CODE, "DTMF Code", kAnyType, {Kind::Edit}},
        {ID_SIGNALLING_2TONE_TABLE, "2-Tone Table", HSignallingTypeData::TYPE_2TONE, {Kind::Edit, Kind::List}},
        {ID_SIGNALLING_2TONE_DECODE, "2-Tone Decode", HSignallingTypeData::TYPE_2TONE, {Kind::Grid}},
        {ID_SIGNALLING_5TONE_COMMON, "5-Tone Common", HSignallingTypeData::TYPE_5TONE, {Kind::List, Kind::Check}},
        {ID_SIGNALLING_5TONE_DECODE, "5-Tone Decode", HSignallingTypeData::TYPE_5TONE, {Kind::Grid}},
    };
    for (const Window& w : aWindows) {
        if (w.nSignallingType != kAnyType) {
            SetImageSignallingType(Frame(), Doc(), w.nSignallingType);
            Frame()->UpdateCommandUI();
        }
        for (const Kind k : w.kinds) {
            SCOPED_TRACE(std::string(w.pszName) + ", " + KindName(k));
            const HImage before = DocumentImage(Doc());
            g_bModified = FALSE;
            bool bFound = false;
            bool bClosed = false;
            WhenModal<QDialog>([&](QDialog* pDialog) {
                QApplication::setActiveWindow(pDialog);
                pDialog->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(pDialog));
                QWidget* pControl = FindControl(pDialog, k);
                bFound = pControl != nullptr;
                if (pControl) {
                    pControl->setFocus(Qt::TabFocusReason);
                    EXPECT_EQ(QApplication::focusWidget(), pControl);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                    QCoreApplication::processEvents();
                    bClosed = !pDialog->isVisible();
                }
                if (pDialog->isVisible())
                    pDialog->reject();
            });
            Frame()->OnCommand(w.nCommand);
            EXPECT_TRUE(bFound) << "no such control";
            if (k == Kind::Edit)
                EXPECT_FALSE(bClosed) << "Esc in an edit field ended the window";
            else
                EXPECT_TRUE(bClosed) << "Esc did not end the window";
            EXPECT_EQ(FirstDifference(DocumentImage(Doc()), before), -1);
            EXPECT_FALSE(g_bModified);
        }
    }
    EXPECT_EQ(m_messages.Count(), 0);
}
