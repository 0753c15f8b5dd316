/*
 * Shows the radio's hardware record, lets the steps of the form carry it to the combos and edits
 * and back, and gives callers direct access to band, product type and display type without a
 * window. The central decision falls when the form is stored: if band, product type or a display
 * type differs from what was loaded, a new default image is requested instead of writing the old
 * record under a new model. If that request is declined, nothing is written and the form stays
 * open. The steps share one record, so their order matters.
 */
#include "HHardwareDialog.h"

#include <cstdint>
#include <iterator>

#include "HFormatEdit.h"
#include "HItemCombo.h"
#include "HLogPrint.h"
#include "HMainWindowLinks.h"

namespace {

using HW = HHardwareData;

// The ids are used by arithmetic, so their order is fixed. Combo k is 2010 + k and shows record
// value k, with its label 15 higher: the band is 2011 and its label 2026. Edit k is 2000 + k, with
// its label 40 higher. A new entry in the middle of a run would pair controls with the wrong
// values.
enum {
    IDC_REF_XTAL = 2000,
    IDC_FIRST_IF,
    IDC_SQ_RELEASE,
    IDC_ACONT_TIMING,
    IDC_RANGE_FROM,
    IDC_RANGE_TO,
    IDC_TX_POWER = 2010,
    IDC_BAND,
    IDC_PRODUCT_TYPE,
    IDC_DISPLAY_HANDHELD,
    IDC_DISPLAY_MOBILE,
    IDC_LOCAL_OFFSET,
    IDC_STEP_SET,
    IDC_SQ_DELAY,
    IDC_NSQ_ATTACK,
    IDC_NSQ_HYSTERESIS,
    IDC_DCS_RX,
    IDC_DCS_TX,
    IDC_KEY_PAD,
    IDC_TX_POWER_LABEL = 2025,
    IDC_BAND_LABEL,
    IDC_PRODUCT_TYPE_LABEL,
    IDC_DISPLAY_HANDHELD_LABEL,
    IDC_DISPLAY_MOBILE_LABEL,
    IDC_LOCAL_OFFSET_LABEL,
    IDC_STEP_SET_LABEL,
    IDC_SQ_DELAY_LABEL,
    IDC_NSQ_ATTACK_LABEL,
    IDC_NSQ_HYSTERESIS_LABEL,
    IDC_DCS_RX_LABEL,
    IDC_DCS_TX_LABEL,
    IDC_KEY_PAD_LABEL,
    IDC_REF_XTAL_LABEL = 2040,
    IDC_FIRST_IF_LABEL,
    IDC_SQ_RELEASE_LABEL,
    IDC_ACONT_TIMING_LABEL,
    IDC_RANGE_FROM_LABEL,
    IDC_RANGE_TO_LABEL,
};

// A hardware value changes only through an entry the user picked: a combo keeps a value its
// list cannot show.
constexpr UINT kKeep = HCS_KEEPUNLISTED;

// Two columns of rows 16 units apart. The TX power and the key pad share one place, and so
// do the two display types: the product type shows one of each pair.
const HControlDef kControls[] = {
    {IDC_TX_POWER_LABEL, HCTL_STATIC, "&Mobile TX Power", 7, 9, 78, 8, 0},
    {IDC_TX_POWER, HCTL_COMBO, nullptr, 88, 7, 72, 60, kKeep},
    {IDC_KEY_PAD_LABEL, HCTL_STATIC, "Handheld &key", 7, 9, 78, 8, 0},
    {IDC_KEY_PAD, HCTL_COMBO, nullptr, 88, 7, 72, 60, kKeep},
    {IDC_BAND_LABEL, HCTL_STATIC, "&Freq. Band", 7, 25, 78, 8, 0},
    {IDC_BAND, HCTL_COMBO, nullptr, 88, 23, 72, 80, kKeep},
    {IDC_PRODUCT_TYPE_LABEL, HCTL_STATIC, "&Product Type", 7, 41, 78, 8, 0},
    {IDC_PRODUCT_TYPE, HCTL_COMBO, nullptr, 88, 39, 72, 60, kKeep},
    {IDC_DISPLAY_HANDHELD_LABEL, HCTL_STATIC, "&Display Type", 7, 57, 78, 8, 0},
    {IDC_DISPLAY_HANDHELD, HCTL_COMBO, nullptr, 88, 55, 72, 60, kKeep},
    {IDC_DISPLAY_MOBILE_LABEL, HCTL_STATIC, "&Display Type", 7, 57, 78, 8, 0},
    {IDC_DISPLAY_MOBILE, HCTL_COMBO, nullptr, 88, 55, 72, 60, kKeep},
    {IDC_LOCAL_OFFSET_LABEL, HCTL_STATIC, "&Local Offset", 7, 73, 78, 8, 0},
    {IDC_LOCAL_OFFSET, HCTL_COMBO, nullptr, 88, 71, 72, 60, kKeep},
    {IDC_STEP_SET_LABEL, HCTL_STATIC, "Chan &Step", 7, 89, 78, 8, 0},
    {IDC_STEP_SET, HCTL_COMBO, nullptr, 88, 87, 72, 60, kKeep},
    {IDC_REF_XTAL_LABEL, HCTL_STATIC, "Ref &XTAL", 7, 105, 78, 8, 0},
    {IDC_REF_XTAL, HCTL_FORMATEDIT, nullptr, 88, 103, 72, 12, 0},
    {IDC_FIRST_IF_LABEL, HCTL_STATIC, "1st &IF", 7, 121, 78, 8, 0},
    {IDC_FIRST_IF, HCTL_FORMATEDIT, nullptr, 88, 119, 72, 12, 0},

    {IDC_SQ_DELAY_LABEL, HCTL_STATIC, "SQ &Delay", 170, 9, 78, 8, 0},
    {IDC_SQ_DELAY, HCTL_COMBO, nullptr, 250, 7, 72, 100, kKeep},
    {IDC_NSQ_ATTACK_LABEL, HCTL_STATIC, "&Noise SQ Attack Time", 170, 25, 78, 8, 0},
    {IDC_NSQ_ATTACK, HCTL_COMBO, nullptr, 250, 23, 72, 100, kKeep},
    {IDC_NSQ_HYSTERESIS_LABEL, HCTL_STATIC, "Noise SQ &Hysteresis", 170, 41, 78, 8, 0},
    {IDC_NSQ_HYSTERESIS, HCTL_COMBO, nullptr, 250, 39, 72, 100, kKeep},
    {IDC_DCS_RX_LABEL, HCTL_STATIC, "DCS &RX Data", 170, 57, 78, 8, 0},
    {IDC_DCS_RX, HCTL_COMBO, nullptr, 250, 55, 72, 60, kKeep},
    {IDC_DCS_TX_LABEL, HCTL_STATIC, "DCS &TX Data", 170, 73, 78, 8, 0},
    {IDC_DCS_TX, HCTL_COMBO, nullptr, 250, 71, 72, 60, kKeep},
    {IDC_SQ_RELEASE_LABEL, HCTL_STATIC, "S&Q Release Time", 170, 89, 78, 8, 0},
    {IDC_SQ_RELEASE, HCTL_FORMATEDIT, nullptr, 250, 87, 72, 12, 0},
    {IDC_ACONT_TIMING_LABEL, HCTL_STATIC, "&ACONT Timing", 170, 105, 78, 8, 0},
    {IDC_ACONT_TIMING, HCTL_FORMATEDIT, nullptr, 250, 103, 72, 12, 0},
    {IDC_STATIC, HCTL_GROUPBOX, "Frequency Range", 165, 120, 162, 46, 0},
    {IDC_RANGE_FROM_LABEL, HCTL_STATIC, "From(&1)", 172, 135, 70, 8, 0},
    {IDC_RANGE_FROM, HCTL_FORMATEDIT, nullptr, 250, 133, 72, 12, 0},
    {IDC_RANGE_TO_LABEL, HCTL_STATIC, "To(&2)", 172, 151, 70, 8, 0},
    {IDC_RANGE_TO, HCTL_FORMATEDIT, nullptr, 250, 149, 72, 12, 0},

    {IDOK, HCTL_BUTTON, "OK", 212, 174, 50, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 272, 174, 50, 14, 0},
};
const HDialogTemplate kTemplate = {HHardwareDialog::IDD, "Hardware", 334, 196, kControls,
                                   static_cast<int>(std::size(kControls))};

// Edit k shows the stored value in the unit the user reads: Hz as MHz, 5 ms steps as ms.
// {kind, length, min, max, format, filter, factor, conversion, unit}
const HEditFormat kEditFormats[HHardwareDialog::EDIT_COUNT] = {
    {1, 5, 0.0, 81910000.0, "%-5.2f", 1, 1000000, 4, " MHz"},      // Ref XTAL, Hz
    {1, 5, 0.0, 99990000.0, "%-5.2f", 1, 1000000, 4, " MHz"},      // 1st IF, Hz
    {0, 3, 1.0, 64.0, "%-4d", 1, 5, 3, "msec"},                    // SQ release, 5 ms units
    {0, 3, 0.0, 255.0, "%-4d", 1, 0, 0, "msec"},                   // ACONT timing, ms
    {1, 9, 0.0, 1000000000.0, "%-9.5f", 1, 1000000, 4, " MHz"},    // range from, Hz
    {1, 9, 0.0, 1000000000.0, "%-9.5f", 1, 1000000, 4, " MHz"},    // range to, Hz
};

// Hardware values of edits 0-3; the range edits are shown only.
const int kEditFields[4] = {HW::REF_OSC, HW::FIRST_IF, HW::SQ_RELEASE, HW::ACONT_TIMING};

// Combos in use: row 1 for a handheld (product type above 1), row 0 otherwise.
const BYTE kShowByType[2][HHardwareDialog::COMBO_COUNT] = {
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1},
};

