/*
 * Moves one 5-tone record between the image and a page of combos and check boxes, addressed by
 * arithmetic on consecutive control ids instead of a case per item. AcquireData loads the record,
 * the SetData methods show it, the SaveData methods collect the controls into it and StoreData
 * writes it back. The hardware and marketing records only decide what is disabled or hidden.
 * Reports walk two parallel tables and drop items whose value text is empty.
 */
#include "H5ToneCommon1Page.h"

#include <iterator>

#include "HItemCombo.h"
#include "HPropertySheet.h"

namespace {

using P = H5ToneCommon1Page;
using C = H5ToneCommon1Data;

// Eight boxes in two rows of four, with ids rising from the first in digit order; the id loops of
// the check methods rely on that. The last item has no comma, so the place of use supplies it.
#define C1_DIGITS(first, y)                                                                         \
    {(first) + 0, HCTL_CHECK, "1", 14, (y), 22, 10, 0}, {(first) + 1, HCTL_CHECK, "2", 40, (y), 22, 10, 0}, \
    {(first) + 2, HCTL_CHECK, "3", 66, (y), 22, 10, 0}, {(first) + 3, HCTL_CHECK, "4", 92, (y), 22, 10, 0}, \
    {(first) + 4, HCTL_CHECK, "5", 14, (y) + 12, 22, 10, 0},                                        \
    {(first) + 5, HCTL_CHECK, "6", 40, (y) + 12, 22, 10, 0},                                        \
    {(first) + 6, HCTL_CHECK, "7", 66, (y) + 12, 22, 10, 0},                                        \
    {(first) + 7, HCTL_CHECK, "8", 92, (y) + 12, 22, 10, 0}

// k is the combo number, the offset of both ids and the record's field number at once, so it must
// match the field order in the record.
#define C1_COMBO(k, label, x, y, lw, cx, style)                                                \
    {P::IDC_LABEL_FIRST + (k), HCTL_STATIC, label, (x), (y) + 2, (lw), 8, (style)},             \
    {P::IDC_COMBO_FIRST + (k), HCTL_COMBO, nullptr, (x) + (lw) + 2, (y), (cx), 120, (style)}

// Call 4, Call 5 and Unmute/Mute are never shown: their bytes go back as they were loaded.
constexpr UINT kKeptHidden = HCS_HIDDEN | HCS_DISABLED | HCS_KEEPUNLISTED;

// Call 4 and Call 5 lie at the same place as Call EMG, and Unmute/Mute lies under the CTCSS/DCS
// item. Showing one of them needs a new position first.
const HControlDef kControls[] = {
    {P::IDC_TAG_DISPLAY, HCTL_CHECK, "&Tag Display", 10, 8, 90, 10, 0},
    {P::IDC_ANI_DISPLAY, HCTL_CHECK, "A&NI Display", 10, 22, 90, 10, 0},
    {IDC_STATIC, HCTL_GROUPBOX, "Display Digit", 7, 36, 116, 40, 0},
    C1_DIGITS(P::IDC_DISPLAY_DIGIT1, 48),
    {IDC_STATIC, HCTL_GROUPBOX, "Tone", 7, 80, 116, 56, 0},
    C1_COMBO(0, "&Group", 14, 92, 38, 62, 0),
    C1_COMBO(1, "&Repeat", 14, 106, 38, 62, 0),
    C1_COMBO(2, "&Last Gap", 14, 120, 38, 62, 0),
    {IDC_STATIC, HCTL_GROUPBOX, "Compare Digit", 7, 140, 116, 40, 0},
    C1_DIGITS(P::IDC_COMPARE_DIGIT1, 152),
    C1_COMBO(3, "Call &1 Encode Code", 132, 8, 100, 62, 0),
    C1_COMBO(4, "Call &2 Encode Code", 132, 24, 100, 62, 0),
    C1_COMBO(5, "Call &3 Encode Code", 132, 40, 100, 62, 0),
    C1_COMBO(6, "Call &4 Encode Code", 132, 56, 100, 62, kKeptHidden),
    C1_COMBO(7, "Call &5 Encode Code", 132, 56, 100, 62, kKeptHidden),
    C1_COMBO(8, "Call &EMG Enc. Code", 132, 56, 100, 62, 0),
    C1_COMBO(9, "5-Tone &Unmute/Mute", 132, 72, 100, 62, kKeptHidden),
    C1_COMBO(10, "5-Tone with &CTCSS/DCS Enc", 132, 72, 100, 62, 0),
    C1_COMBO(11, "ANI &Side Tone", 132, 88, 100, 62, 0),
    C1_COMBO(12, "CA&LL Side Tone", 132, 104, 100, 62, 0),
    C1_COMBO(13, "Emer&gency Side Tone", 132, 120, 100, 62, 0),
};
#undef C1_DIGITS
#undef C1_COMBO
const HDialogTemplate kTemplate = {P::IDD, "Common1", 302, 186, kControls, static_cast<int>(std::size(kControls))};

const HControlRun kComboRun = {P::IDC_COMBO_FIRST, P::IDC_LABEL_FIRST, P::COMBO_COUNT};
// Both ids are the same because a check box carries its own caption.
const HControlRun kCheckRun = {P::IDC_TAG_DISPLAY, P::IDC_TAG_DISPLAY, P::CHECK_COUNT};

constexpr int K = HREPORT_COMBO;
constexpr int X = HREPORT_CHECK;
// Read together with the index table below: position p names a kind here and the number within
// that kind there. Position 10 is combo 0, position 13 is check 10, the first compare digit. A
// change of order must be made in both.
const int kReportKinds[P::REPORT_COUNT] = {X, X, X, X, X, X, X, X, X, X, K, K, K, X, X, X,
                                           X, X, X, X, X, K, K, K, K, K, K, K, K, K, K, K};
const int kReportIndices[P::REPORT_COUNT] = {0,  1,  2,  3,  4,  5, 6, 7, 8, 9, 0,  1,  2,  10, 11, 12,
                                             13, 14, 15, 16, 17, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Combos that never report a value: Call 4, Call 5 and Unmute/Mute.
bool IsUnreportedCombo(int k) { return k == 6 || k == 7 || k == C::UNMUTE_MUTE; }

// The check boxes of Tag Display, ANI Display and the display digits.
constexpr int kDisplayChecks = 10;
constexpr int kFirstDisplayDigitCheck = 2;
constexpr int kFirstCompareDigitCheck = 10;
constexpr int kLedDisplay = 0;

}  // namespace

H5ToneCommon1Page::H5ToneCommon1Page(BYTE* pMainMemory, HPropertySheet* pSheet)
    : HPropertyPage(kTemplate, pMainMemory, pSheet)
{
    SetReportRuns(nullptr, &kComboRun, &kCheckRun);
    SetReportTable(kReportKinds, kReportIndices, REPORT_COUNT);
}

void H5ToneCommon1Page::AcquireData()
{
    m_data.Load(GetMainMemory());
    m_hardware.Load(GetMainMemory());
    m_marketing.Load(GetMainMemory());
}

void H5ToneCommon1Page::HideCombo(int nCombo)
{
    EnableControl(IDC_COMBO_FIRST + nCombo, FALSE);
    ShowControl(IDC_COMBO_FIRST + nCombo, FALSE);
    ShowControl(IDC_LABEL_FIRST + nCombo, FALSE);
}

BOOL H5ToneCommon1Page::InitCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_COMBO_FIRST + i)->SetItemTable(m_data.GetItemTable(i), m_data.GetItemList(i));
    const int v = m_marketing.GetData(HMarketingData::FIRMWARE_VERSION);
    // Firmware 116 hides CTCSS/DCS and the three side tones, 117 only the side tones, 118 none of
    // these four.
    if (v < CTCSS_DCS_FIRMWARE)
        HideCombo(C::WITH_CTCSS_DCS);
    HideCombo(C::UNMUTE_MUTE);
    if (v < SIDE_TONE_FIRMWARE) {
        for (int i = C::ANI_SIDE_TONE; i <= C::EMERGENCY_SIDE_TONE; ++i)
            HideCombo(i);
    }
    return TRUE;
}

