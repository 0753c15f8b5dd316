// DTMF Setting: the record with its "off" pause character, the exclusion among the four
// control-character lists, what OK and Cancel write, and the report rows in screen order.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <array>
#include <set>

#include "HDialogStatusBar.h"
#include "HDtmfSettingData.h"
#include "HDtmfSettingDialog.h"
#include "HFormTestSupport.h"
#include "HItemCombo.h"

namespace {

using Image = std::array<BYTE, MEMORY_IMAGE_SIZE>;
using D = HDtmfSettingDialog;
using S = HDtmfSettingData;

// Pause code "5" on, pause time 3 sec; separate "*", group "A", reset "C".
Image MakeImage()
{
    Image im;
    for (std::size_t i = 0; i < im.size(); ++i)
        im[i] = static_cast<BYTE>(i * 41 + 9);
    im[768] = 0x35;
    im[769] = 0x9B;   // answer back 2, manual dialling 0, speed 1, paging type 1, call times 3
    im[886] = 0xEA;
    im[887] = static_cast<BYTE>(0xC0 | (im[887] & 0x0F));
    return im;
}

std::set<int> Offered(D& dlg, int nCombo)
{
    std::set<int> values;
    HItemCombo* pCombo = dlg.GetCombo(D::IDC_FIRST_COMBO + nCombo);
    for (int i = 0; i < pCombo->count(); ++i)
        values.insert(pCombo->itemData(i).toInt());
    return values;
}

// Picks the entry of nValue in a combo as the user would (keys through the list).
void Choose(D& dlg, int nCombo, int nValue)
{
    HItemCombo* pCombo = dlg.GetCombo(D::IDC_FIRST_COMBO + nCombo);
    const int nTarget = pCombo->FindItemData(nValue);
    ASSERT_GE(nTarget, 0) << nCombo << " " << nValue;
    QTest::keyClick(pCombo, Qt::Key_Home);
    for (int i = 0; i < nTarget; ++i)
        QTest::keyClick(pCombo, Qt::Key_Down);
    ASSERT_EQ(pCombo->GetSelectedData(), nValue);
}

void Click(D& dlg, int nId) { qobject_cast<QPushButton*>(dlg.GetControl(nId))->click(); }

}  // namespace

TEST(HDtmfSettingData, PauseCharacterOffLivesInBit7)
{
    struct Case {
        BYTE nLoaded768;
        int nPauseCode;     // as loaded
        int nSetCode;       // then set
        BYTE nSaved768;
    };
    const Case aCases[] = {
        {0xB5, S::PAUSE_OFF, S::PAUSE_OFF, 0xB0},   // off whatever bits 0-3 hold; saved with 0 there
        {0x8F, S::PAUSE_OFF, 14, 0x0E},             // a character clears the flag
        {0x4D, 13, S::PAUSE_OFF, 0xC0},
        {0x20, 0, 15, 0x2F},
    };
    for (const Case& c : aCases) {
        Image image = MakeImage();
        image[768] = c.nLoaded768;
        Image want = image;
        want[768] = c.nSaved768;
        S data;
        data.Load(image.data());
        EXPECT_EQ(data.GetData(S::PAUSE_CODE), c.nPauseCode) << int(c.nLoaded768);
        data.SetData(S::PAUSE_CODE, c.nSetCode);
        data.Save(image.data());
        EXPECT_TRUE(image == want) << int(c.nLoaded768) << " -> " << int(image[768]);
    }

    S fresh;
    const int aDefaults[S::FIELD_COUNT] = {0, 0, 1, 2, 2, 1, 1, 14, 10, 12, 13, 1};
    for (int i = 0; i < S::FIELD_COUNT; ++i)
        EXPECT_EQ(fresh.GetData(i), aDefaults[i]) << i;
    EXPECT_EQ(fresh.GetData(12), -1);
    EXPECT_EQ(fresh.GetItemTable(11), nullptr);
}

TEST(HDtmfSettingDialog, ControlCharactersExcludeOneAnother)
{
    Image image = MakeImage();
    D dlg(image.data());
    RunModal(dlg, [&] {
        // Separate "*", group "A", reset "C", pause "5": "#" is never a control character.
        EXPECT_EQ(Offered(dlg, S::PAGE_SEPARATE), (std::set<int>{11, 13, 14}));
        EXPECT_EQ(Offered(dlg, S::PAGE_GROUP), (std::set<int>{10, 11, 13}));
        EXPECT_EQ(Offered(dlg, S::PAGE_RESET), (std::set<int>{11, 12, 13}));
        EXPECT_EQ(Offered(dlg, S::PAUSE_CODE), (std::set<int>{16, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 15}));
        EXPECT_TRUE(dlg.IsControlEnabled(D::IDC_PAUSE_TIME));

        Choose(dlg, S::PAGE_GROUP, 11);   // "B": "A" comes back, "B" goes
        EXPECT_EQ(Offered(dlg, S::PAGE_SEPARATE), (std::set<int>{10, 13, 14}));
        EXPECT_EQ(Offered(dlg, S::PAGE_RESET), (std::set<int>{10, 12, 13}));
        EXPECT_EQ(Offered(dlg, S::PAUSE_CODE), (std::set<int>{16, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15}));

        Choose(dlg, S::PAUSE_CODE, 13);   // "D" as pause character
        EXPECT_EQ(Offered(dlg, S::PAGE_SEPARATE), (std::set<int>{10, 14}));
        Choose(dlg, S::PAUSE_CODE, S::PAUSE_OFF);
        EXPECT_FALSE(dlg.IsControlEnabled(D::IDC_PAUSE_TIME));
        EXPECT_EQ(Offered(dlg, S::PAGE_SEPARATE), (std::set<int>{10, 13, 14}));
        Click(dlg, IDOK);
    });
    EXPECT_EQ(image[768], 0xB0);   // off flag, pause time kept, code 0
    EXPECT_EQ(image[886], 0xEB);   // group "B"
}