// First control, first label and number of controls; the indices in the report table count from
// the start of these runs.
const HControlRun kEditRun = {IDC_REF_XTAL, IDC_REF_XTAL_LABEL, HHardwareDialog::EDIT_COUNT};
const HControlRun kComboRun = {IDC_TX_POWER, IDC_TX_POWER_LABEL, HHardwareDialog::COMBO_COUNT};

// Report order: (kind, index within the run of that kind).
const int kReportKinds[HHardwareDialog::REPORT_COUNT] = {
    HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
    HREPORT_EDIT, HREPORT_EDIT,
    HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
    HREPORT_EDIT,
    HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO, HREPORT_COMBO,
    HREPORT_EDIT,
    HREPORT_COMBO,
    HREPORT_EDIT, HREPORT_EDIT,
};
// Read together with the kinds above, position by position. Position 5 is an edit with index 0,
// the Ref XTAL; position 7 is a combo with index 5, the local offset. Both tables must keep the
// same length and order.
const int kReportIndices[HHardwareDialog::REPORT_COUNT] = {
    0, 1, 2, 3, 4,
    0, 1,
    5, 6, 7,
    2,
    8, 9, 10, 11,
    3,
    12,
    4, 5,
};

constexpr int kRangeFromEdit = 4;

// Entry and exit of a step in the log.
class HStepLog {
public:
    // Only the pointer is kept, so the step name must outlive the object; the callers pass string
    // literals.
    explicit HStepLog(const char* pszStep) : m_pszStep(pszStep) { HLOG(3, "[IN]HHardwareDialog::%s", m_pszStep); }
    // Being a destructor, it also logs the exit of a step that returns early, as StoreData does
    // when the image is kept.
    ~HStepLog() { HLOG(3, "[OUT]HHardwareDialog::%s", m_pszStep); }
    // A copy would log a second exit for one entry.
    HStepLog(const HStepLog&) = delete;
    HStepLog& operator=(const HStepLog&) = delete;

private:
    const char* m_pszStep;
};

}  // namespace

