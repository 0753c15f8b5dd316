// The 5-tone commands of the Signalling menu through the main window: each opens its dialog
// on the document's image, OK stores and marks the image, Cancel writes nothing, and a change
// of the signalling type to 5-tone writes the defaults of the 5-tone objects.
#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

#include "H5ToneCommon1Page.h"
#include "H5ToneCommon2Page.h"
#include "H5ToneDecodeDialog.h"
#include "H5ToneEncodeDialog.h"
#include "H5ToneSystemDialog.h"
#include "HItemCombo.h"
#include "HMainMenu.h"
#include "HPropertySheet.h"
#include "HQdFlexgrid.h"
#include "HShellTestSupport.h"
#include "HSignallingTypeData.h"
#include "HSignallingTypeDialog.h"
#include "HViewMessages.h"

namespace {

class CMainFrame5ToneTest : public HShellTest {
protected:
    void SetUp() override
    {
        HShellTest::SetUp();
        AddDefaultFiles();
        ASSERT_TRUE(StartApp({}, {}));
        m_messages.Clear();
    }

    // The image's signalling type, with the view and the frame following it.
    void SetType(int nType) { SetImageSignallingType(Frame(), Doc(), nType); }

    void ChooseType(int nType)
    {
        WhenModal<HSignallingTypeDialog>([nType](HSignallingTypeDialog* p) {
            HItemCombo* pCombo = p->GetCombo(HSignallingTypeDialog::IDC_SIGNALLING_TYPE);
            const int nIndex = pCombo->FindItemData(nType);
            ASSERT_GE(nIndex, 0);
            pCombo->setCurrentIndex(nIndex);
            emit pCombo->activated(nIndex);
            p->GetButton(IDOK)->click();
        });
        Frame()->OnCommand(ID_SIGNALLING_TYPE);
    }
};

}  // namespace

TEST_F(CMainFrame5ToneTest, EveryFiveToneCommandWithADialogOpensFromTheMenu)
{
    SetType(0);
    Frame()->UpdateCommandUI();
    struct Command {
        UINT nId;
        const char* pszTitle;
    };
    const Command aCommands[] = {{ID_SIGNALLING_5TONE_COMMON, "5-Tone Common Parameters"},
                                 {ID_SIGNALLING_5TONE_TABLE, "5-Tone Table"},
                                 {ID_SIGNALLING_5TONE_SYSTEM, "5-Tone System"},
                                 {ID_SIGNALLING_5TONE_DECODE, "5-Tone Decode"},
                                 {ID_SIGNALLING_5TONE_ENCODE, "5-Tone Encode"}};
    BYTE* pImage = Doc()->GetMemoryImage();
    for (const Command& c : aCommands) {
        QAction* pAction = Frame()->GetAction(c.nId);
        ASSERT_NE(pAction, nullptr) << c.nId;
        EXPECT_TRUE(pAction->isEnabled()) << c.nId;
        // Each opens its own window on the image; Cancel writes nothing and marks nothing.
        const HImage before = DocumentImage(Doc());
        QString strTitle;
        WhenModal<QDialog>([&strTitle](QDialog* p) {
            strTitle = p->windowTitle();
            p->reject();
        });
        pAction->trigger();
        EXPECT_EQ(strTitle, c.pszTitle);
        EXPECT_EQ(FirstDifference(DocumentImage(Doc()), before), -1) << c.pszTitle;
        EXPECT_FALSE(g_bModified) << c.pszTitle;
    }

    // 5-Tone Common, Cancel after a change: nothing written, nothing marked.
    const HImage before = DocumentImage(Doc());
    WhenModal<HPropertySheet>([](HPropertySheet* p) {
        EXPECT_EQ(p->windowTitle(), "5-Tone Common Parameters");
        auto* pPage = qobject_cast<H5ToneCommon1Page*>(p->GetPage(0));
        ASSERT_NE(pPage, nullptr);
        pPage->GetButton(H5ToneCommon1Page::IDC_COMPARE_DIGIT1)->click();
        p->GetCancelButton()->click();
    });
    Frame()->GetAction(ID_SIGNALLING_5TONE_COMMON)->trigger();
    EXPECT_EQ(FirstDifference(DocumentImage(Doc()), before), -1);
    EXPECT_FALSE(g_bModified);

    // OK: the compare digit 1 box flips its inverted bit 0 of byte 7299.
    const BYTE nCompare = pImage[7299];
    WhenModal<HPropertySheet>([](HPropertySheet* p) {
        auto* pPage = qobject_cast<H5ToneCommon1Page*>(p->GetPage(0));
        ASSERT_NE(pPage, nullptr);
        pPage->GetButton(H5ToneCommon1Page::IDC_COMPARE_DIGIT1)->click();
        p->GetOkButton()->click();
    });
    Frame()->GetAction(ID_SIGNALLING_5TONE_COMMON)->trigger();
    EXPECT_EQ(pImage[7299], nCompare ^ 0x01);
    EXPECT_TRUE(g_bModified);

    // 5-Tone Encode: a step of entry 1's mute mode goes into the image on OK.
    g_bModified = FALSE;
    H5ToneEncodeData data;
    data.Load(pImage);
    const int nMute = data.GetData(0, H5ToneEncodeRecord::MUTE_MODE);
    WhenModal<H5ToneEncodeDialog>([](H5ToneEncodeDialog* p) {
        HQdFlexgrid* pGrid = p->GetGrid();
        pGrid->SetRow(2);
        pGrid->SetCol(3);
        EXPECT_TRUE(p->StepCell(2, 3));
        p->GetButton(IDOK)->click();
    });
    Frame()->GetAction(ID_SIGNALLING_5TONE_ENCODE)->trigger();
    data.Load(pImage);
    EXPECT_EQ(data.GetData(0, H5ToneEncodeRecord::MUTE_MODE), nMute >= 2 ? 0 : nMute + 1);
    EXPECT_TRUE(g_bModified);
}

