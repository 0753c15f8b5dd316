/*
 * Edits the programming password and its enable switch. The password lives in m_data, and what is
 * typed gets there only when it is complete and the switch is on. The page also holds the
 * miscellaneous record, because switching the protection on turns radio-to-radio cloning off. To
 * notice that change it compares the switch in m_data with m_nLoadedEnable, the state found at
 * loading, so SaveDataCombo must run before StoreData.
 */
#include "HPassProgrammingPage.h"

#include <iterator>

#include "HCommonFunc.h"
#include "HFormatEdit.h"
#include "HItemCombo.h"
#include "HTypeCapitals.h"

namespace {

using PP = HProgPasswordData;

const HControlDef kControls[] = {
    {HPassProgrammingPage::IDC_ENABLE_LABEL, HCTL_STATIC, "&Programming", 0, 0, 0, 0, 0},
    {HPassProgrammingPage::IDC_ENABLE, HCTL_COMBO, nullptr, 0, 0, 0, 0, 0},
    {HPassProgrammingPage::IDC_PASSWORD_LABEL, HCTL_STATIC, "Programming Pass&word", 0, 0, 0, 0, 0},
    {HPassProgrammingPage::IDC_PASSWORD, HCTL_DTMFEDIT, nullptr, 0, 0, 0, 0, 0},
};
const HDialogTemplate kTemplate = {HPassProgrammingPage::IDD, "Programming Password", 0, 0, kControls,
                                   static_cast<int>(std::size(kControls))};

// {kind, length, min, max, format, filter, factor, conversion, unit}
const HEditFormat kPasswordFormat = {2, PP::PASSWORD_LENGTH, 0.0, 0.0, "%s", 10, 0, 0, ""};

const HControlRun kComboRun = {HPassProgrammingPage::IDC_ENABLE, HPassProgrammingPage::IDC_ENABLE_LABEL, 1};
const HControlRun kEditRun = {HPassProgrammingPage::IDC_PASSWORD, HPassProgrammingPage::IDC_PASSWORD_LABEL, 1};

constexpr int kEnabled = 1;

// Six characters the radio can store: 0-9, A-D, "*" and "#".
bool IsCompletePassword(const QString& strText)
{
    // The exact length rules out an empty entry. "12AB*#" passes and "12ABE#" fails at the E;
    // lower-case letters fail too, so the caller converts to capitals first.
    if (strText.size() != PP::PASSWORD_LENGTH)
        return false;
    for (QChar ch : strText) {
        const ushort u = ch.unicode();
        const bool bOk = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'D') || u == '*' || u == '#';
        if (!bOk)
            return false;
    }
    return true;
}

}  // namespace

HPassProgrammingPage::HPassProgrammingPage(BYTE* pMainMemory, HPropertySheet* pSheet)
    : HPropertyPage(kTemplate, pMainMemory, pSheet)
{
    SetReportRuns(&kEditRun, &kComboRun, nullptr);
}

// True only for a change from off to on. A password already enabled at loading gives FALSE, and
// the clone setting is then left as it was.
BOOL HPassProgrammingPage::IsNewlyEnabled() const
{
    return (m_data.GetData(PP::ENABLED) == kEnabled && m_nLoadedEnable == 0) ? TRUE : FALSE;
}

BOOL HPassProgrammingPage::OnInitDialog()
{
    HPropertyPage::OnInitDialog();
    EnablePassword(GetCombo(IDC_ENABLE)->GetSelectedData() != 0 ? TRUE : FALSE);
    return TRUE;
}

void HPassProgrammingPage::AcquireData()
{
    m_data.Load(GetMainMemory());
    // An enabled protection always has a password.
    if (m_data.GetData(PP::ENABLED) == kEnabled && m_data.GetText(0).isEmpty())
        m_data.SetText(0, PP::GetDefaultPassword());
    m_misc.Load(GetMainMemory());
    // Taken before the controls can alter the record; read later, it would no longer show the
    // state the image came with.
    m_nLoadedEnable = m_data.GetData(PP::ENABLED);
}

