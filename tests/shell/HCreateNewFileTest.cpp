// File > New through the main frame: the model dialog's questions, the combos by product type,
// and OK, which makes the new image only when the dialog really closes with it.
#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include "HCreateNewFile.h"
#include "HHardwareData.h"
#include "HImageMap.h"
#include "HQdFlexgrid.h"
#include "HItemCombo.h"
#include "HMainMenu.h"
#include "HShellTestSupport.h"
#include "HViewMessages.h"

namespace {

// Each test starts with the program running on the default files. It hands its dialog steps to
// WhenModal before the command that opens the dialog, because the command returns only after the
// dialog has closed.
class HCreateNewFileTest : public HShellTest {
protected:
    void SetUp() override
    {
        HShellTest::SetUp();
        AddDefaultFiles();
        ASSERT_TRUE(StartApp());
        // The tests compare the whole list of message texts, so nothing recorded during start-up
        // may remain in it.
        m_messages.Clear();
    }

    // The user picks the entry of nValue in the combo.
    static void Pick(HCreateNewFile* pDialog, int nId, int nValue)
    {
        // The entry is found by its item data, not by its position or text. A failed assertion
        // here leaves only Pick, and the calling test goes on.
        HItemCombo* pCombo = pDialog->GetCombo(nId);
        const int nIndex = pCombo->FindItemData(nValue);
        ASSERT_GE(nIndex, 0) << "no entry " << nValue << " in " << nId;
        pCombo->setCurrentIndex(nIndex);
        // Qt emits activated only for a choice by the user, not for setCurrentIndex, so it is
        // emitted by hand.
        emit pCombo->activated(nIndex);
    }

    static void Click(HCreateNewFile* pDialog, int nId) { pDialog->GetButton(nId)->click(); }

    // The document holds a saved image of band 0 and this product type.
    void OpenModel(int nProductType)
    {
        HImage image = DefaultImage(0);
        // The whole byte is replaced: the product type goes in from bit 3 up and the three bits
        // below it stay 0. Type 1, for example, gives 0x08.
        image[HImageMap::HARDWARE_BITS] = static_cast<BYTE>(nProductType << 3);
        const QString strPath = File(QStringLiteral("model.Q71"));
        WriteBytes(strPath, image);
        g_bModified = FALSE;
        ASSERT_TRUE(Doc()->OpenImageFile(strPath));
    }

