/*
 * Shows and stores the marketing values of the radio image, and rewrites a set of signalling bytes
 * when the customize code changes to or from 7 or 8. AcquireData loads the record and remembers
 * the code it came with; the edits are filled from the record and saved back to it, and StoreData
 * compares the two codes before it writes the image. The code is stored as code - 1 with 255 for
 * none, while the edit shows none as an empty field whose value is 0. Only hidden mode 1 lets the
 * code be edited, so in other modes no preset is written.
 */
#include "HMarketingDialog.h"

#include <QEvent>
#include <cstring>
#include <iterator>

#include "HFccNarrowData.h"
#include "HFormatEdit.h"
#include "HGlobals.h"

namespace {

using MKT = HMarketingData;

// The model prefix stands in front of the serial number on the same line.
const HControlDef kControls[] = {
    {2451, HCTL_STATIC, "&Market Application", 7, 9, 70, 8, 0},
    {2400, HCTL_FORMATEDIT, nullptr, 82, 7, 60, 12, 0},
    {2452, HCTL_STATIC, "Serial Number", 7, 25, 70, 8, 0},
    {2454, HCTL_STATIC, "Serial Number", 7, 25, 70, 8, HCS_HIDDEN},
    {2403, HCTL_FORMATEDIT, nullptr, 82, 23, 16, 12, 0},
    {2401, HCTL_FORMATEDIT, nullptr, 100, 23, 42, 12, 0},
    {2453, HCTL_STATIC, "Customize Code", 7, 41, 70, 8, 0},
    {2402, HCTL_FORMATEDIT, nullptr, 82, 39, 60, 12, 0},
    {2455, HCTL_STATIC, "&FCC Narrow", 7, 57, 70, 8, 0},
    {2404, HCTL_PLAINEDIT, nullptr, 82, 55, 60, 12, HCS_DISABLED | HCS_READONLY},
    {7809, HCTL_CHECK, "Serial &Write Check", 7, 73, 100, 10, 0},
    {IDOK, HCTL_BUTTON, "OK", 40, 90, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 96, 90, 50, 14, 0},
};
const HDialogTemplate kTemplate = {HMarketingDialog::IDD, "Marketing Parameters", 152, 112, kControls,
                                   static_cast<int>(std::size(kControls))};

// {kind, length, min, max, format, filter, factor, conversion, unit}
const HEditFormat kEditFormats[HMarketingDialog::EDIT_COUNT] = {
    {0, 4, 0.0, 9999.0, "%d", 1, 0, 0, ""},  // market application
    {2, 8, 0.0, 0.0, "%s", 0, 0, 0, ""},     // serial number
    {0, 3, 0.0, 255.0, "%d", 1, 0, 0, ""},   // customize code
    {2, 2, 0.0, 0.0, "%s", 0, 0, 0, ""},     // model prefix
};

constexpr int kNoCustomizeCode = 255;  // as stored (code - 1)

// Presets of the customize codes: tone table 11 (16 tone words, two parameters, 32 decode
// bounds), two signalling bytes and the vote menu. Words are written high byte first.
struct HPreset {
    // The array lengths set how many bytes WritePresets replaces: 16 words are 32 bytes and 32
    // words are 64 bytes.
    unsigned short aTones[16];
    BYTE nParam1;   // 9035
    BYTE nParam2;   // 9049
    unsigned short aBounds[32];
    BYTE n7312;
    BYTE n7309;
};
// Written when the code becomes 7 or 8; the two differ only in the vote menu bytes.
const HPreset kPresetA = {
    {0x2338, 0x13FB, 0x1548, 0x16AB, 0x1824, 0x19B5, 0x1B61, 0x1D28, 0x1F0F, 0x2111, 0x2AAB, 0x1089, 0x27F2, 0x119E,
     0x2583, 0x12C1},
    40, 12,
    {0x0716, 0x0773, 0x0C7E, 0x0D22, 0x0BBB, 0x0C55, 0x0B03, 0x0B94, 0x0A57, 0x0ADE, 0x09B6, 0x0A35, 0x091E, 0x0996,
     0x0890, 0x0900, 0x0809, 0x0873, 0x078C, 0x07EF, 0x05DA, 0x0626, 0x0F19, 0x0FDF, 0x0640, 0x0692, 0x0E2B, 0x0EE5,
     0x06A7, 0x06FF, 0x0D4F, 0x0DFE},
    8, 50,
};
// Written when the code leaves 7 or 8, in place of the values of kPresetA. What the image held
// before code 7 or 8 was set is not kept anywhere, so these fixed values take its place.
const HPreset kPresetB = {
    {0x1D08, 0x0B38, 0x0C64, 0x0DB0, 0x0F26, 0x10BB, 0x127D, 0x157E, 0x17C0, 0x1A42, 0x2377, 0x0A27, 0x2733, 0x2B53,
     0x2017, 0x2FE5},
    70, 21,
    {0x086C, 0x0937, 0x15CB, 0x17D9, 0x13BB, 0x1597, 0x11DC, 0x138B, 0x1024, 0x11A9, 0x0E9D, 0x0FFE, 0x0D39, 0x0E78,
     0x0B60, 0x0C72, 0x0A4B, 0x0B43, 0x0950, 0x0A30, 0x06E5, 0x078B, 0x1816, 0x1A5B, 0x063D, 0x06D3, 0x05A5, 0x062D,
     0x079E, 0x0856, 0x051B, 0x0596},
    255, 20,
};
// Used with code 8 only. Both vote arrays must stay the same length, as one sizeof serves the copy
// of either.
const BYTE kVoteMenu8[4] = {0xA4, 0x3C, 0x14, 0x08};
const BYTE kVoteMenuNone[4] = {0xFF, 0xFF, 0xFF, 0xFF};

constexpr int kToneTableOffset = 8928;
constexpr int kToneParam1Offset = 9035;
constexpr int kToneParam2Offset = 9049;
constexpr int kBoundsOffset = 9792;
constexpr int kByte7312 = 7312;
constexpr int kByte7309 = 7309;
constexpr int kVoteMenuOffset = 742;

constexpr int kPresetFirmware = 146;

// Splits each word by hand, so the result does not depend on the byte order of the computer. The
// first word of kPresetA, 0x2338, puts 0x23 at 8928 and 0x38 at 8929. The image must reach at
// least nOffset + 2 * nCount bytes.
void PutWords(BYTE* pImage, int nOffset, const unsigned short* pWords, int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        pImage[nOffset + 2 * i] = static_cast<BYTE>(pWords[i] >> 8);
        pImage[nOffset + 2 * i + 1] = static_cast<BYTE>(pWords[i] & 0xFF);
    }
}

