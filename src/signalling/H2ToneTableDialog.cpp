/*
 * Lays out the tone table dialog and carries values between its controls and m_data. Choosing a
 * group fills the preview column, and Copy puts those presets into the edits; m_data sees neither
 * until the save methods read the controls. StoreData writes only what m_data holds, so those
 * methods have to run before it. On OK the typed values are committed and checked for overlapping
 * windows before the base class may go on. The text colour of the edits carries the result of that
 * check.
 */
#include "H2ToneTableDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <iterator>

#include "HCommonFunc.h"
#include "HFormatEdit.h"
#include "HItemCombo.h"

namespace {

using D = H2ToneTableDialog;

// Tones down the left in their group box with the presets beside them; the group, the band
// width and Copy on the right.
#define TONE_ROW(n, label)                                                                       \
    {D::IDC_TONE_LABEL_FIRST + (n), HCTL_STATIC, label, 14, 31 + 13 * (n), 14, 8, 0},            \
    {D::IDC_TONE_FIRST + (n), HCTL_RANGEZEROEDIT, nullptr, 30, 29 + 13 * (n), 40, 12, HCS_RIGHT}
// Uses the same height as the tone label of row n, so each preset stands beside the tone that Copy
// would fill. There are 11 previews, one for each preset tone, against 15 edits.
#define PREVIEW(n) {D::IDC_PREVIEW_FIRST + (n), HCTL_STATIC, "", 76, 31 + 13 * (n), 34, 8, HCS_RIGHT}

// Rows are 13 units apart: the edit of tone E starts at 29 + 13 * 14 = 211 and ends at 223, inside
// the group box that ends at 233. Another row or a wider spacing needs a taller box.
const HControlDef kControls[] = {
    {IDC_STATIC, HCTL_GROUPBOX, "2-Tone Table", 7, 5, 112, 228, 0},
    {IDC_STATIC, HCTL_STATIC, "Frequency", 30, 18, 40, 8, HCS_CENTER},
    TONE_ROW(0, "&0"), TONE_ROW(1, "&1"), TONE_ROW(2, "&2"), TONE_ROW(3, "&3"), TONE_ROW(4, "&4"),
    TONE_ROW(5, "&5"), TONE_ROW(6, "&6"), TONE_ROW(7, "&7"), TONE_ROW(8, "&8"), TONE_ROW(9, "&9"),
    TONE_ROW(10, "&A"), TONE_ROW(11, "&B"), TONE_ROW(12, "&C"), TONE_ROW(13, "&D"), TONE_ROW(14, "&E"),
    PREVIEW(0), PREVIEW(1), PREVIEW(2), PREVIEW(3), PREVIEW(4), PREVIEW(5),
    PREVIEW(6), PREVIEW(7), PREVIEW(8), PREVIEW(9), PREVIEW(10),
    {D::IDC_GROUP_LABEL, HCTL_STATIC, "&Tone Group", 128, 12, 90, 8, 0},
    {D::IDC_TONE_GROUP, HCTL_COMBO, nullptr, 128, 22, 90, 120, 0},
    {D::IDC_COPY_ICON, HCTL_STATIC, "", 128, 42, 16, 16, HCS_HIDDEN},
    {D::IDC_COPY, HCTL_BUTTON, "&Copy", 128, 40, 50, 14, HCS_DISABLED},
    {D::IDC_BAND_WIDTH_LABEL, HCTL_STATIC, "Decode Band &Width", 128, 66, 90, 8, 0},
    {D::IDC_BAND_WIDTH, HCTL_COMBO, nullptr, 128, 76, 90, 120, 0},
    {IDOK, HCTL_BUTTON, "OK", 128, 200, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 128, 219, 50, 14, 0},
};
#undef TONE_ROW
#undef PREVIEW
const HDialogTemplate kTemplate = {D::IDD, "2Tone Table", 226, 240, kControls,
                                   static_cast<int>(std::size(kControls))};

// A run names its first control, its first label and a count, so the ids of the edits and of their
// labels must stay consecutive and in the same order.
const HControlRun kEditRun = {D::IDC_TONE_FIRST, D::IDC_TONE_LABEL_FIRST, D::TONE_COUNT};
// Covers 3516 and 3517 with the labels 6419 and 6420; the tone group and the band width must
// therefore keep neighbouring ids.
const HControlRun kComboRun = {D::IDC_TONE_GROUP, D::IDC_GROUP_LABEL, 2};

// {kind, max length, min, max, format, filter, factor, conversion, unit}
const HEditFormat kFrequencyFormat = {1, 6, H2ToneTableData::MIN_HZ, H2ToneTableData::MAX_HZ, "%6.1f", 1, 0, 0, ""};

const QColor kClash(255, 0, 0);

}  // namespace