TEST(HDtmfSettingDialog, OkKeepsWhatTheUserDidNotChangeAndCancelWritesNothing)
{
    // A page code the list cannot show (5) and a stored "off" pause character.
    Image image = MakeImage();
    image[768] = 0xA7;             // off, pause time 2, bits 0-3 hold 7
    image[886] = 0x5A;             // separate 5
    image[675] &= 0xFE;            // monitor disabled
    const Image before = image;
    {
        D dlg(image.data());
        RunModal(dlg, [&] {
            EXPECT_EQ(dlg.GetControlText(D::IDC_PAUSE_CODE), "OFF");
            EXPECT_FALSE(dlg.IsControlEnabled(D::IDC_PAUSE_TIME));
            EXPECT_EQ(dlg.GetControlText(D::IDC_PAGE_SEPARATE), "");
            EXPECT_EQ(dlg.GetControlText(D::IDC_PAUSE_TIME), "2  sec");
            EXPECT_EQ(dlg.GetControlText(D::IDC_FIRST_COMBO + int(S::DTMF_SPEED)), "100  msec");
            EXPECT_FALSE(dlg.IsControlShown(D::IDC_PAGING_TYPE));
            Choose(dlg, S::DTMF_MONITOR, 1);
            Click(dlg, IDOK);
        });
    }
    Image want = before;
    want[768] = 0xA0;              // "off" stores 0 in bits 0-3
    want[675] |= 0x01;
    for (std::size_t i = 0; i < image.size(); ++i)
        ASSERT_EQ(int(image[i]), int(want[i])) << "byte " << i;

    const Image kept = image;
    D dlg(image.data());
    const int nResult = RunModal(dlg, [&] {
        Choose(dlg, S::PAUSE_CODE, 3);
        Choose(dlg, S::CALL_TIMES, 0);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_TRUE(image == kept);
}

// A value its list lacks shows the entry of 0 and OK stores 0; the code lists have no such
// entry, so a code they lack shows nothing and comes back unchanged.
TEST(HDtmfSettingDialog, AValueItsListLacksIsStoredAsTheEntryShown)
{
    struct Case {
        const char* pszName;
        int nCombo;
        int nByte, nShift, nMask;
        int nLoaded, nStored;
        const char* pszShown;
    };
    const Case aCases[] = {
        {"answer back 3", S::ANSWER_BACK, 769, 6, 0x3, 3, 0, "off"},
        {"reset code 9", S::PAGE_RESET, 887, 4, 0xF, 9, 9, ""},
    };
    for (const Case& c : aCases) {
        Image image = MakeImage();
        BYTE& b = image[static_cast<std::size_t>(c.nByte)];
        b = static_cast<BYTE>((b & ~(c.nMask << c.nShift)) | (c.nLoaded << c.nShift));
        Image want = image;
        BYTE& w = want[static_cast<std::size_t>(c.nByte)];
        w = static_cast<BYTE>((w & ~(c.nMask << c.nShift)) | (c.nStored << c.nShift));
        D dlg(image.data());
        QString strShown;
        RunModal(dlg, [&] {
            strShown = dlg.GetControlText(D::IDC_FIRST_COMBO + c.nCombo);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(strShown.toStdString(), c.pszShown) << c.pszName;
        for (std::size_t i = 0; i < image.size(); ++i)
            ASSERT_EQ(int(image[i]), int(want[i])) << c.pszName << ": byte " << i;
    }
}

TEST(HDtmfSettingDialog, ReportRowsInScreenOrder)
{
    Image image = MakeImage();
    const Image before = image;
    {
        D dlg(image.data());
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        struct Row {
            const char* pszLabel;
            const char* pszValue;
        };
        const Row aRows[] = {
            {"DTMF Pause Code", "5"}, {"Pause Time", "3  sec"}, {"DTMF Speed", "100  msec"},
            {"DTMF Monitor", (image[675] & 1) ? "Enable " : "Disable"}, {"Answer Back", "Code"},
            {"Call Times", "5times"}, {"DTMF Manual Dialling", "Disable"}, {"DTMF Paging Type", "Page + ANI"},
            {"Page Separate Code", "*"}, {"Page Group Code", "A"}, {"Page Reset Code", "C"},
        };
        for (int r = 0; r < 11; ++r) {
            EXPECT_EQ(dlg.GetReportLabelCombo(r).toStdString(), aRows[r].pszLabel) << r;
            EXPECT_EQ(dlg.GetReportValueCombo(r).toStdString(), aRows[r].pszValue) << r;
        }
        EXPECT_EQ(dlg.GetReportLineCombo(0), "     DTMF Pause Code        :5                   ");
        EXPECT_EQ(dlg.GetReportLineCombo(11), "");

        SendFocusIn(dlg.GetControl(D::IDC_PAUSE_CODE));
        EXPECT_EQ(dlg.GetStatusBar()->GetPromptText(),
                  "Specify DTMF Pause Character Max 1 Digit (OFF/0 - 9/A - D/*/#)");
        EXPECT_EQ(dlg.GetStatusBar()->GetKeyText(), "<SELECT>");
    }
    EXPECT_TRUE(image == before);
}
