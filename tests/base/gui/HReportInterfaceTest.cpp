// The report interface of the settings dialogs and pages, as the reports use it: the
// form is created on the image and read without ever being shown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <iterator>

#include "HDialog.h"
#include "HFormatEdit.h"
#include "HItemCombo.h"
#include "HPropertyPage.h"

namespace {

using Image = std::array<BYTE, MEMORY_IMAGE_SIZE>;

// OK and Cancel have to stay the last two entries, because g_page reuses this table and leaves
// them out by shortening the count by 2.
const HControlDef g_aControls[] = {
    {1101, HCTL_STATIC, "&Freq. Band", 0, 0, 0, 0, 0},
    {1201, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {1102, HCTL_STATIC, "From(&1)", 0, 0, 0, 0, 0},
    {1202, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {1301, HCTL_STATIC, "Power On Tag Sc&an Mode Text", 0, 0, 0, 0, 0},
    {1401, HCTL_EDIT, nullptr, 0, 0, 0, 0, 0},
    {1302, HCTL_STATIC, "Split", 0, 0, 0, 0, 0},
    {1402, HCTL_EDIT, nullptr, 0, 0, 0, 0, 0},
    {1501, HCTL_CHECK, "Over &Write", 0, 0, 0, 0, 0},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate g_dialog = {140, "Report Test", 0, 0, g_aControls, static_cast<int>(std::size(g_aControls))};
const HDialogTemplate g_page = {141, "Report Page", 0, 0, g_aControls, static_cast<int>(std::size(g_aControls)) - 2};

// Each run gives the first control id, the first label id and how many pairs follow: 1201 goes
// with label 1101, and 1202 with 1102. Both id sequences must therefore stay consecutive in
// g_aControls.
const HControlRun g_combos = {1201, 1101, 2};
const HControlRun g_edits = {1401, 1301, 2};
// A check box carries its own text, so the label id equals the control id.
const HControlRun g_checks = {1501, 1501, 1};
// Reported in another order than the form's.
const int g_aKinds[] = {HREPORT_CHECK, HREPORT_EDIT, HREPORT_COMBO, HREPORT_EDIT, HREPORT_COMBO};
// Read in parallel with g_aKinds: report item 1 is HREPORT_EDIT with index 1, which is control
// 1402, "Split". Setup() passes only the length of g_aKinds, so both arrays must have the same
// number of entries.
const int g_aIndex[] = {0, 1, 1, 0, 0};

// The number after each text is the data value that SelectByData looks for, not the row. Value 2
// finds "UHF A" in the second row.
const HComboItem g_aBands[] = {{"VHF", 0, 1}, {"UHF A", 2, 1}};
const HComboItemTable g_bandTable = {6, 2, "", 0, 0, "", 0};
const HComboItemTable g_fromTable = {4, 2, "", 0, 0, "", 0};
const HEditFormat g_text = {2, 8, 0, 0, "%s", 0, 0, 0, ""};
const HEditFormat g_split = {1, 9, 0, 0, "%-9.5f", 5, 1000000, 4, " MHz"};

// Shared by the dialog and the page: the same record on image bytes 300-303.
template <class Base>
class HReportForm : public Base {
public:
    using Base::Base;
    // InitEdit() reads this, so a test has to set it after construction but before Create().
    BOOL m_bSplitHidden = FALSE;
    virtual QString FormatPrintLineWide(const QString& l, const QString& v) = 0;

    // The derived constructors call this, so the report description is in place before any control
    // exists.
    void Setup()
    {
        this->SetReportRuns(&g_edits, &g_combos, &g_checks);
        this->SetReportTable(g_aKinds, g_aIndex, static_cast<int>(std::size(g_aKinds)));
    }

protected:
    // The SetData functions below work from this copy in m_a and don't go back to the image.
    void AcquireData() override
    {
        for (int i = 0; i < 4; ++i)
            m_a[i] = this->GetMainMemory()[300 + i];
    }
    BOOL InitCombo() override
    {
        this->GetCombo(1201)->SetItemTable(&g_bandTable, g_aBands);
        this->GetCombo(1202)->SetItemTable(&g_fromTable, nullptr);
        return TRUE;
    }
    BOOL InitEdit() override
    {
        this->GetEdit(1401)->SetFormat(g_text);
        this->GetEdit(1402)->SetFormat(g_split);
        // Hiding the edit leaves its label 1302 alone, so the report can still name the item while
        // its value is empty.
        if (m_bSplitHidden)
            this->ShowControl(1402, FALSE);
        return TRUE;
    }
    void SetDataCombo() override
    {
        this->GetCombo(1201)->SelectByData(m_a[0], 0);
        this->GetCombo(1202)->SelectByData(m_a[1], 0);
    }
    void SetDataEdit() override
    {
        this->GetEdit(1401)->SetText(QStringLiteral("TAG%1").arg(m_a[2]));
        // The factor turns the small image byte into a frequency: 3 * 1250000 = 3750000, shown as
        // 3.75 MHz.
        this->GetEdit(1402)->SetValue(m_a[3] * 1250000.0);
    }
    // Shares byte 303 with the split edit; only bit 0 counts here, so 3 gives a checked box.
    void SetDataCheck() override { this->SetCheck(1501, m_a[3] & 1); }
    // 0xEE differs from the 2 that MakeImage() puts in this byte, so a store shows up in the image
    // comparisons. Only the modal test at the end expects it.
    void StoreData() override { this->GetMainMemory()[300] = 0xEE; }  // must never run here
    // The long label of the first edit is printed in the wider label column.
    QString FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue) override
    {
        // k counts within the kind, not within the report: edit 0 is report item 3.
        if (nKind == HREPORT_EDIT && k == 0)
            return this->FormatPrintLineWide(strLabel, strValue);
        return this->FormatPrintLine(strLabel, strValue);
    }

private:
    int m_a[4] = {};
};

class HReportDialog : public HReportForm<HDialog> {
public:
    HReportDialog(BYTE* pImage) : HReportForm<HDialog>(g_dialog, pImage) { Setup(); }
    QString FormatPrintLineWide(const QString& l, const QString& v) override { return FormatPrintLine2(l, v); }
};

class HReportPage : public HReportForm<HPropertyPage> {
public:
    HReportPage(BYTE* pImage) : HReportForm<HPropertyPage>(g_page, pImage, nullptr) { Setup(); }
    // The page uses the ordinary line even for the long label, so its item 3 differs from the
    // dialog's.
    QString FormatPrintLineWide(const QString& l, const QString& v) override { return FormatPrintLine(l, v); }
};

Image MakeImage()
{
    Image image{};
    image[300] = 2;  // UHF A
    image[301] = 1;  // "Yes "
    image[302] = 7;
    image[303] = 3;  // 3.75 MHz, check on
    return image;
}

struct Item {
    const char* pszLabel;
    const char* pszValue;
};
// In the order of g_aKinds, with the mnemonics removed: "Sc&an" becomes "Scan", and "From(&1)"
// loses the whole bracket.
const Item g_aItems[] = {
    {"Over Write", "Enable"},
    {"Split", "3.75000   MHz"},
    {"From", "Yes "},
    {"Power On Tag Scan Mode Text", "TAG7"},
    {"Freq. Band", "UHF A"},
};

}  // namespace

TEST(HReportInterface, AHiddenDialogGivesLabelsWithoutMnemonicsValuesAndLines)
{
    Image image = MakeImage();
    const Image before = image;
    {
        // The inner scope destroys the dialog before the images are compared, so a write during
        // destruction would be caught too.
        HReportDialog dlg(image.data());
        dlg.Create();
        ASSERT_FALSE(dlg.isVisible());
        ASSERT_EQ(dlg.GetReportCount(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(dlg.GetReportLabel(i).toStdString(), g_aItems[i].pszLabel) << i;
            EXPECT_EQ(dlg.GetReportValue(i).toStdString(), g_aItems[i].pszValue) << i;
        }
        EXPECT_EQ(dlg.GetReportLine(3), dlg.FormatPrintLine2("Power On Tag Scan Mode Text", "TAG7"));
        EXPECT_EQ(dlg.GetReportLine(4), "     Freq. Band             :UHF A               ");
        // The kind functions answer the same, by index within their run.
        EXPECT_EQ(dlg.GetReportLabelCombo(1), "From");
        EXPECT_EQ(dlg.GetReportValueCheck(0), "Enable");
        // The combo run holds two entries, so index 2 is just past its end. Like the negative
        // index below, it must give an empty string.
        EXPECT_TRUE(dlg.GetReportLabelCombo(2).isEmpty());
        EXPECT_TRUE(dlg.GetReportValueEdit(-1).isEmpty());
    }
    EXPECT_TRUE(image == before);
}

TEST(HReportInterface, ItemsHiddenByARuleGiveEmptyValuesAndLines)
{
    Image image = MakeImage();
    HReportDialog dlg(image.data());
    dlg.m_bSplitHidden = TRUE;
    dlg.Create();
    EXPECT_EQ(dlg.GetReportLabel(1), "Split");
    EXPECT_TRUE(dlg.GetReportValue(1).isEmpty());
    EXPECT_TRUE(dlg.GetReportLine(1).isEmpty());
    EXPECT_FALSE(dlg.GetReportLine(0).isEmpty());
}

TEST(HReportInterface, APageWithoutASheetReportsTheSameWay)
{
    Image image = MakeImage();
    const Image before = image;
    {
        HReportPage page(image.data());
        page.Create();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(page.GetReportLabel(i).toStdString(), g_aItems[i].pszLabel) << i;
            EXPECT_EQ(page.GetReportValue(i).toStdString(), g_aItems[i].pszValue) << i;
        }
        EXPECT_EQ(page.GetReportLine(3), page.FormatPrintLine("Power On Tag Scan Mode Text", "TAG7"));
    }
    EXPECT_TRUE(image == before);
}

TEST(HReportInterface, TheSameDialogRunModallyStoresOnOk)
{
    Image image = MakeImage();
    HReportDialog dlg(image.data());
    // The timer is queued before DoModal() blocks and fires once the dialog's event loop runs.
    // Clicking directly at this point would come before the modal run.
    QTimer::singleShot(0, &dlg, [&] { qobject_cast<QPushButton*>(dlg.GetControl(IDOK))->click(); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(image[300], 0xEE);
}
