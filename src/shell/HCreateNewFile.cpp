/*
 * Lets the user choose a model, holding the choice in m_hardware until OK. AcquireData loads that
 * record from the image, InitCombo fills the combos from its tables, and SetDataCombo and
 * SaveDataCombo move values between record and combos. A changed band or product type enters the
 * record only after the user confirms it. OnOK then requests the new image and writes the display
 * type into it; the record itself is not stored back, as StoreData does nothing.
 */
#include "HCreateNewFile.h"

#include <iterator>

#include "CQD71Doc.h"
#include "HCommonFunc.h"
#include "HItemCombo.h"
#include "HMainWindowLinks.h"

namespace {

// The combos hold the model of the image the new one is made for: a value their lists lack
// (a handheld's product type, a band not offered) stays unless the user picks an entry.
constexpr UINT kModel = HCS_KEEPUNLISTED;

// The handheld and mobile display combos occupy the same place, as do their labels, so ShowRows
// must leave just one of each pair visible.
const HControlDef kControls[] = {
    {HCreateNewFile::IDC_BAND_LABEL, HCTL_STATIC, "&Freq. Band", 11, 10, 80, 10, 0},
    {HCreateNewFile::IDC_BAND, HCTL_COMBO, nullptr, 97, 9, 85, 65, kModel},
    {HCreateNewFile::IDC_PRODUCT_TYPE_LABEL, HCTL_STATIC, "&Product Type", 11, 28, 80, 10, 0},
    {HCreateNewFile::IDC_PRODUCT_TYPE, HCTL_COMBO, nullptr, 97, 27, 85, 65, kModel},
    {HCreateNewFile::IDC_LCD_HANDHELD_LABEL, HCTL_STATIC, "&LCD Type", 11, 46, 80, 10, 0},
    {HCreateNewFile::IDC_LCD_HANDHELD, HCTL_COMBO, nullptr, 97, 44, 85, 65, kModel},
    {HCreateNewFile::IDC_LCD_MOBILE, HCTL_COMBO, nullptr, 97, 44, 85, 65, kModel},
    {HCreateNewFile::IDC_LCD_MOBILE_LABEL, HCTL_STATIC, "&LCD Type", 11, 46, 80, 10, 0},
    {IDOK, HCTL_BUTTON, "OK", 69, 64, 51, 14, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 127, 64, 51, 14, 0},
};
const HDialogTemplate kTemplate = {HCreateNewFile::IDD, "Model", 192, 86, kControls,
                                   static_cast<int>(std::size(kControls))};

// One row per combo: its label, the hardware value it shows, and whether it is shown for a
// mobile (product types 0 and 1) and for a handheld (above 1).
struct HModelRow {
    int nCombo;
    int nLabel;
    int nField;
    bool bMobile;
    bool bHandheld;
};
const HModelRow kRows[] = {
    {HCreateNewFile::IDC_BAND, HCreateNewFile::IDC_BAND_LABEL, HHardwareData::BAND, true, true},
    {HCreateNewFile::IDC_PRODUCT_TYPE, HCreateNewFile::IDC_PRODUCT_TYPE_LABEL, HHardwareData::PRODUCT_TYPE, true, true},
    {HCreateNewFile::IDC_LCD_HANDHELD, HCreateNewFile::IDC_LCD_HANDHELD_LABEL, HHardwareData::DISPLAY_HANDHELD, false, true},
    {HCreateNewFile::IDC_LCD_MOBILE, HCreateNewFile::IDC_LCD_MOBILE_LABEL, HHardwareData::DISPLAY_MOBILE, true, false},
};

bool IsHandheld(int nProductType) { return nProductType > HHardwareData::PRODUCT_MOBILE_DTMF; }

}  // namespace

HCreateNewFile::HCreateNewFile(BYTE* pMainMemory, QWidget* pParent) : HDialog(kTemplate, pMainMemory, pParent) {}

HCreateNewFile::~HCreateNewFile() = default;

int HCreateNewFile::GetBand() const { return m_hardware.GetData(HHardwareData::BAND); }
int HCreateNewFile::GetProductType() const { return m_hardware.GetData(HHardwareData::PRODUCT_TYPE); }