TEST_F(CMainFrame5ToneTest, ChangingToFiveToneWritesTheFiveToneDefaults)
{
    SetType(1);
    BYTE* pImage = Doc()->GetMemoryImage();
    // Something in every area the defaults cover.
    for (int b = 7296; b < 8452; ++b)
        pImage[b] = static_cast<BYTE>(b * 13);
    for (int b = 225; b < 434; ++b)
        pImage[b] = static_cast<BYTE>(b * 5);
    SendViewMessage(Frame()->GetView(), WM_SAVEDATA);

    HImage want = DocumentImage(Doc());
    {
        HSignallingTypeData type;
        type.Load(want.data());
        type.SetData(HSignallingTypeData::SIGNALLING_TYPE, 0);
        type.Save(want.data());
        H5ToneCommon1Page(want.data()).WriteDefaultData();
        H5ToneCommon2Page(want.data()).WriteDefaultData();
        H5ToneDecodeDialog(want.data()).WriteDefaultData();
        H5ToneEncodeDialog(want.data()).WriteDefaultData();
        H5ToneSystemDialog(want.data()).WriteDefaultData();
    }
    ASSERT_NE(FirstDifference(want, DocumentImage(Doc())), -1);
    ChooseType(0);
    EXPECT_EQ(Frame()->GetSignallingType(), 0);
    EXPECT_EQ(FirstDifference(DocumentImage(Doc()), want), -1);
    // No default decode entry has a code: every decode slot of every system is out.
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(pImage[7325 + 10 * n + 8], 0xFF) << n;

    // Confirming the type in force writes no defaults again.
    pImage[7300] = 0x12;
    const HImage kept = DocumentImage(Doc());
    ChooseType(0);
    EXPECT_EQ(FirstDifference(DocumentImage(Doc()), kept), -1);
}

TEST_F(CMainFrame5ToneTest, SavingAFiveToneImageNormalisesItsSystemsFirst)
{
    for (int nType : {0, 1}) {
        SCOPED_TRACE(nType);
        SetType(nType);
        BYTE* pImage = Doc()->GetMemoryImage();
        // System 4's copy of its call table differs from the table.
        pImage[7325 + 40 + 4] = static_cast<BYTE>((pImage[7325 + 40 + 4] & 0xF0) | 0x05);
        pImage[7325 + 40 + 6] = static_cast<BYTE>((pImage[7325 + 40 + 6] & 0xF0) | 0x09);
        HImage want = DocumentImage(Doc());
        if (nType == 0)
            want[7325 + 40 + 6] = static_cast<BYTE>((want[7325 + 40 + 6] & 0xF0) | 0x05);
        const QString strPath = File(QStringLiteral("five%1.Q71").arg(nType));
        m_fileDialogs.Answer(strPath);
        m_messages.Answer(IDYES);  // create it
        ASSERT_TRUE(Doc()->OnFileSaveAs());
        EXPECT_EQ(FirstDifference(ReadBytes(strPath), want), -1);
    }
}