// Edit k is paired with the k-th label of the run. The model prefix is edit 3, so the hidden
// second "Serial Number" label exists to give it one.
const HControlRun kEditRun = {HMarketingDialog::IDC_EDIT_FIRST, HMarketingDialog::IDC_EDIT_LABEL_FIRST,
                              HMarketingDialog::EDIT_COUNT};
const int kReportKinds[HMarketingDialog::EDIT_COUNT] = {HREPORT_EDIT, HREPORT_EDIT, HREPORT_EDIT, HREPORT_EDIT};
const int kReportIndices[HMarketingDialog::EDIT_COUNT] = {0, 1, 2, 3};

}  // namespace

HMarketingDialog::HMarketingDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
    SetReportRuns(&kEditRun, nullptr, nullptr);
    SetReportTable(kReportKinds, kReportIndices, EDIT_COUNT);
}

void HMarketingDialog::AcquireData()
{
    m_data.Load(GetMainMemory());
    // Stored 6 is code 7. An image without a code gives 255 + 1 = 256, which the edit cannot
    // produce, as it stops at 255, so "none" never equals a typed code.
    m_nLoadedCustomizeCode = m_data.GetData(MKT::CUSTOMIZE_CODE) + 1;
}

BOOL HMarketingDialog::InitEdit()
{
    // The formats have to be set before SetDataEdit fills the fields, and their order is that of
    // the edit ids.
    for (int k = 0; k < EDIT_COUNT; ++k)
        GetEdit(IDC_EDIT_FIRST + k)->SetFormat(kEditFormats[k]);
    // The customize code is changed only on the customising path.
    const BOOL bCustomize = g_nHiddenMode == 1 ? TRUE : FALSE;
    EnableControl(IDC_CUSTOMIZE_CODE, bCustomize);
    EnableControl(IDC_EDIT_LABEL_FIRST + 2, bCustomize);
    // Lets eventFilter see this field lose the focus.
    GetEdit(IDC_CUSTOMIZE_CODE)->installEventFilter(this);
    // The serial number is the factory's.
    SetCheck(IDC_SERIAL_WRITE_CHECK, FALSE);
    EnableControl(IDC_SERIAL_WRITE_CHECK, FALSE);
    ShowControl(IDC_SERIAL_WRITE_CHECK, FALSE);
    EnableControl(IDC_SERIAL_NUMBER, FALSE);
    EnableControl(IDC_EDIT_LABEL_FIRST + 1, FALSE);
    EnableControl(IDC_MODEL_PREFIX, FALSE);

    // Read from the same image for display only; the FCC Narrow field is never stored back.
    HFccNarrowData fcc;
    fcc.Load(GetMainMemory());
    const BOOL bNarrow = fcc.GetData(HFccNarrowData::NARROW_WORD) == HFccNarrowData::NARROW_MARK ? TRUE : FALSE;
    ShowControl(IDC_FCC_NARROW_LABEL, bNarrow);
    ShowControl(IDC_FCC_NARROW, bNarrow);
    if (bNarrow)
        SetControlText(IDC_FCC_NARROW, QStringLiteral("Correspond"));
    return TRUE;
}