H2ToneTableDialog::H2ToneTableDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
    SetReportRuns(&kEditRun, &kComboRun, nullptr);
}

void H2ToneTableDialog::AcquireData() { m_data.Load(GetMainMemory()); }

BOOL H2ToneTableDialog::InitCombo()
{
    GetCombo(IDC_TONE_GROUP)->SetItemTable(m_data.GetItemTable(H2ToneTableData::LIST_TONE_GROUP),
                                           m_data.GetItemList(H2ToneTableData::LIST_TONE_GROUP));
    GetCombo(IDC_BAND_WIDTH)->SetItemTable(m_data.GetItemTable(H2ToneTableData::LIST_BAND_WIDTH),
                                           m_data.GetItemList(H2ToneTableData::LIST_BAND_WIDTH));
    return TRUE;
}

BOOL H2ToneTableDialog::InitEdit()
{
    for (int t = 0; t < TONE_COUNT; ++t) {
        HFormatEdit* pEdit = GetEdit(IDC_TONE_FIRST + t);
        pEdit->SetFormat(kFrequencyFormat);
        // textChanged also fires when the program sets a new text, so a tone changed by Copy loses
        // its clash colour just like a typed one. The index is captured by value because t is gone
        // when the signal arrives.
        QObject::connect(pEdit, &QLineEdit::textChanged, this, [this, t] { OnChangeTone(t); });
    }
    return TRUE;
}

BOOL H2ToneTableDialog::InitOther()
{
    if (auto* pCopy = qobject_cast<QPushButton*>(GetButton(IDC_COPY)))
        pCopy->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    EnableControl(IDC_COPY, FALSE);
    return TRUE;
}

// The tolerance is turned into a list position by taking off the base: 12 becomes position 7,
// shown as 1.2 %. The tone group comes from the dialog's own member, not from the image.
void H2ToneTableDialog::SetDataCombo()
{
    GetCombo(IDC_TONE_GROUP)->SelectByData(m_nToneGroup, 0);
    GetCombo(IDC_BAND_WIDTH)->SelectByData(m_data.GetData(HToneTableRecord::COMMON_TOLERANCE) -
                                               H2ToneTableData::BAND_WIDTH_BASE,
                                           0);
}

void H2ToneTableDialog::SetDataEdit()
{
    for (int t = 0; t < TONE_COUNT; ++t)
        GetEdit(IDC_TONE_FIRST + t)->SetValue(m_data.GetFrequency(H2ToneTableData::RECORD_FREQUENCIES, t));
}

// Adds the base back, so position 7 is stored as 12. The tone group is left out because it serves
// only to choose presets.
void H2ToneTableDialog::SaveDataCombo()
{
    m_data.SetData(HToneTableRecord::COMMON_TOLERANCE,
                   GetCombo(IDC_BAND_WIDTH)->GetStoredData() + H2ToneTableData::BAND_WIDTH_BASE);
}

// Ends at tone E, so the frequency of tone F stays as loaded. The tone words are not touched here;
// Save derives them later.
void H2ToneTableDialog::SaveDataEdit()
{
    for (int t = 0; t < TONE_COUNT; ++t)
        m_data.SetFrequency(H2ToneTableData::RECORD_FREQUENCIES, t, GetEdit(IDC_TONE_FIRST + t)->GetValue());
}

void H2ToneTableDialog::StoreData() { m_data.Save(GetMainMemory()); }

void H2ToneTableDialog::OnComboSelChange(int nId)
{
    if (nId == IDC_TONE_GROUP)
        OnSelchangeGroup();
}

void H2ToneTableDialog::OnButtonClicked(int nId)
{
    if (nId == IDC_COPY)
        OnCopyGroup();
}

