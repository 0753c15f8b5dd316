// The settings dialog base: a small dialog built from a static table on a byte buffer.
// Opening loads and fills, OK takes the values back and stores them, Cancel and Enter in
// a field store nothing; prompts, help and the report interface of a dialog never shown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "HDialog.h"
#include "HDialogStatusBar.h"
#include "HFormTestSupport.h"
#include "HFormatEdit.h"
#include "HGlobals.h"
#include "HHelpService.h"
#include "HItemCombo.h"
#include "HMainWindowLinks.h"

namespace {

using Image = std::array<BYTE, MEMORY_IMAGE_SIZE>;

// Values within a block must stay consecutive, because the report runs below count up from the
// first id: label 1102 belongs to control 1202. IDC_POWER_ON and IDC_TOT have ids for which prompt
// texts exist, which the prompt test relies on.
enum {
    IDC_MODE_LABEL = 1101,
    IDC_DELAY_LABEL,
    IDC_TAIL_LABEL,
    IDC_MODE = 1201,
    IDC_DELAY,
    IDC_TAIL,
    IDC_TIME_LABEL = 1301,
    IDC_TIME = 1401,
    IDC_BEEP = 1501,
    IDC_LOCK,
    IDC_POWER_ON = 2501,
    IDC_TOT = 2153,
};

// IDC_LOCK is hidden by its flag in the form, while the tail row can be hidden later by code. The
// report test depends on that difference. The labels carry their mnemonic in different styles, and
// reports show them without it.
const HControlDef g_aControls[] = {
    {IDC_MODE_LABEL, HCTL_STATIC, "&Mode", 7, 8, 50, 8, 0},
    {IDC_MODE, HCTL_COMBO, nullptr, 60, 6, 70, 80, 0},
    {IDC_DELAY_LABEL, HCTL_STATIC, "Delay(&D)", 7, 24, 50, 8, 0},
    {IDC_DELAY, HCTL_COMBO, nullptr, 60, 22, 70, 80, 0},
    {IDC_TAIL_LABEL, HCTL_STATIC, "Tail", 7, 40, 50, 8, 0},
    {IDC_TAIL, HCTL_COMBO, nullptr, 60, 38, 70, 80, 0},
    {IDC_TIME_LABEL, HCTL_STATIC, "Release &Time", 7, 56, 50, 8, 0},
    {IDC_TIME, HCTL_EDIT, nullptr, 60, 54, 70, 12, 0},
    {IDC_BEEP, HCTL_CHECK, "&Beep", 7, 72, 60, 10, 0},
    {IDC_LOCK, HCTL_CHECK, "Key Lock", 70, 72, 60, 10, HCS_HIDDEN},
    {IDC_POWER_ON, HCTL_COMBO, nullptr, 140, 6, 50, 80, 0},
    {IDC_TOT, HCTL_COMBO, nullptr, 140, 22, 50, 80, 0},
    {IDOK, HCTL_BUTTON, "OK", 80, 90, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 140, 90, 50, 14, 0},
};
const HDialogTemplate g_template = {152, "Test Settings", 200, 110, g_aControls, static_cast<int>(std::size(g_aControls))};

// Each item holds its text, its data value and whether it is offered. "Vote" is not offered, so a
// stored 7 has no entry to show and Key_Down goes from "Scan" straight to "DW".
const HComboItem g_aModes[] = {{"Normal", 0, 1}, {"Scan", 1, 1}, {"Vote", 7, 0}, {"DW", 2, 1}};
const HComboItemTable g_modeTable = {6, 4, "", 0, 0, "", 0};
const HComboItemTable g_delayTable = {7, 4, "OFF", 100, 100, "sec", 0};
const HComboItemTable g_tailTable = {2, 2, "", 0, 0, "", 0};
// The stored number counts steps of 5: a 4 shows as 20. "%-4d" pads that to four characters, which
// is why the text reads "20  msec" with two spaces.
const HEditFormat g_timeFormat = {0, 3, 1, 64, "%-4d", 1, 5, 3, "msec"};

// A run is the first control, the first label and the count, here mode, delay and tail. The check
// run names the same id twice because a check box carries its own label.
const HControlRun g_comboRun = {IDC_MODE, IDC_MODE_LABEL, 3};
const HControlRun g_editRun = {IDC_TIME, IDC_TIME_LABEL, 1};
const HControlRun g_checkRun = {IDC_BEEP, IDC_BEEP, 2};
// The two arrays are read in parallel: entry i gives the kind and the position within the run of
// that kind. Entry 3 is combo 1, the delay, and entry 5 is check 1, the key lock. Kind 9 belongs
// to no run and must come out blank.
const int g_aReportKinds[] = {HREPORT_COMBO, HREPORT_EDIT, HREPORT_CHECK, HREPORT_COMBO, HREPORT_COMBO, HREPORT_CHECK, 9};
const int g_aReportIndex[] = {0, 0, 0, 1, 2, 1, 0};

// Record bytes: 100 mode, 101 delay, 102 tail, 103 time, 104 beep, 105 key lock.
class HTestDialog : public HDialog {
public:
    // The dialog works on the caller's image and logs into the caller's vector, so both have to
    // outlive it. Nothing is read here; loading starts with Create or with running the dialog.
    HTestDialog(BYTE* pImage, std::vector<std::string>& steps) : HDialog(g_template, pImage), m_steps(steps)
    {
        SetReportRuns(&g_editRun, &g_comboRun, &g_checkRun);
        SetReportTable(g_aReportKinds, g_aReportIndex, static_cast<int>(std::size(g_aReportKinds)));
    }