HHardwareDialog::HHardwareDialog(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent)
{
    HLOG(3, "HHardwareDialog\tm_pMainMemory = [%llX]",
         static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(pMainMemory)));
    SetReportRuns(&kEditRun, &kComboRun, nullptr);
    SetReportTable(kReportKinds, kReportIndices, REPORT_COUNT);
}

// ---------------------------------------------------------------------------------------
// Without a window

int HHardwareDialog::ReadBand()
{
    m_data.Load(GetMainMemory());
    return m_data.GetData(HW::BAND);
}

int HHardwareDialog::ReadProductType()
{
    m_data.Load(GetMainMemory());
    return m_data.GetData(HW::PRODUCT_TYPE);
}

int HHardwareDialog::ReadDisplayType()
{
    m_data.Load(GetMainMemory());
    return m_data.GetDisplayType();
}

// The product type in the image selects which of the two display fields is written, so the image
// must already have its final product type. The full record is loaded first so that the other
// values go back as they were read.
void HHardwareDialog::WriteDisplayType(int nType)
{
    m_data.Load(GetMainMemory());
    const bool bHandheld = m_data.GetData(HW::PRODUCT_TYPE) > HW::PRODUCT_MOBILE_DTMF;
    m_data.SetData(bHandheld ? HW::DISPLAY_HANDHELD : HW::DISPLAY_MOBILE, nType);
    m_data.Save(GetMainMemory());
}