void HMarketingDialog::SetDataEdit()
{
    GetEdit(IDC_MARKET_APPLICATION)->SetValue(m_data.GetData(MKT::MARKET_APPLICATION));
    GetEdit(IDC_SERIAL_NUMBER)->SetText(m_data.GetText(MKT::SERIAL_NUMBER));
    HFormatEdit* pCode = GetEdit(IDC_CUSTOMIZE_CODE);
    const int nStored = m_data.GetData(MKT::CUSTOMIZE_CODE);
    // The text is blanked after SetValue, so the field looks empty while 0 stands for "none".
    if (nStored == kNoCustomizeCode) {
        pCode->SetValue(0);
        pCode->setText(QString());
    } else {
        pCode->SetValue(nStored + 1);
    }
    GetEdit(IDC_MODEL_PREFIX)->SetText(m_data.GetText(MKT::MODEL_PREFIX));
}

// The model prefix is left out, so the record keeps the one it loaded.
void HMarketingDialog::SaveDataEdit()
{
    m_data.SetData(MKT::MARKET_APPLICATION, static_cast<int>(GetEdit(IDC_MARKET_APPLICATION)->GetValue()));
    m_data.SetText(MKT::SERIAL_NUMBER, GetEdit(IDC_SERIAL_NUMBER)->GetText());
    if (g_nHiddenMode == 1) {
        const int nCode = static_cast<int>(GetEdit(IDC_CUSTOMIZE_CODE)->GetValue());
        // Undoes the shift of SetDataEdit: 8 is stored as 7, 1 as 0, and an empty field as 255.
        m_data.SetData(MKT::CUSTOMIZE_CODE, nCode == 0 ? kNoCustomizeCode : nCode - 1);
    }
}