    // Decodes the document's image anew at each call, so a result held from before OK does not
    // show the new image.
    HHardwareData Hardware() const
    {
        HHardwareData hardware;
        hardware.Load(Doc()->GetMemoryImage());
        return hardware;
    }
};

// The band is picked twice, answered No and then Yes, and the document is read both before and
// after OK to show when the image is replaced.
TEST_F(HCreateNewFileTest, ABandChangeIsAskedNoKeepsTheOldBandYesMakesTheNewImageOnOk)
{
    // These settings start out opposite to what is expected after OK, so the checks at the end can
    // only pass if making the new image changed them.
    g_bSerialWrite = TRUE;
    Frame()->GetView()->SetTagColumnRequest(FALSE);
    Frame()->GetView()->GetGrid().SetColHidden(3, TRUE);  // the user hid TAG
    // The visibility entry of TAG is 2, one less than its grid column 3.
    g_aItemVisible[2] = 0;
    bool bRan = false;
    WhenModal<HCreateNewFile>([&](HCreateNewFile* pDialog) {
        bRan = true;
        EXPECT_EQ(pDialog->windowTitle(), QStringLiteral("Model"));
        // The answer must be queued before the pick, since the question comes up while Pick is
        // still running.
        m_messages.Answer(IDNO);
        Pick(pDialog, HCreateNewFile::IDC_BAND, 2);
        EXPECT_EQ(pDialog->GetCombo(HCreateNewFile::IDC_BAND)->GetSelectedData(), 0);
        EXPECT_EQ(pDialog->GetBand(), 0);
        m_messages.Answer(IDYES);
        Pick(pDialog, HCreateNewFile::IDC_BAND, 2);
        EXPECT_EQ(pDialog->GetBand(), 2);
        // Nothing happens before OK.
        EXPECT_EQ(Hardware().GetData(HHardwareData::BAND), 0);
        Pick(pDialog, HCreateNewFile::IDC_LCD_MOBILE, 1);
        Click(pDialog, IDOK);
    });
    Frame()->OnCommand(ID_FILE_NEW);
    // Without this check the test could pass though the dialog never came up, as the expectations
    // inside the handler would not have run.
    ASSERT_TRUE(bRan);
    // One question for each of the two band picks. The display pick and OK on an unmodified image
    // add none.
    EXPECT_EQ(m_messages.Texts(), (QStringList{MessageText(50), MessageText(50)}));
    EXPECT_EQ(m_messages.Boxes().front().style, MB_YESNO | MB_ICONEXCLAMATION);
    const HHardwareData hardware = Hardware();
    EXPECT_EQ(hardware.GetData(HHardwareData::BAND), 2);
    EXPECT_EQ(hardware.GetData(HHardwareData::DISPLAY_MOBILE), 1);
    EXPECT_EQ(g_strFilePath, QStringLiteral("<none>"));
    EXPECT_FALSE(g_bSerialWrite);
    // The view took the request at its next column adjustment: TAG is shown again.
    EXPECT_FALSE(Frame()->GetView()->GetTagColumnRequest());
    EXPECT_FALSE(Frame()->GetView()->GetGrid().GetColHidden(3));
    EXPECT_EQ(g_aItemVisible[2], 1);
    // The view shows the new image.
    EXPECT_EQ(Frame()->GetView()->GetHardware().GetData(HHardwareData::BAND), 2);
}

TEST_F(HCreateNewFileTest, TheDisplayComboShownAndReadIsTheOneOfTheProductType)
{
    struct Case {
        int nImageProductType;
        BOOL bHandheldCombo;   // 5913 and its label; 5914 and its label the other way round
        int nLcdType;          // what OK takes when 5913 holds 1 and 5914 holds 0
    };
    // The two combos get different values, so the result tells which one was read: 0 comes from
    // 5914 for the mobile types, 1 from 5913 for the handheld.
    const Case cases[] = {
        {HHardwareData::PRODUCT_MOBILE, FALSE, 0},
        {HHardwareData::PRODUCT_MOBILE_DTMF, FALSE, 0},
        {HHardwareData::PRODUCT_HANDHELD, TRUE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nImageProductType);
        // A fatal failure inside OpenModel returns only from that method; the wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(OpenModel(c.nImageProductType));
        bool bRan = false;
        WhenModal<HCreateNewFile>([&](HCreateNewFile* p) {
            bRan = true;
            EXPECT_EQ(p->IsControlShown(HCreateNewFile::IDC_LCD_HANDHELD), c.bHandheldCombo);
            EXPECT_EQ(p->IsControlShown(HCreateNewFile::IDC_LCD_HANDHELD_LABEL), c.bHandheldCombo);
            EXPECT_EQ(p->IsControlShown(HCreateNewFile::IDC_LCD_MOBILE), !c.bHandheldCombo);
            EXPECT_EQ(p->IsControlShown(HCreateNewFile::IDC_LCD_MOBILE_LABEL), !c.bHandheldCombo);
            EXPECT_TRUE(p->IsControlShown(HCreateNewFile::IDC_BAND));
            EXPECT_TRUE(p->IsControlShown(HCreateNewFile::IDC_PRODUCT_TYPE));
            // The shown "&LCD Type" label names its own combo, so Alt+L goes there.
            const int nLabel = c.bHandheldCombo ? HCreateNewFile::IDC_LCD_HANDHELD_LABEL : HCreateNewFile::IDC_LCD_MOBILE_LABEL;
            const int nCombo = c.bHandheldCombo ? HCreateNewFile::IDC_LCD_HANDHELD : HCreateNewFile::IDC_LCD_MOBILE;
            EXPECT_EQ(p->GetStatic(nLabel)->buddy(), p->GetControl(nCombo));
            p->activateWindow();
            // The key and focus checks below need an active window, as QApplication::focusWidget
            // is null without one.
            EXPECT_TRUE(QTest::qWaitForWindowActive(p));
            // The focus starts on another control, so finding it on the display combo afterwards
            // is the work of Alt+L.
            p->GetControl(HCreateNewFile::IDC_BAND)->setFocus();
            QTest::keyClick(p, Qt::Key_L, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), p->GetControl(nCombo));
            // Both combos are set, including the hidden one, to show that its value does not leak
            // into GetLcdType.
            Pick(p, HCreateNewFile::IDC_LCD_HANDHELD, 1);
            Pick(p, HCreateNewFile::IDC_LCD_MOBILE, 0);
            EXPECT_EQ(p->GetLcdType(), c.nLcdType);
            Click(p, IDCANCEL);
        });
        Frame()->OnFileNew();
        ASSERT_TRUE(bRan);
    }
}

