// The 2-tone commands of the Signalling menu: each runs its own dialog or sheet on the
// document's image, and choosing 2-tone in Signalling Type writes the 2-tone defaults.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "H2ToneFrameSteps.h"
#include "H2ToneSystemDialog.h"
#include "H2ToneTableDialog.h"
#include "HItemCombo.h"
#include "HMainMenu.h"
#include "HPropertySheet.h"
#include "HShellTestSupport.h"
#include "HSignallingTypeData.h"
#include "HSignallingTypeDialog.h"
#include "HViewMessages.h"

namespace {

// Drives the 2-tone menu commands on a started application and judges each outcome by comparing
// whole memory images. SetType plants a signalling type directly in the document image, while
// ChooseType goes through the menu command and its dialog, so only the latter exercises the
// writing of defaults. WM_LOADDATA tells the view that the image changed beneath it, and
// WM_SAVEDATA goes out before the baseline snapshots so that the view's own writes are not
// mistaken for a command's.
class CMainFrameTwoToneTest : public HShellTest {
protected:
    void SetUp() override
    {
        HShellTest::SetUp();
        AddDefaultFiles();
        // The default files must be in place first, because the application refuses to start
        // without one.
        ASSERT_TRUE(StartApp());
        m_messages.Clear();
    }

    void SetType(int nType)
    {
        BYTE* pImage = Doc()->GetMemoryImage();
        HSignallingTypeData type;
        // Loading before saving keeps the other fields of the record; only the type changes.
        type.Load(pImage);
        type.SetData(HSignallingTypeData::SIGNALLING_TYPE, nType);
        type.Save(pImage);
        SendViewMessage(Frame()->GetView(), WM_LOADDATA);
    }

    // Signalling Type run from the menu, the type nType chosen and OK.
    void ChooseType(int nType)
    {
        // The handler is set up before OnCommand, which does not return until the modal dialog
        // closes. setCurrentIndex alone does not emit activated, so the signal a user's choice
        // would raise is sent by hand.
        WhenModal<HSignallingTypeDialog>([nType](HSignallingTypeDialog* p) {
            HItemCombo* pCombo = p->GetCombo(HSignallingTypeDialog::IDC_SIGNALLING_TYPE);
            const int nIndex = pCombo->FindItemData(nType);
            pCombo->setCurrentIndex(nIndex);
            emit pCombo->activated(nIndex);
            p->GetButton(IDOK)->click();
        });
        Frame()->OnCommand(ID_SIGNALLING_TYPE);
    }
};

template <class T>
bool Is(QWidget* p)
{
    return dynamic_cast<T*>(p) != nullptr;
}

// Decode and Encode are both HPropertySheet, so only the caption tells them apart.
bool IsSheet(QWidget* p, const char* pszCaption)
{
    auto* pSheet = dynamic_cast<HPropertySheet*>(p);
    return pSheet && pSheet->windowTitle() == QLatin1String(pszCaption);
}

TEST_F(CMainFrameTwoToneTest, EachCommandRunsItsOwnDialogOnTheImage)
{
    SetType(HSignallingTypeData::TYPE_2TONE);
    struct Case {
        UINT nId;
        std::function<bool(QWidget*)> isItsDialog;
    };
    const Case cases[] = {
        {ID_SIGNALLING_2TONE_TABLE, Is<H2ToneTableDialog>},
        {ID_SIGNALLING_2TONE_SYSTEM, Is<H2ToneSystemDialog>},
        {ID_SIGNALLING_2TONE_DECODE, [](QWidget* p) { return IsSheet(p, "2-Tone Decode"); }},
        {ID_SIGNALLING_2TONE_ENCODE, [](QWidget* p) { return IsSheet(p, "2-Tone Encode"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nId);
        Frame()->UpdateCommandUI();
        ASSERT_TRUE(Frame()->IsCommandEnabled(c.nId));
        ASSERT_TRUE(Frame()->GetAction(c.nId)->isEnabled());
        // Cancel runs first and must leave both flag and image alone; OK must set the flag even
        // though nothing was edited.
        for (const bool bOk : {false, true}) {
            SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
            const HImage before = DocumentImage(Doc());
            g_bModified = FALSE;
            // Starts false so that a command opening no dialog fails too.
            bool bRightDialog = false;
            WhenModal<QDialog>([&](QDialog* p) {
                bRightDialog = c.isItsDialog(p);
                if (bOk)
                    p->accept();
                else
                    p->reject();
            });
            Frame()->OnCommand(c.nId);
            EXPECT_TRUE(bRightDialog);
            EXPECT_EQ(g_bModified, bOk ? TRUE : FALSE);
            if (!bOk) {
                EXPECT_EQ(FirstDifference(DocumentImage(Doc()), before), -1);
            }
        }
    }
    // On a 5-tone image none of them is offered.
    SetType(HSignallingTypeData::TYPE_5TONE);
    for (const Case& c : cases)
        EXPECT_FALSE(Frame()->IsCommandEnabled(c.nId)) << c.nId;
}

TEST_F(CMainFrameTwoToneTest, ChoosingTwoToneWritesItsDefaultsOnce)
{
    SetType(HSignallingTypeData::TYPE_5TONE);
    SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
    // The expected image is built on a copy: the type first, then the 2-tone defaults on top.
    HImage want = DocumentImage(Doc());
    ChooseType(HSignallingTypeData::TYPE_2TONE);
    ASSERT_EQ(Frame()->GetSignallingType(), HSignallingTypeData::TYPE_2TONE);
    HSignallingTypeData type;
    type.Load(want.data());
    type.SetData(HSignallingTypeData::SIGNALLING_TYPE, HSignallingTypeData::TYPE_2TONE);
    type.Save(want.data());
    Write2ToneDefaults(want.data());
    SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
    EXPECT_EQ(FirstDifference(DocumentImage(Doc()), want), -1);

    // The type already in force writes no defaults: a changed system entry stays.
    BYTE* pImage = Doc()->GetMemoryImage();
    // Flipping one bit guarantees a value other than the default just written, for example 0x00
    // becomes 0x01, so a second writing of defaults would show up as a difference.
    pImage[7325] ^= 0x01;
    const HImage changed = DocumentImage(Doc());
    ChooseType(HSignallingTypeData::TYPE_2TONE);
    SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
    EXPECT_EQ(FirstDifference(DocumentImage(Doc()), changed), -1);
}

}  // namespace