void H5ToneCommon1Page::SetDataCombo()
{
    for (int i = 0; i < COMBO_COUNT; ++i)
        GetCombo(IDC_COMBO_FIRST + i)->SelectByData(m_data.GetData(i), 0);
}

void H5ToneCommon1Page::SetDataCheck()
{
    for (int i = 0; i < CHECK_COUNT; ++i)
        SetCheck(IDC_TAG_DISPLAY + i, m_data.GetData(C::TAG_DISPLAY + i) != 0 ? TRUE : FALSE);
    // An LED display shows neither tags nor digits; the boxes keep their states.
    if (m_hardware.GetData(HHardwareData::DISPLAY_MOBILE) == kLedDisplay) {
        // Checks 0-9 are disabled; the compare digits, checks 10-17, stay usable.
        for (int i = 0; i < kDisplayChecks; ++i)
            EnableControl(IDC_TAG_DISPLAY + i, FALSE);
    }
}

void H5ToneCommon1Page::SaveDataCombo()
{
    // Hidden combos are read back too, so SetDataCombo must have filled them first or their fields
    // would be overwritten.
    for (int i = 0; i < COMBO_COUNT; ++i)
        m_data.SetData(i, GetCombo(IDC_COMBO_FIRST + i)->GetStoredData());
}