// The product type list has no handheld entry: a handheld image shows "Mobile", yet a band
// change taken with Yes keeps the handheld.
TEST_F(HCreateNewFileTest, AHandheldStaysAHandheldThoughItsListShowsMobile)
{
    ASSERT_NO_FATAL_FAILURE(OpenModel(HHardwareData::PRODUCT_HANDHELD));
    bool bRan = false;
    WhenModal<HCreateNewFile>([&](HCreateNewFile* p) {
        bRan = true;
        EXPECT_EQ(p->GetControlText(HCreateNewFile::IDC_PRODUCT_TYPE), QStringLiteral("Mobile"));
        m_messages.Answer(IDYES);
        Pick(p, HCreateNewFile::IDC_BAND, 2);
        // The type comes from the image and not from the list's shown entry, which would turn the
        // handheld into a mobile.
        EXPECT_EQ(p->GetProductType(), HHardwareData::PRODUCT_HANDHELD);
        Click(p, IDOK);
    });
    Frame()->OnFileNew();
    ASSERT_TRUE(bRan);
    EXPECT_EQ(Hardware().GetData(HHardwareData::BAND), 2);
}

TEST_F(HCreateNewFileTest, AProductTypeChangeIsAskedAndNoPutsTheComboBack)
{
    bool bRan = false;
    WhenModal<HCreateNewFile>([&](HCreateNewFile* p) {
        bRan = true;
        m_messages.Answer(IDNO);
        Pick(p, HCreateNewFile::IDC_PRODUCT_TYPE, HHardwareData::PRODUCT_MOBILE_DTMF);
        EXPECT_EQ(p->GetProductType(), HHardwareData::PRODUCT_MOBILE);
        // After No both the dialog's own value and the combo must be back at the old type, or the
        // two would disagree at OK.
        EXPECT_EQ(p->GetCombo(HCreateNewFile::IDC_PRODUCT_TYPE)->GetSelectedData(), HHardwareData::PRODUCT_MOBILE);
        m_messages.Answer(IDYES);
        Pick(p, HCreateNewFile::IDC_PRODUCT_TYPE, HHardwareData::PRODUCT_MOBILE_DTMF);
        EXPECT_EQ(p->GetProductType(), HHardwareData::PRODUCT_MOBILE_DTMF);
        // Picking the same type again asks nothing.
        Pick(p, HCreateNewFile::IDC_PRODUCT_TYPE, HHardwareData::PRODUCT_MOBILE_DTMF);
        Click(p, IDOK);
    });
    Frame()->OnFileNew();
    ASSERT_TRUE(bRan);
    // Three picks but two questions, for the No and the first Yes.
    EXPECT_EQ(m_messages.Texts(), (QStringList{MessageText(51), MessageText(51)}));
    EXPECT_EQ(Hardware().GetData(HHardwareData::PRODUCT_TYPE), HHardwareData::PRODUCT_MOBILE_DTMF);
}