// ---------------------------------------------------------------------------------------
// Steps

void HHardwareDialog::AcquireData()
{
    HStepLog log("AcquireData");
    m_data.Load(GetMainMemory());
    // These four values are the base for IsModelChanged. They have to be copied here, because
    // SaveDataCombo later overwrites the record with the user's choices.
    m_nLoadedBand = m_data.GetData(HW::BAND);
    m_nLoadedProductType = m_data.GetData(HW::PRODUCT_TYPE);
    m_nLoadedDisplayHandheld = m_data.GetData(HW::DISPLAY_HANDHELD);
    m_nLoadedDisplayMobile = m_data.GetData(HW::DISPLAY_MOBILE);
}

BOOL HHardwareDialog::InitCombo()
{
    HStepLog log("InitCombo");
    for (int k = 0; k < COMBO_COUNT; ++k) {
        GetCombo(IDC_COMBO_FIRST + k)->SetItemTable(m_data.GetItemTable(k), m_data.GetItemList(k));
        // Each combo starts disabled together with its label, whatever the product type; which
        // ones are visible is settled afterwards.
        EnableControl(IDC_COMBO_FIRST + k, FALSE);
        EnableControl(IDC_COMBO_LABEL_FIRST + k, FALSE);
    }
    ShowCombosByType();
    return TRUE;
}

// Needs a loaded record. Product type 0 or 1 takes row 0, which shows the TX power and the mobile
// display type; type 2 takes row 1, which shows the key pad and the handheld display type in the
// same two places. Labels follow their combos, since the pairs overlap on the form.
void HHardwareDialog::ShowCombosByType()
{
    const BYTE* pShow = kShowByType[m_data.GetData(HW::PRODUCT_TYPE) > HW::PRODUCT_MOBILE_DTMF ? 1 : 0];
    for (int k = 0; k < COMBO_COUNT; ++k) {
        ShowControl(IDC_COMBO_FIRST + k, pShow[k]);
        ShowControl(IDC_COMBO_LABEL_FIRST + k, pShow[k]);
    }
}

BOOL HHardwareDialog::InitEdit()
{
    HStepLog log("InitEdit");
    for (int k = 0; k < EDIT_COUNT; ++k) {
        // The format has to be in place before SetDataEdit, because it tells the edit how to turn
        // a stored number into the shown one.
        GetEdit(IDC_EDIT_FIRST + k)->SetFormat(kEditFormats[k]);
        EnableControl(IDC_EDIT_FIRST + k, FALSE);
        EnableControl(IDC_EDIT_LABEL_FIRST + k, FALSE);
    }
    // The ACONT timing is kept, never shown.
    ShowControl(IDC_ACONT_TIMING, FALSE);
    // Hiding affects the display only: SetDataEdit and SaveDataEdit still pass this value through
    // its edit.
    ShowControl(IDC_ACONT_TIMING_LABEL, FALSE);
    return TRUE;
}

void HHardwareDialog::SetDataCombo()
{
    HStepLog log("SetDataCombo");
    for (int k = 0; k < COMBO_COUNT; ++k)
        GetCombo(IDC_COMBO_FIRST + k)->SelectByData(m_data.GetData(k), 0);
}