    int m_nModeChanges = 0;
    // Read in InitCombo, so it has an effect only when set before the dialog is created.
    BOOL m_bHideTail = FALSE;

protected:
    // The six bytes are copied into m_aRecord, and the load and save steps work on that copy. Only
    // StoreData writes to the image, which is why a cancelled dialog leaves it as it was.
    void AcquireData() override
    {
        Step("AcquireData");
        for (int i = 0; i < 6; ++i)
            m_aRecord[i] = GetMainMemory()[100 + i];
    }
    BOOL InitCombo() override
    {
        Step("InitCombo");
        // The item tables have to be in place before SetDataCombo selects by value. Delay and tail
        // pass no item list and get their entries from the table row alone.
        GetCombo(IDC_MODE)->SetItemTable(&g_modeTable, g_aModes);
        GetCombo(IDC_DELAY)->SetItemTable(&g_delayTable, nullptr);
        GetCombo(IDC_TAIL)->SetItemTable(&g_tailTable, nullptr);
        if (m_bHideTail) {
            // Hiding through ShowControl counts as hidden by a rule, which reports treat
            // differently from the hidden flag in the form.
            ShowControl(IDC_TAIL, FALSE);
            ShowControl(IDC_TAIL_LABEL, FALSE);
        }
        return TRUE;
    }
    BOOL InitEdit() override
    {
        Step("InitEdit");
        // The format must be set before SetDataEdit, since it turns the stored steps into the
        // shown text and back.
        GetEdit(IDC_TIME)->SetFormat(g_timeFormat);
        return TRUE;
    }
    BOOL InitStatic() override { return Step("InitStatic"), TRUE; }
    BOOL InitGrid() override { return Step("InitGrid"), TRUE; }
    BOOL InitOther() override { return Step("InitOther"), TRUE; }
    void SetDataCombo() override
    {
        Step("SetDataCombo");
        // A mode the list does not offer comes up as "Normal", but the combo still hands back the
        // loaded value until the user picks another entry.
        GetCombo(IDC_MODE)->SelectByData(m_aRecord[0], 0);
        GetCombo(IDC_DELAY)->SelectByData(m_aRecord[1], 0);
        GetCombo(IDC_TAIL)->SelectByData(m_aRecord[2], 0);
    }
    void SetDataEdit() override
    {
        Step("SetDataEdit");
        GetEdit(IDC_TIME)->SetValue(m_aRecord[3]);
    }
    void SetDataCheck() override
    {
        Step("SetDataCheck");
        SetCheck(IDC_BEEP, m_aRecord[4]);
        SetCheck(IDC_LOCK, m_aRecord[5]);
    }
    void SetDataOther() override { Step("SetDataOther"); }
    void SaveDataCombo() override
    {
        Step("SaveDataCombo");
        m_aRecord[0] = GetCombo(IDC_MODE)->GetSelectedData();
        m_aRecord[1] = GetCombo(IDC_DELAY)->GetSelectedData();
        m_aRecord[2] = GetCombo(IDC_TAIL)->GetSelectedData();
    }
    void SaveDataEdit() override
    {
        Step("SaveDataEdit");
        // GetValue returns steps, not the number on screen: 40 msec comes back as 8.
        m_aRecord[3] = static_cast<int>(GetEdit(IDC_TIME)->GetValue());
    }
    void SaveDataCheck() override
    {
        Step("SaveDataCheck");
        m_aRecord[4] = IsChecked(IDC_BEEP);
        m_aRecord[5] = IsChecked(IDC_LOCK);
    }
    void SaveDataOther() override { Step("SaveDataOther"); }
    // Runs last on OK, after the save steps have refreshed m_aRecord. Storing any earlier would
    // write back the values that were loaded.
    void StoreData() override
    {
        Step("StoreData");
        for (int i = 0; i < 6; ++i)
            GetMainMemory()[100 + i] = static_cast<BYTE>(m_aRecord[i]);
    }
    // Counts changes of the mode only, so a test can tell a selection by the user from one made
    // while loading.
    void OnComboSelChange(int nId) override
    {
        if (nId == IDC_MODE)
            ++m_nModeChanges;
    }

private:
    void Step(const char* psz) { m_steps.push_back(psz); }
    std::vector<std::string>& m_steps;
    int m_aRecord[6] = {};
};

Image MakeImage()
{
    Image image;
    // Neighbouring bytes differ by 7 modulo 256, so a write or read at a shifted offset shows up
    // instead of landing on an equal value. Byte 99 is 184 and byte 106 is 233, on either side of
    // the record.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<BYTE>(i * 7 + 3);
    const BYTE aRecord[6] = {1, 2, 0, 4, 1, 0};  // Scan, "20 sec", Off, 20 msec, beep on, lock off
    std::copy(std::begin(aRecord), std::end(aRecord), image.begin() + 100);
    return image;
}

// Every Init step comes before the first SetData step, because values can only be set once lists
// and formats exist.
const std::vector<std::string> g_opening = {"AcquireData",  "InitCombo",   "InitEdit",     "InitStatic",  "InitGrid",
                                            "InitOther",    "SetDataCombo", "SetDataEdit", "SetDataCheck", "SetDataOther"};
const std::vector<std::string> g_closing = {"SaveDataCombo", "SaveDataEdit", "SaveDataCheck", "SaveDataOther", "StoreData"};


QPushButton* Button(HTestDialog& dlg, int nId) { return qobject_cast<QPushButton*>(dlg.GetControl(nId)); }

// Only IsAusCbModel matters to these tests. The other members answer with neutral values, and the
// dialog gets its image through its constructor instead.
class FakeFrame : public HMainWindowLinks {
public:
    BOOL bAusCb = FALSE;
    BYTE* GetMainMemory() override { return nullptr; }
    QWidget* GetMainView() override { return nullptr; }
    BOOL IsAusCbModel() override { return bAusCb; }
    int GetSignallingType() override { return 0; }
    void UpdateSignallingType() override {}
    void SetTagColumnRequest(int) override {}
    BOOL NewImage(int, int) override { return FALSE; }
};

}  // namespace