TEST_F(HCreateNewFileTest, CancelEnterAndACancelledSaveQuestionChangeNothing)
{
    // Three ways to leave the dialog without a new image. The loop sets up the flags and the image
    // mark again for each, so no round depends on the one before.
    enum Way { CANCEL_BUTTON, ENTER_THEN_CANCEL, OK_BUT_CANCEL_QUESTION };
    for (Way way : {CANCEL_BUTTON, ENTER_THEN_CANCEL, OK_BUT_CANCEL_QUESTION}) {
        SCOPED_TRACE(way);
        m_messages.Clear();
        // A mark in the last byte makes the image differ from a newly made one, so a replacement
        // would show in the comparison.
        Doc()->GetMemoryImage()[MEMORY_IMAGE_SIZE - 1] = 0xA1;
        // Only a modified image brings up the save question at OK, which the third way needs in
        // order to cancel it.
        g_bModified = way == OK_BUT_CANCEL_QUESTION;
        g_bSerialWrite = TRUE;
        Frame()->GetView()->SetTagColumnRequest(FALSE);
        // File New commits the view first; the image as committed is what must stay.
        SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
        const HImage before = DocumentImage(Doc());
        bool bRan = false;
        WhenModal<HCreateNewFile>([&](HCreateNewFile* pDialog) {
            bRan = true;
            m_messages.Answer(IDYES);
            Pick(pDialog, HCreateNewFile::IDC_BAND, 3);
            Pick(pDialog, HCreateNewFile::IDC_LCD_MOBILE, 1);
            if (way == ENTER_THEN_CANCEL) {
                // Enter in the combo must not act as OK: the dialog stays open and is then left by
                // Cancel.
                QTest::keyClick(pDialog->GetCombo(HCreateNewFile::IDC_BAND), Qt::Key_Return);
                EXPECT_TRUE(pDialog->isVisible());
            }
            if (way == OK_BUT_CANCEL_QUESTION) {
                // Queued only now, after the band question has used up its Yes.
                m_messages.Answer(IDCANCEL);
                Click(pDialog, IDOK);
            } else {
                Click(pDialog, IDCANCEL);
            }
            // The dialog closes in all three ways, even when OK is stopped at the save question.
            EXPECT_FALSE(pDialog->isVisible());
        });
        Frame()->OnFileNew();
        ASSERT_TRUE(bRan);
        EXPECT_EQ(FirstDifference(DocumentImage(Doc()), before), -1);
        // The flag keeps its value from before the command: still set after the cancelled
        // question, clear in the other two ways.
        EXPECT_EQ(g_bModified, way == OK_BUT_CANCEL_QUESTION);
        EXPECT_TRUE(g_bSerialWrite);
        EXPECT_FALSE(Frame()->GetView()->GetTagColumnRequest());
        // The band question comes in each round; the save question is added only where OK was
        // clicked on a modified image.
        QStringList expected{MessageText(50)};
        if (way == OK_BUT_CANCEL_QUESTION)
            expected << MessageText(146);
        EXPECT_EQ(m_messages.Texts(), expected);
    }
}

TEST_F(HCreateNewFileTest, OkOnAModifiedImageSavesItFirstWhenTheUserSaysYes)
{
    Doc()->GetMemoryImage()[MEMORY_IMAGE_SIZE - 1] = 0xB1;
    g_bModified = TRUE;
    // Committing the view before the copy is taken keeps the commit made by File New from
    // appearing as a difference in the saved file.
    SendViewMessage(Frame()->GetView(), WM_SAVEDATA);
    const HImage before = DocumentImage(Doc());
    const QString strSaved = File(QStringLiteral("kept.Q71"));
    // The path for the file dialog is queued ahead, as the dialog comes up during the click on OK.
    m_fileDialogs.Answer(strSaved);
    WhenModal<HCreateNewFile>([&](HCreateNewFile* pDialog) {
        // Answers are used in the order they are queued, so these two must follow the order of the
        // questions checked below.
        m_messages.Answer(IDYES);  // save the changes
        m_messages.Answer(IDYES);  // create the new file
        Click(pDialog, IDOK);
    });
    Frame()->OnFileNew();
    EXPECT_EQ(m_messages.Texts(), (QStringList{MessageText(146), HPlatform::CreatePromptText(strSaved)}));
    // The saved file must hold the old image byte for byte, which shows that saving came before
    // the replacement.
    EXPECT_EQ(FirstDifference(ReadBytes(strSaved), before), -1);
    EXPECT_FALSE(g_bModified);
    // The new image replaced the saved one and is untitled.
    EXPECT_NE(Doc()->GetMemoryImage()[MEMORY_IMAGE_SIZE - 1], 0xB1);
    EXPECT_EQ(g_strFilePath, QStringLiteral("<none>"));
}

}  // namespace
