/*
 * Fills three pick lists: the tone tables, the encode entries in use, and the answers a decode
 * entry can give. Each InitOther sets the caption and then adds rows, each pairing a visible text
 * with the value it stands for. Those values are independent of the row position, because unused
 * encode entries are skipped. The last two lists read their entries through m_pSource, which has
 * to be set before InitOther runs; without it they show no encode entries.
 */
#include "H5ToneListDialogs.h"

#include <iterator>

#include "H5ToneEncodeData.h"
#include "HGlobalFunc.h"
#include "HGlobals.h"
#include "HWindowServices.h"

namespace {

const HControlDef kToneNoControls[] = {
    {HToneNoListDialog::IDC_LIST, HCTL_LIST, nullptr, 7, 7, 175, 163, 0},
    {IDOK, HCTL_BUTTON, "OK", 72, 177, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 130, 177, 50, 14, 0},
};
// The template carries no caption; InitOther sets it from GetTitle, as in the other two lists.
const HDialogTemplate kToneNoTemplate = {HToneNoListDialog::IDD, nullptr, 187, 198, kToneNoControls,
                                         static_cast<int>(std::size(kToneNoControls))};

const HControlDef kEncodeControls[] = {
    {H5ToneEncodeListDialog::IDC_LIST, HCTL_LIST, nullptr, 7, 7, 175, 163, 0},
    {IDOK, HCTL_BUTTON, "OK", 74, 177, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 134, 177, 50, 14, 0},
};
const HDialogTemplate kEncodeTemplate = {H5ToneEncodeListDialog::IDD, nullptr, 191, 198, kEncodeControls,
                                         static_cast<int>(std::size(kEncodeControls))};

const HControlDef kDecodeControls[] = {
    {HDecodeListDialog::IDC_LIST, HCTL_LIST, nullptr, 7, 7, 166, 196, 0},
    {IDOK, HCTL_BUTTON, "OK", 61, 209, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 122, 209, 50, 14, 0},
};
const HDialogTemplate kDecodeTemplate = {HDecodeListDialog::IDD, nullptr, 179, 229, kDecodeControls,
                                         static_cast<int>(std::size(kDecodeControls))};

// The position in this array is the table number that TableName takes and the list stores with
// each row. The user table must stay last, since kUserTable is derived from the count.
const char* const kTableNames[] = {"ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI",
                                   "CCIR1", "CCIR2", "PCCIR", "EEA",   "EIA",   "User"};
constexpr int kTableCount = static_cast<int>(std::size(kTableNames));
constexpr int kUserTable = kTableCount - 1;

const char kAlertTones[] = {'A', 'B', 'C'};
const int kAlertRepeats[] = {1, 2, 3, 5};
constexpr int kDecodeColumnWidth = 130;

}  // namespace

// ---------------------------------------------------------------------------------------

HToneNoListDialog::HToneNoListDialog(QWidget* pParent) : HPickerDialog(kToneNoTemplate, IDC_LIST, pParent) {}

QString HToneNoListDialog::TableName(int nTable)
{
    // Only the name of the last table, number 11, depends on the firmware; its number stays the
    // same. A number outside the array gives an empty text.
    if (nTable == kUserTable && IsExtendedFirmware())
        return QStringLiteral("TP40");
    return (nTable >= 0 && nTable < kTableCount) ? QString::fromLatin1(kTableNames[nTable]) : QString();
}

BOOL HToneNoListDialog::InitOther()
{
    HPlatform::SetWindowCaption(this, GetTitle());
    for (int t = 0; t < kTableCount; ++t)
        AddEntry(TableName(t), t);
    return TRUE;
}

// ---------------------------------------------------------------------------------------

H5ToneEncodeListDialog::H5ToneEncodeListDialog(QWidget* pParent) : HPickerDialog(kEncodeTemplate, IDC_LIST, pParent)
{
}

BOOL H5ToneEncodeListDialog::InitOther()
{
    HPlatform::SetWindowCaption(this, GetTitle());
    // The row shows the number counted from 1 but carries the index from 0: with entries 0 and 2
    // in use, the list reads 1 and 3 and holds 0 and 2.
    for (int n = 0; m_pSource && n < m_pSource->GetEntryCount(); ++n)
        if (m_pSource->IsEntryUsed(n))
            AddEntry(QString::number(n + 1), n);
    return TRUE;
}

// ---------------------------------------------------------------------------------------

HDecodeListDialog::HDecodeListDialog(QWidget* pParent) : HPickerDialog(kDecodeTemplate, IDC_LIST, pParent) {}

BOOL HDecodeListDialog::InitOther()
{
    HPlatform::SetWindowCaption(this, GetTitle());
    SetColumnWidth(kDecodeColumnWidth);
    // The fixed answers carry the values 0, 1 and 3; no row is added for 2.
    AddEntry(QStringLiteral("Disable"), 0);
    AddEntry(QStringLiteral("System ID Code"), 1);
    AddEntry(QStringLiteral("Caller ID"), 3);
    const int nCount = m_pSource ? m_pSource->GetEntryCount() : 0;
    for (int n = 0; n < nCount; ++n)
        if (m_pSource->IsEntryUsed(n))
            AddEntry(QStringLiteral("Enc-%1").arg(n + 1), FIRST_ENCODE_VALUE + n);
    if (g_nFirmwareVersion >= ALERT_FIRMWARE) {
        // Alert values start behind the whole entry set, used or not, so clearing a code does not
        // shift them. They do depend on the entry count: with 32 entries the first is
        // FIRST_ENCODE_VALUE + 32, with 30 it is FIRST_ENCODE_VALUE + 30.
        int nValue = FIRST_ENCODE_VALUE + nCount;
        // The repeats run fastest, so a value is the start plus four per tone plus the repeat's
        // position: "Alert Tone B-2time" is the start + 4 + 1. Reordering either array would
        // change what a value means.
        for (const char cTone : kAlertTones)
            for (const int nRepeat : kAlertRepeats)
                AddEntry(QStringLiteral("Alert Tone %1-%2time").arg(QLatin1Char(cTone)).arg(nRepeat), nValue++);
    }
    return TRUE;
}