// Reads the combo rather than the record, so a display type picked after the last SaveDataCombo
// still counts. The product type does come from the record, and 0 is returned when the combo is
// missing.
int HCreateNewFile::GetLcdType() const
{
    const int nId = IsHandheld(GetProductType()) ? IDC_LCD_HANDHELD : IDC_LCD_MOBILE;
    const HItemCombo* pCombo = GetCombo(nId);
    return pCombo ? pCombo->GetStoredData() : 0;
}

void HCreateNewFile::SetLcdType(int nDisplayType) { CQD71Doc::WriteDisplayType(GetMainMemory(), nDisplayType); }

void HCreateNewFile::AcquireData() { m_hardware.Load(GetMainMemory()); }

BOOL HCreateNewFile::InitCombo()
{
    // The result of GetCombo is used unchecked, so each combo named in kRows must also have an
    // entry in kControls.
    for (const HModelRow& row : kRows)
        GetCombo(row.nCombo)->SetItemTable(m_hardware.GetItemTable(row.nField), m_hardware.GetItemList(row.nField));
    ShowRows(false);
    return TRUE;
}

BOOL HCreateNewFile::InitStatic()
{
    ShowRows(true);
    return TRUE;
}

void HCreateNewFile::ShowRows(bool bLabels)
{
    // Visibility follows the product type in the record, not the one selected in the combo. Type 0
    // shows the band, product and mobile display rows; type 2 swaps the last for the handheld row.
    const bool bHandheld = IsHandheld(GetProductType());
    for (const HModelRow& row : kRows)
        ShowControl(bLabels ? row.nLabel : row.nCombo, (bHandheld ? row.bHandheld : row.bMobile) ? TRUE : FALSE);
}

void HCreateNewFile::SetDataCombo()
{
    for (const HModelRow& row : kRows)
        GetCombo(row.nCombo)->SelectByData(m_hardware.GetData(row.nField), 0);
}

// The hidden display combo is saved too, so the record holds a value for both display fields.
void HCreateNewFile::SaveDataCombo()
{
    for (const HModelRow& row : kRows)
        m_hardware.SetData(row.nField, GetCombo(row.nCombo)->GetStoredData());
}

void HCreateNewFile::OnComboSelChange(int nId)
{
    if (nId == IDC_BAND)
        OnSelChangeBand();
    else if (nId == IDC_PRODUCT_TYPE)
        OnSelChangeProductType();
}

void HCreateNewFile::OnSelChangeBand()
{
    HItemCombo* pCombo = GetCombo(IDC_BAND);
    // Picking the current band again asks nothing, because the record still holds the old value
    // until the user agrees.
    if (pCombo->GetSelectedData() == GetBand())
        return;
    if (MessageBoxById(IDS_CHANGE_BAND, MB_YESNO, MB_ICONEXCLAMATION) != IDYES) {
        // After a refusal the combo has already moved, so it is set back to the band in the
        // record.
        pCombo->SelectByData(GetBand(), 0);
        return;
    }
    // Saves all four combos, not only the band, so that filling them again from the record keeps
    // the other selections.
    SaveDataCombo();
    SetDataCombo();
}

void HCreateNewFile::OnSelChangeProductType()
{
    HItemCombo* pCombo = GetCombo(IDC_PRODUCT_TYPE);
    const int nProductType = pCombo->GetSelectedData();
    if (nProductType == GetProductType())
        return;
    if (MessageBoxById(IDS_CHANGE_PRODUCT_TYPE, MB_YESNO, MB_ICONEXCLAMATION) != IDYES) {
        pCombo->SelectByData(GetProductType(), 0);
        return;
    }
    // The record must change before the ShowRows calls, which read the product type from it. The
    // first call switches the combos and the second their labels.
    m_hardware.SetData(HHardwareData::PRODUCT_TYPE, nProductType);
    ShowRows(false);
    ShowRows(true);
}

void HCreateNewFile::OnOK()
{
    // The display type is read before the new image is made and written afterwards, because a
    // value written earlier would go into the image being replaced. If NewImage returns false, the
    // dialog cancels and nothing is written.
    const int nDisplayType = GetLcdType();
    if (!HMainLinks::NewImage(GetBand(), GetProductType())) {
        OnCancel();
        return;
    }
    SetLcdType(nDisplayType);
    HMainLinks::SetTagColumnRequest(TRUE);
    HDialog::OnOK();
}