TEST(HDialog, OpeningRunsEachStepOnceInOrderWithoutBeingShown)
{
    Image image = MakeImage();
    std::vector<std::string> steps;
    HTestDialog dlg(image.data(), steps);
    EXPECT_TRUE(steps.empty());  // the constructor touches nothing
    EXPECT_TRUE(dlg.Create());
    // A second Create must not load again: that would repeat the steps and overwrite whatever the
    // user had changed by then.
    dlg.Create();
    EXPECT_EQ(steps, g_opening);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.GetControlText(IDC_MODE), "Scan");
    EXPECT_EQ(dlg.GetControlText(IDC_DELAY), "20  sec");
    EXPECT_EQ(dlg.GetControlText(IDC_TIME), "20  msec");
    EXPECT_TRUE(dlg.IsChecked(IDC_BEEP));
    EXPECT_EQ(dlg.m_nModeChanges, 0);  // loading values runs no selection rule
    EXPECT_EQ(dlg.windowTitle(), "Test Settings");
}

TEST(HDialog, OkTakesEveryControlBackAndStoresOnceInOrder)
{
    Image image = MakeImage();
    const Image before = image;
    std::vector<std::string> steps;
    HTestDialog dlg(image.data(), steps);
    const int nResult = RunModal(dlg, [&] {
        // "Vote" lies between the two in the item list but is not offered, so a single key press
        // gets from data 1 to data 2.
        QTest::keyClick(dlg.GetControl(IDC_MODE), Qt::Key_Down);  // Scan -> DW
        auto* pEdit = dlg.GetEdit(IDC_TIME);
        pEdit->selectAll();
        // The field still holds uncommitted text when OK is clicked, so OK itself has to take it
        // over.
        QTest::keyClicks(pEdit, "40");  // typed, no Enter
        qobject_cast<QCheckBox*>(dlg.GetControl(IDC_BEEP))->click();
        Button(dlg, IDOK)->click();
    });
    EXPECT_EQ(nResult, IDOK);
    std::vector<std::string> expected = g_opening;
    expected.insert(expected.end(), g_closing.begin(), g_closing.end());
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(dlg.m_nModeChanges, 1);

    // The whole image is compared, not just the record. Delay and tail must come through the save
    // and store unchanged, and no byte outside the record may move.
    Image want = before;
    want[100] = 2;  // DW
    want[103] = 8;  // 40 msec
    want[104] = 0;  // beep off
    EXPECT_TRUE(image == want);
}