// Passes stored units and leaves the conversion to the edit format: 21400000 Hz reads 21.40 MHz,
// and an SQ release of 10 reads 50 msec. The range limits come from their own getters, not from
// the field list.
void HHardwareDialog::SetDataEdit()
{
    HStepLog log("SetDataEdit");
    for (int k = 0; k < 4; ++k)
        GetEdit(IDC_EDIT_FIRST + k)->SetValue(m_data.GetData(kEditFields[k]));
    GetEdit(IDC_RANGE_FROM)->SetValue(m_data.GetRangeFrom());
    GetEdit(IDC_RANGE_TO)->SetValue(m_data.GetRangeTo());
}

// Hidden combos are read as well, so the TX power of a handheld and the key pad of a mobile pass
// through the form too.
void HHardwareDialog::SaveDataCombo()
{
    HStepLog log("SaveDataCombo");
    for (int k = 0; k < COMBO_COUNT; ++k)
        m_data.SetData(k, GetCombo(IDC_COMBO_FIRST + k)->GetStoredData());
}

void HHardwareDialog::SaveDataEdit()
{
    // Stops after the first four edits: the frequency range is display only and is not written
    // back to the record.
    HStepLog log("SaveDataEdit");
    for (int k = 0; k < 4; ++k)
        m_data.SetData(kEditFields[k], static_cast<int>(GetEdit(IDC_EDIT_FIRST + k)->GetValue()));
}

// Meaningful only after SaveDataCombo has put the choices in the record and before it is loaded
// again. Both display types are compared, though the form shows one at a time.
BOOL HHardwareDialog::IsModelChanged() const
{
    return (m_data.GetData(HW::BAND) != m_nLoadedBand || m_data.GetData(HW::PRODUCT_TYPE) != m_nLoadedProductType ||
            m_data.GetData(HW::DISPLAY_HANDHELD) != m_nLoadedDisplayHandheld ||
            m_data.GetData(HW::DISPLAY_MOBILE) != m_nLoadedDisplayMobile)
               ? TRUE
               : FALSE;
}

void HHardwareDialog::StoreData()
{
    HStepLog log("StoreData");
    // Both flags are cleared on each run, because the form may stay open after a declined image
    // and be stored again.
    m_bChanged = FALSE;
    m_bImageKept = FALSE;
    if (IsModelChanged()) {
        // Another model needs another image: the default one of the band and product type.
        const int nBand = m_data.GetData(HW::BAND);
        // The new model's values are copied to locals now, since WriteDisplayType will replace the
        // record they come from. Suppose only the band goes from 1 to 2: the image is requested
        // for band 2 with the old product type, and the display type is then written into it.
        // Other changes made on the form at the same time are dropped with the old record.
        const int nProductType = m_data.GetData(HW::PRODUCT_TYPE);
        const int nDisplayType = m_data.GetDisplayType();
        if (!HMainLinks::NewImage(nBand, nProductType)) {
            // The user kept the image at the save question: it must stay as it is.
            m_bImageKept = TRUE;
            // Returns before the save, so the user's choices stay in the record and do not reach
            // the image.
            return;
        }
        // This reloads the record from the new image, so the values of the old model are
        // not carried into it.
        WriteDisplayType(nDisplayType);
        HMainLinks::SetTagColumnRequest(1);
        m_bChanged = TRUE;
    }
    // Without a model change this writes the user's values. After a change the record already
    // matches the new image, so the same values go back.
    m_data.Save(GetMainMemory());
}

// Closes the form only if the store was not declined. The values loaded at the start are left
// alone in that case, so pressing OK again finds the same difference and requests the image once
// more.
void HHardwareDialog::OnOK()
{
    RunClosingSteps();
    if (m_bImageKept)
        return;
    done(IDOK);
}

// ---------------------------------------------------------------------------------------
// Report

QString HHardwareDialog::GetReportLabelEdit(int k)
{
    // Edits 4 and 5 are labelled only as the two ends of a range inside a group box. A report line
    // has no box around it, so the box title is put in front.
    const QString strLabel = HDialog::GetReportLabelEdit(k);
    if (k >= kRangeFromEdit && k < EDIT_COUNT)
        return QStringLiteral("Frequency Range %1").arg(strLabel);
    return strLabel;
}