// Remembers the group for OnCopyGroup, so what is copied is what the previews show. A preset of 0
// is shown as blanks, which also clears the value left by the group before.
void H2ToneTableDialog::OnSelchangeGroup()
{
    m_nToneGroup = GetCombo(IDC_TONE_GROUP)->GetSelectedData();
    for (int i = 0; i < H2ToneTableData::PRESET_COUNT; ++i) {
        const double dHz = H2ToneTableData::GetPreset(m_nToneGroup, i);
        SetControlText(IDC_PREVIEW_FIRST + i, dHz == 0.0 ? QStringLiteral("  ") : QString::asprintf("%6.1f", dHz));
    }
    // Once a group was shown, Copy stays available.
    if (m_nToneGroup != 0)
        EnableControl(IDC_COPY, TRUE);
}

// Presets of 0 are skipped, so an edit without a preset keeps its entry: a REACH group leaves tone
// A alone, and "None" changes nothing. Tones B to E have no presets and are never written.
void H2ToneTableDialog::OnCopyGroup()
{
    for (int i = 0; i < H2ToneTableData::PRESET_COUNT; ++i) {
        const double dHz = H2ToneTableData::GetPreset(m_nToneGroup, i);
        if (dHz != 0.0)
            GetEdit(IDC_TONE_FIRST + i)->SetValue(dHz);
    }
}

void H2ToneTableDialog::OnChangeTone(int nTone)
{
    HFormatEdit* pEdit = GetEdit(IDC_TONE_FIRST + nTone);
    // Takes the normal colour from the application's palette and not from the edit's own, which
    // may still carry the clash colour.
    pEdit->SetTextColor(QApplication::palette(pEdit).color(QPalette::Text));
}

// Each window reaches the same share below and above its tone. At 3.0 % 330.5 Hz ends at 340.4 and
// 349.0 Hz begins at 338.5, so they clash; at 2.5 % the limits are 338.8 and 340.3, and both fit.
BOOL H2ToneTableDialog::CheckToneOverlap()
{
    // The windows of the band width that OK stores.
    const double t = (GetCombo(IDC_BAND_WIDTH)->GetStoredData() + H2ToneTableData::BAND_WIDTH_BASE) * 0.001;
    double aLow[TONE_COUNT];
    double aHigh[TONE_COUNT];
    for (int i = 0; i < TONE_COUNT; ++i) {
        const double f = GetEdit(IDC_TONE_FIRST + i)->GetValue();
        aLow[i] = f - f * t;
        aHigh[i] = f + f * t;
    }
    BOOL bClear = TRUE;
    for (int i = 0; i < TONE_COUNT; ++i) {
        // Unused tones must be left out: the window of 0 runs from 0 to 0, so any two of them
        // would count as a clash.
        if (GetEdit(IDC_TONE_FIRST + i)->GetValue() == 0.0)
            continue;
        for (int j = i + 1; j < TONE_COUNT; ++j) {
            if (GetEdit(IDC_TONE_FIRST + j)->GetValue() == 0.0)
                continue;
            // Looking for an end of window j inside window i is enough. Both limits grow with the
            // frequency, so neither window can lie strictly inside the other. Limits that just
            // touch count as a clash.
            const bool bLow = aLow[j] >= aLow[i] && aLow[j] <= aHigh[i];
            const bool bHigh = aHigh[j] >= aLow[i] && aHigh[j] <= aHigh[i];
            if (bLow || bHigh) {
                GetEdit(IDC_TONE_FIRST + i)->SetTextColor(kClash);
                GetEdit(IDC_TONE_FIRST + j)->SetTextColor(kClash);
                // The loops go on after a clash, so that one press of OK marks every tone
                // involved.
                bClear = FALSE;
            }
        }
    }
    return bClear;
}

void H2ToneTableDialog::OnOK()
{
    // The windows are those of the entries as typed, confirmed or not.
    CommitEdits();
    // Returning here skips the base class's OK handling, so the user can correct the marked tones
    // first.
    if (!CheckToneOverlap()) {
        MessageBoxById(61461, MB_OK, MB_ICONEXCLAMATION);
        return;
    }
    HDialog::OnOK();
}

QString H2ToneTableDialog::GetReportLabelEdit(int k)
{
    return QStringLiteral("Tone ") + HDialog::GetReportLabelEdit(k) + QStringLiteral(" Frequency");
}