TEST(HDialog, CancelAndEscStoreNothing)
{
    // Way 0 clicks Cancel; way 1 sends Esc to the dialog itself, since Esc in an edited field only
    // restores the field.
    for (int nWay = 0; nWay < 2; ++nWay) {
        Image image = MakeImage();
        const Image before = image;
        std::vector<std::string> steps;
        HTestDialog dlg(image.data(), steps);
        const int nResult = RunModal(dlg, [&] {
            QTest::keyClick(dlg.GetControl(IDC_MODE), Qt::Key_Down);
            qobject_cast<QCheckBox*>(dlg.GetControl(IDC_BEEP))->click();
            if (nWay == 0)
                Button(dlg, IDCANCEL)->click();
            else
                QTest::keyClick(&dlg, Qt::Key_Escape);
        });
        EXPECT_EQ(nResult, IDCANCEL) << nWay;
        EXPECT_EQ(steps, g_opening) << nWay;
        EXPECT_TRUE(image == before) << nWay;
    }
}

TEST(HDialog, EnterInAFieldCommitsItAndNeverCloses)
{
    Image image = MakeImage();
    const Image before = image;
    std::vector<std::string> steps;
    HTestDialog dlg(image.data(), steps);
    bool bOpenAfterEnter = false;
    QString strShown;
    QString strReverted;
    // The observations are captured while the dialog is open, because its visibility and texts are
    // to be judged before Cancel closes it.
    const int nResult = RunModal(dlg, [&] {
        auto* pEdit = dlg.GetEdit(IDC_TIME);
        pEdit->selectAll();
        QTest::keyClicks(pEdit, "23");
        QTest::keyClick(pEdit, Qt::Key_Return);
        strShown = pEdit->text();
        QTest::keyClick(dlg.GetControl(IDC_BEEP), Qt::Key_Return);
        QTest::keyClick(dlg.GetControl(IDC_TAIL), Qt::Key_Enter);
        // Closes the list in case the Enter opened it, before further keys are sent.
        dlg.GetCombo(IDC_TAIL)->hidePopup();
        // A plain QDialog would press its default button here, which is OK, and so close and
        // store.
        QTest::keyClick(&dlg, Qt::Key_Return);
        // Esc in a field restores the field; the dialog stays.
        pEdit->selectAll();
        QTest::keyClicks(pEdit, "55");
        QTest::keyClick(pEdit, Qt::Key_Escape);
        strReverted = pEdit->text();
        // Lets a pending close take effect first; otherwise the dialog might still look open when
        // it is sampled.
        QCoreApplication::processEvents();
        bOpenAfterEnter = dlg.isVisible();
        Button(dlg, IDCANCEL)->click();
    });
    EXPECT_TRUE(bOpenAfterEnter);
    EXPECT_EQ(strShown, "20  msec");  // 23 msec taken as 4 steps of 5
    EXPECT_EQ(strReverted, "20  msec");
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(steps, g_opening);
    EXPECT_TRUE(image == before);
}