void H5ToneCommon1Page::SaveDataCheck()
{
    for (int i = 0; i < CHECK_COUNT; ++i)
        m_data.SetData(C::TAG_DISPLAY + i, IsChecked(IDC_TAG_DISPLAY + i) ? 1 : 0);
}

void H5ToneCommon1Page::StoreData() { m_data.Save(GetMainMemory()); }

void H5ToneCommon1Page::OnSheetButtonFocus(UINT nId)
{
    // The page can be built without a sheet, so the pointer is tested. Focus on other sheet
    // buttons leaves the prompt as it is.
    if ((nId == IDOK || nId == IDCANCEL) && GetSheet())
        GetSheet()->SetMessageText(QStringLiteral(" "));
}

void H5ToneCommon1Page::WriteDefaultData() { m_data.Save(GetMainMemory()); }

BOOL H5ToneCommon1Page::IsReportItemHidden(int, int) { return FALSE; }

QString H5ToneCommon1Page::GetReportValueCombo(int k)
{
    // The empty text makes FormatReportLine drop the whole line, label included.
    if (k < 0 || k >= COMBO_COUNT || IsUnreportedCombo(k))
        return QString();
    return HPropertyPage::GetReportValueCombo(k);
}

QString H5ToneCommon1Page::GetReportLabelCheck(int k)
{
    const QString strCaption = HPropertyPage::GetReportLabelCheck(k);
    // The captions are bare digits that occur twice on the page, so the group name goes in front:
    // check 2 becomes "Display Digit 1", check 10 "Compare Digit 1". Checks 0 and 1 keep their own
    // captions.
    if (k >= kFirstCompareDigitCheck && k < CHECK_COUNT)
        return QStringLiteral("Compare Digit %1").arg(strCaption);
    if (k >= kFirstDisplayDigitCheck && k < kFirstCompareDigitCheck)
        return QStringLiteral("Display Digit %1").arg(strCaption);
    return strCaption;
}

QString H5ToneCommon1Page::FormatReportLine(int nKind, int k, const QString& strLabel, const QString& strValue)
{
    if (strValue.isEmpty())
        return QString();
    return HPropertyPage::FormatReportLine(nKind, k, strLabel, strValue);
}