BOOL HPassProgrammingPage::InitCombo()
{
    GetCombo(IDC_ENABLE)->SetItemTable(m_data.GetItemTable(PP::ENABLED), m_data.GetItemList(PP::ENABLED));
    return TRUE;
}

BOOL HPassProgrammingPage::InitEdit()
{
    HFormatEdit* pEdit = GetEdit(IDC_PASSWORD);
    pEdit->SetFormat(kPasswordFormat);
    // SaveDataEdit converts to capitals again, so the check there does not depend on how the text
    // was entered.
    TypeCapitals(pEdit);
    return TRUE;
}

void HPassProgrammingPage::SetDataCombo() { GetCombo(IDC_ENABLE)->SelectByData(m_data.GetData(PP::ENABLED), 0); }

void HPassProgrammingPage::SetDataEdit() { GetEdit(IDC_PASSWORD)->SetText(m_data.GetText(0)); }

// Puts the switch into the record, where IsNewlyEnabled looks for it.
void HPassProgrammingPage::SaveDataCombo() { m_data.SetData(PP::ENABLED, GetCombo(IDC_ENABLE)->GetStoredData()); }

void HPassProgrammingPage::SaveDataEdit()
{
    // Only a complete entry of storable characters replaces the password; pasted text is not
    // filtered by the edit, so it is checked here.
    const QString strText = GetEdit(IDC_PASSWORD)->GetText().toUpper();
    // Asks the combo and not the record, so the result does not depend on whether SaveDataCombo
    // has run yet. With the switch off the old password stays.
    if (GetCombo(IDC_ENABLE)->GetSelectedData() == kEnabled && IsCompletePassword(strText))
        m_data.SetText(0, strText);
}

void HPassProgrammingPage::StoreData()
{
    m_data.Save(GetMainMemory());
    // InitCombo of the miscellaneous dialog greys the clone setting while the password is on, so
    // its value is set to 0 here.
    if (IsNewlyEnabled())
        m_misc.SetData(HMiscData::CLONE, 0);
    m_misc.Save(GetMainMemory());
}

// Switching on shows the warning, opens the field and fills it if it is empty; switching off only
// greys it.
void HPassProgrammingPage::OnComboSelChange(int nId)
{
    if (nId != IDC_ENABLE)
        return;
    if (GetCombo(IDC_ENABLE)->GetSelectedData() == 0) {
        // The password stays in the record and in the image.
        EnablePassword(FALSE);
        return;
    }
    MessageBoxById(IDS_PASSWORD_WARNING, MB_OK, MB_ICONEXCLAMATION);
    EnablePassword(TRUE);
    HFormatEdit* pEdit = GetEdit(IDC_PASSWORD);
    if (pEdit->text().isEmpty()) {
        const QString strDefault = PP::GetDefaultPassword();
        pEdit->SetText(strDefault);
        // The default goes into the record as well as the field, so the two agree even if the user
        // never touches the field.
        m_data.SetText(0, strDefault);
    }
}

// Saving and then refilling makes the field show what the record holds. If "12A" is committed, the
// record does not take it and the previous password reappears.
void HPassProgrammingPage::OnEditCommit(int nId)
{
    if (nId != IDC_PASSWORD)
        return;
    SaveDataEdit();
    SetDataEdit();
}

void HPassProgrammingPage::EnablePassword(BOOL bEnable)
{
    EnableControl(IDC_PASSWORD, bEnable);
    EnableControl(IDC_PASSWORD_LABEL, bEnable);
}

// The mask is returned without reading the field, so it does not tell whether a password is set.
// The page has one edit, so other indices give an empty text.
QString HPassProgrammingPage::GetReportValueEdit(int k)
{
    return k == 0 ? QStringLiteral("----------") : QString();
}