TEST(HDialog, AValueTheListCannotShowIsStoredBackUnlessTheUserPicks)
{
    struct Case {
        BYTE nMode;
        bool bUserPicks;
        const char* pszShown;
        BYTE nStored;
    };
    // The value 7 belongs to an item that is not offered, and 9 to no item at all; both must
    // survive OK. In the third case Key_Down starts from the fallback "Normal", so it lands on
    // "Scan" and stores 1. The last case is an ordinary value that the list can show.
    const Case aCases[] = {
        {7, false, "Normal", 7},  // "Vote" is not offered: shown as the fallback, kept
        {9, false, "Normal", 9},
        {7, true, "Normal", 1},   // the user moved to "Scan"
        {2, false, "DW", 2},
    };
    for (const Case& c : aCases) {
        Image image = MakeImage();
        image[100] = c.nMode;
        std::vector<std::string> steps;
        HTestDialog dlg(image.data(), steps);
        QString strShown;
        RunModal(dlg, [&] {
            strShown = dlg.GetControlText(IDC_MODE);
            if (c.bUserPicks)
                QTest::keyClick(dlg.GetControl(IDC_MODE), Qt::Key_Down);
            Button(dlg, IDOK)->click();
        });
        EXPECT_EQ(strShown.toStdString(), c.pszShown) << int(c.nMode);
        EXPECT_EQ(image[100], c.nStored) << int(c.nMode);
    }
}

TEST(HDialog, ReportsReadAHiddenDialogAndLeaveTheImageAlone)
{
    Image image = MakeImage();
    const Image before = image;
    {
        // The inner scope destroys the dialog before the image is compared, so a write made during
        // destruction would be caught too.
        std::vector<std::string> steps;
        HTestDialog dlg(image.data(), steps);
        dlg.m_bHideTail = TRUE;
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        // The count is the length of the report table, including the entry with the unknown kind.
        ASSERT_EQ(dlg.GetReportCount(), 7);

        struct Item {
            const char* pszLabel;
            const char* pszValue;
            bool bLine;
        };
        // The order follows the report table, not the form. A label loses its "&", and "Delay(&D)"
        // loses the whole bracket. Check boxes report "Enable" or "Disable".
        const Item aItems[] = {
            {"Mode", "Scan", true},
            {"Release Time", "20  msec", true},
            {"Beep", "Enable", true},
            {"Delay", "20  sec", true},
            {"Tail", "", false},          // hidden by a rule
            {"Key Lock", "Disable", true},  // hidden by the form only: still reported
            {"", "", false},              // a kind outside the table
        };
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(dlg.GetReportLabel(i).toStdString(), aItems[i].pszLabel) << i;
            EXPECT_EQ(dlg.GetReportValue(i).toStdString(), aItems[i].pszValue) << i;
            // An entry that is hidden by a rule or of an unknown kind gives an empty line, not a
            // padded one, so a caller can leave it out.
            const QString strLine = dlg.GetReportLine(i);
            if (aItems[i].bLine)
                EXPECT_EQ(strLine, dlg.FormatPrintLine(aItems[i].pszLabel, aItems[i].pszValue)) << i;
            else
                EXPECT_TRUE(strLine.isEmpty()) << i;
        }
        // Five blanks, the label padded to 23 characters, a colon and the value padded to 20 make
        // 49 characters.
        EXPECT_EQ(dlg.GetReportLine(0), "     Mode                   :Scan                ");
        EXPECT_TRUE(dlg.GetReportLine(-1).isEmpty());
        EXPECT_TRUE(dlg.GetReportLine(7).isEmpty());
        // The two queries differ: a rule hides the tail, so both report it as hidden, while the
        // key lock is hidden by the form alone and only IsControlShown says so. IDC_MODE counts as
        // shown although the dialog itself is not on screen.
        EXPECT_TRUE(dlg.IsHiddenByRule(IDC_TAIL));
        EXPECT_FALSE(dlg.IsControlShown(IDC_TAIL));
        EXPECT_FALSE(dlg.IsHiddenByRule(IDC_LOCK));
        EXPECT_FALSE(dlg.IsControlShown(IDC_LOCK));
        EXPECT_TRUE(dlg.IsControlShown(IDC_MODE));
        EXPECT_EQ(steps, g_opening);
    }
    EXPECT_TRUE(image == before);
}