void HMarketingDialog::StoreData()
{
    // Works from the record, so SaveDataEdit must already have put the new code there.
    WritePresets();
    m_data.Save(GetMainMemory());
}

// Chooses by new code n, loaded code o and firmware v. From 3 to 7 writes kPresetA, from 7 to 3
// writes kPresetB, and from 3 to 5 writes nothing.
void HMarketingDialog::WritePresets()
{
    const int n = m_data.GetData(MKT::CUSTOMIZE_CODE) + 1;
    const int o = m_nLoadedCustomizeCode;
    const int v = g_nFirmwareVersion;
    // An unchanged code must not touch the image, or each OK would overwrite tone values that were
    // set some other way.
    if (n == o || v < kPresetFirmware)
        return;
    const HPreset* pPreset = nullptr;
    const BYTE* pVote = kVoteMenuNone;
    // Code 8 needs firmware 147 or later. On 146, a change from 7 to 8 falls through to the next
    // branch and writes kPresetB, and a change from 3 to 8 writes nothing.
    if ((n == 7 && v >= kPresetFirmware) || (n == 8 && v > kPresetFirmware)) {
        pPreset = &kPresetA;
        if (n == 8)
            pVote = kVoteMenu8;
    } else if (o == 7 || o == 8) {
        pPreset = &kPresetB;
    }
    if (!pPreset)
        return;
    BYTE* pImage = GetMainMemory();
    PutWords(pImage, kToneTableOffset, pPreset->aTones, static_cast<int>(std::size(pPreset->aTones)));
    pImage[kToneParam1Offset] = pPreset->nParam1;
    pImage[kToneParam2Offset] = pPreset->nParam2;
    PutWords(pImage, kBoundsOffset, pPreset->aBounds, static_cast<int>(std::size(pPreset->aBounds)));
    pImage[kByte7312] = pPreset->n7312;
    pImage[kByte7309] = pPreset->n7309;
    // Four bytes, 742-745, are written with either preset, so leaving code 8 also resets its vote
    // menu to 0xFF.
    std::memcpy(pImage + kVoteMenuOffset, pVote, sizeof(kVoteMenuNone));
}

void HMarketingDialog::OnEditCommit(int nId)
{
    if (nId == IDC_CUSTOMIZE_CODE)
        OnKillFocusCustomizeCode();
}

// Turns a typed 0 into an empty field. It can be reached through both OnEditCommit and
// eventFilter, and a second run changes nothing more.
void HMarketingDialog::OnKillFocusCustomizeCode()
{
    HFormatEdit* pCode = GetEdit(IDC_CUSTOMIZE_CODE);
    if (LeadingDecimal(pCode->text()) != 0.0)
        return;
    // Taken as 0 at once, so that OK stores "none" for the empty field.
    if (pCode->GetValue() != 0.0)
        pCode->SetValue(0);
    pCode->setText(QString());
}

void HMarketingDialog::OnCheckClicked(int nId)
{
    // Set at the click itself, whatever ends the dialog.
    if (nId == IDC_SERIAL_WRITE_CHECK)
        g_bSerialWrite = IsChecked(nId);
}

bool HMarketingDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FocusOut && pWatched == GetEdit(IDC_CUSTOMIZE_CODE))
        OnKillFocusCustomizeCode();
    // The event is passed on, not consumed: the edit still needs its own focus-out handling.
    return HDialog::eventFilter(pWatched, pEvent);
}

// Edit 1 is reported as prefix, space and serial number in one line, the way the window shows
// them; the other edits use the standard line.
QString HMarketingDialog::GetReportLineEdit(int k)
{
    if (k != 1)
        return HDialog::GetReportLineEdit(k);
    const QString strValue = GetControlText(IDC_MODEL_PREFIX) + QLatin1Char(' ') + GetControlText(IDC_SERIAL_NUMBER);
    return FormatPrintLine(GetReportLabelEdit(k), strValue);
}