TEST(HDialog, PromptsFollowTheFocusAndTheModel)
{
    Image image = MakeImage();
    std::vector<std::string> steps;
    HTestDialog dlg(image.data(), steps);
    dlg.Create();
    HDialogStatusBar* pBar = dlg.GetStatusBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetKeyText(), "[ Key Operation ]");

    // A control without a string leaves the panes, but its id becomes the current one.
    SendFocusIn(dlg.GetControl(IDC_MODE));
    EXPECT_EQ(dlg.GetCurrentPromptId(), UINT(IDC_MODE));
    EXPECT_EQ(pBar->GetKeyText(), "[ Key Operation ]");

    struct Case {
        BOOL bFrame;
        BOOL bAusCb;
        BOOL bGroupEnable;
        int nFirmwareType;
        int nControl;
        UINT nShown;
    };
    // Without the AUS CB model the power-on prompt has the control's own id. With it, the group
    // switch chooses between 7813 and 7814. A firmware type of 10 moves the TOT prompt from 2153
    // to 2163 and leaves the power-on prompt alone.
    const Case aCases[] = {
        {FALSE, FALSE, TRUE, 0, IDC_POWER_ON, 2501},  // no main frame: not the AUS CB model
        {TRUE, FALSE, TRUE, 0, IDC_POWER_ON, 2501},
        {TRUE, TRUE, TRUE, 0, IDC_POWER_ON, 7813},
        {TRUE, TRUE, FALSE, 0, IDC_POWER_ON, 7814},
        {FALSE, FALSE, TRUE, 0, IDC_TOT, 2153},
        {FALSE, FALSE, TRUE, 10, IDC_TOT, 2163},
        {TRUE, TRUE, TRUE, 10, IDC_POWER_ON, 7813},
    };
    FakeFrame frame;
    // The globals are shared by the whole test program, so they are saved here and put back after
    // the loop. The loop uses EXPECT, which does not return early, so the restoring lines are
    // reached even when a case fails.
    const BOOL bSavedGroup = g_bAusCbGroupEnable;
    const int nSavedType = g_nFirmwareType;
    for (const Case& c : aCases) {
        frame.bAusCb = c.bAusCb;
        HMainLinks::Register(c.bFrame ? &frame : nullptr);
        g_bAusCbGroupEnable = c.bGroupEnable;
        g_nFirmwareType = c.nFirmwareType;
        SendFocusIn(dlg.GetControl(c.nControl));
        EXPECT_EQ(dlg.GetCurrentPromptId(), c.nShown) << c.nControl;
    }
    // The frame is a local object, so its registration has to end before the test returns.
    HMainLinks::Register(nullptr);
    g_bAusCbGroupEnable = bSavedGroup;
    g_nFirmwareType = nSavedType;
    // These are the texts of the last case, prompt 7813.
    EXPECT_EQ(pBar->GetPromptText(), "Power On Condition(Back Up/AUS CB/DW/Scan/Channel)");
    EXPECT_EQ(pBar->GetKeyText(), "<SELECT>");

    // The focus on OK clears the prompt.
    SendFocusIn(dlg.GetControl(IDOK));
    EXPECT_EQ(dlg.GetCurrentPromptId(), 0u);
    EXPECT_EQ(pBar->GetPromptText(), " ");
    EXPECT_EQ(pBar->GetKeyText(), " ");
    // The call returns the id that was current before it: 0 after the focus on OK, then the 7814
    // set by the first call.
    EXPECT_EQ(dlg.OnSetMessageString(7814), 0u);
    EXPECT_EQ(dlg.OnSetMessageString(0), 7814u);
}

TEST(HDialog, F1OpensTheTopicOfTheTemplate)
{
    Image image = MakeImage();
    std::vector<std::string> steps;
    HTestDialog dlg(image.data(), steps);
    std::vector<std::pair<QString, UINT>> requests;
    // The hook records each request, so the test can compare the file and topic that were asked
    // for.
    HPlatform::SetHelpHook([&](const QString& f, UINT id) { requests.emplace_back(f, id); });
    const QString strSaved = g_strHelpPath;
    g_strHelpPath = QStringLiteral("/opt/qd71/QD71WIN.chm");
    RunModal(dlg, [&] {
        QWidget* pEdit = dlg.GetControl(IDC_TIME);
        pEdit->setFocus();
        // The key goes to the edit, not to the dialog, so it also shows that a focused field lets
        // F1 through.
        QTest::keyClick(pEdit, Qt::Key_F1);
        dlg.ShowHelp(777);
        Button(dlg, IDCANCEL)->click();
    });
    // The hook refers to the local vector and must be gone before that is destroyed. It is
    // removed, and the path restored, ahead of the ASSERT, which may leave the test early.
    HPlatform::SetHelpHook(nullptr);
    g_strHelpPath = strSaved;
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].first, "/opt/qd71/QD71WIN.chm");
    EXPECT_EQ(requests[0].second, 131224u);  // template 152 + 0x20000
    // A topic passed to ShowHelp goes out as given, without the 0x20000 that F1 adds to the
    // template's id.
    EXPECT_EQ(requests[1].second, 777u);
}

TEST(HDialog, PrintLinesPadButNeverCut)
{
    Image image = MakeImage();
    std::vector<std::string> steps;
    HTestDialog dlg(image.data(), steps);
    struct Case {
        int nFormat;
        QString label;
        QString value;
        QString line;
    };
    const QString five(5, ' ');
    // The three formats split the same 49 characters differently: label and value take 23 and 20,
    // 29 and 14, or 19 and 24, besides five leading blanks and the colon. In the last case both
    // texts exceed their fields, and the line grows to 61 characters instead of losing any.
    const Case aCases[] = {
        {1, "Squelch Level", "1", five + "Squelch Level" + QString(10, ' ') + ":1" + QString(19, ' ')},
        {2, "", "", five + QString(29, ' ') + ":" + QString(14, ' ')},
        {3, "Key", "Value", five + "Key" + QString(16, ' ') + ":Value" + QString(19, ' ')},
        {1, QString(30, 'L'), QString(25, 'V'), five + QString(30, 'L') + ":" + QString(25, 'V')},
    };
    for (const Case& c : aCases) {
        const QString strLine = c.nFormat == 1   ? dlg.FormatPrintLine(c.label, c.value)
                                : c.nFormat == 2 ? dlg.FormatPrintLine2(c.label, c.value)
                                                 : dlg.FormatPrintLine3(c.label, c.value);
        EXPECT_EQ(strLine, c.line) << c.nFormat << " " << c.label.toStdString();
    }
}

namespace {

// A form laid out in rows; its rules hide two rows when it opens. The two lists carry the
// longest prompts of the string table's settings.
const HControlDef g_aRows[] = {
    {IDC_MODE_LABEL, HCTL_STATIC, "&Power On", 0, 0, 0, 0, 0},
    {IDC_POWER_ON, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_DELAY_LABEL, HCTL_STATIC, "T&OT", 0, 0, 0, 0, 0},
    {IDC_TOT, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_TAIL_LABEL, HCTL_STATIC, "Tail", 0, 0, 0, 0, 0},
    {IDC_TAIL, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {IDC_TIME_LABEL, HCTL_STATIC, "Release &Time", 0, 0, 0, 0, 0},
    {IDC_TIME, HCTL_EDIT, nullptr, 0, 0, 0, 0, 0},
    {IDC_BEEP, HCTL_CHECK, "&Beep", 0, 0, 0, 0, 0},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
// The zero size selects the layout in rows, so the window's size follows from its contents.
const HDialogTemplate g_rowsTemplate = {153, "Rows", 0, 0, g_aRows, static_cast<int>(std::size(g_aRows))};

// Overrides InitCombo alone; the other steps are left to HDialog, and the tests with this form
// look at sizes, not at stored values.
class HRowsDialog : public HDialog {
public:
    explicit HRowsDialog(BYTE* pImage) : HDialog(g_rowsTemplate, pImage) {}

protected:
    BOOL InitCombo() override
    {
        GetCombo(IDC_POWER_ON)->SetItemTable(&g_modeTable, g_aModes);
        GetCombo(IDC_TOT)->SetItemTable(&g_delayTable, nullptr);
        GetCombo(IDC_TAIL)->SetItemTable(&g_tailTable, nullptr);
        // Label and control are hidden together, since a label left visible would keep its row
        // open. It happens while the dialog is being set up, before its opening size is measured.
        for (int nId : {IDC_TAIL_LABEL, IDC_TAIL, IDC_TIME_LABEL, IDC_TIME})
            ShowControl(nId, FALSE);
        return TRUE;
    }
};

// Finds the pane by its text. A label that does not hold the full prompt is not matched, so null
// also tells the caller that the prompt is not shown whole.
QLabel* PromptPane(HDialogStatusBar* pBar)
{
    for (QLabel* pLabel : pBar->findChildren<QLabel*>()) {
        if (pLabel->text() == pBar->GetPromptText())
            return pLabel;
    }
    return nullptr;
}

}  // namespace

TEST(HDialog, ARowFormOpensAtTheSizeOfWhatItShowsAndKeepsItAsThePromptsChange)
{
    Image image = MakeImage();
    HRowsDialog dlg(image.data());
    QSize opened;
    QSize hint;
    int nBarHeight = 0;
    int nBarHint = 0;
    std::vector<QSize> sizes;
    std::vector<std::string> cut;
    RunModal(dlg, [&] {
        // Pending layout work has to finish before the sizes are read.
        QCoreApplication::processEvents();
        opened = dlg.size();
        hint = dlg.sizeHint();
        nBarHeight = dlg.GetStatusBar()->height();
        nBarHint = dlg.GetStatusBar()->sizeHint().height();
        // The first control comes up again at the end, so a window that grew on the way and stayed
        // larger would be noticed.
        for (int nId : {IDC_POWER_ON, IDC_TOT, IDC_BEEP, IDC_POWER_ON}) {
            SendFocusIn(dlg.GetControl(nId));
            QCoreApplication::processEvents();
            sizes.push_back(dlg.size());
            QLabel* pPane = PromptPane(dlg.GetStatusBar());
            // The pane is too narrow when its inner width is less than the text's width in its own
            // font. A missing pane counts as cut as well, and testing for null first keeps the
            // rest from using it.
            if (pPane == nullptr || pPane->contentsRect().width() < pPane->fontMetrics().horizontalAdvance(pPane->text()))
                cut.push_back(dlg.GetStatusBar()->GetPromptText().toStdString());
        }
        qobject_cast<QPushButton*>(dlg.GetControl(IDCANCEL))->click();
    });
    // No empty band where the hidden rows would be, and the bar stays one line high.
    EXPECT_EQ(opened.height(), hint.height());
    EXPECT_EQ(nBarHeight, nBarHint);
    // The window is wide enough for every prompt from the start and does not grow as the focus moves.
    EXPECT_EQ(sizes, std::vector<QSize>(4, opened));
    // The message is evaluated only when the check fails, and then the list has at least one entry
    // for front to return.
    EXPECT_TRUE(cut.empty()) << cut.front();
}

TEST(HDialog, TheKeyPaneStandsWholeInsideTheWindowOfAPlacedAndARowForm)
{
    Image image = MakeImage();
    std::vector<std::string> steps;
    HTestDialog placed(image.data(), steps);
    HRowsDialog rows(image.data());
    // The casts give both list elements one type, without which the loop's list could not be
    // deduced.
    for (HDialog* pDlg : {static_cast<HDialog*>(&placed), static_cast<HDialog*>(&rows)}) {
        SCOPED_TRACE(pDlg->windowTitle().toStdString());
        pDlg->Create();
        pDlg->show();
        QCoreApplication::processEvents();
        // Checked once with the opening texts and again after a focus change, because the key
        // pane's text changes and needs a different width.
        QStringList cut = PanesCutAtTheEdge(pDlg);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
        SendFocusIn(pDlg->GetControl(IDC_POWER_ON));
        QCoreApplication::processEvents();
        // Makes sure the new key text has arrived; otherwise the second check would measure the
        // old one again.
        ASSERT_EQ(pDlg->GetStatusBar()->GetKeyText(), "<SELECT>");
        cut = PanesCutAtTheEdge(pDlg);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
        pDlg->hide();
    }
}
