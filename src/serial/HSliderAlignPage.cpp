/*
 * Lets the user change one value of the radio by slider or edit, sending each new value before it
 * is accepted. DoModal prepares the radio through StartAdjust, fills the controls, runs the dialog
 * and ends with EndAdjust. Slider moves, edit commits, arrow keys, double-clicks and loss of focus
 * all meet in ChangeValue, which compares with m_nValue, calls SendValue and then either stores
 * the value or restores the controls. HAdjustSliderPage adds the 0 to 255 range, access to the
 * adjustment block and channel table, and logged radio commands for its derived pages to build
 * their sequences from.
 */
#include "HSliderAlignPage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <iterator>

#include "HAdjustBlockA.h"
#include "HChannels.h"
#include "HComAlignment.h"
#include "HCommonFunc.h"
#include "HGlobalFunc.h"
#include "HLogPrint.h"
#include "HWindowServices.h"

namespace {

using P = HSliderAlignPage;

const HControlDef g_aControls[] = {
    {P::IDC_LABEL, HCTL_STATIC, "Adj D/A", 0, 0, 0, 0, 0},
    {P::IDC_VALUE, HCTL_EDIT, nullptr, 0, 0, 0, 0, 0},
    {P::IDC_MIN, HCTL_STATIC, "Min", 0, 0, 0, 0, 0},
    {P::IDC_SLIDER, HCTL_SLIDER, nullptr, 0, 0, 0, 0, 0},
    {P::IDC_MAX, HCTL_STATIC, "MAX", 0, 0, 0, 0, HCS_VALUE | HCS_RIGHT},
    {P::IDC_RSSI_CAPTION, HCTL_STATIC, "RSSI", 0, 0, 0, 0, 0},
    {P::IDC_RSSI, HCTL_STATIC, "", 0, 0, 0, 0, HCS_VALUE | HCS_SUNKEN},
    {IDOK, HCTL_BUTTON, "OK", 0, 0, 0, 0, HCS_DEFAULT},
    {IDCANCEL, HCTL_BUTTON, "Cancel", 0, 0, 0, 0, 0},
};
const HDialogTemplate g_template = {P::IDD, "", 0, 0, g_aControls, static_cast<int>(std::size(g_aControls))};

// The value edit: up to three digits, 0 to 255.
const HEditFormat g_valueFormat = {0, 3, 0.0, 255.0, "%d", 1, 0, 0, ""};

constexpr int kTickFrequency = 10;
constexpr int kPageStep = 20;

}  // namespace

// ---- HSliderAlignPage -------------------------------------------------------------------------

HSliderAlignPage::HSliderAlignPage(QWidget* pParent) : HAlignDialog(g_template, pParent)
{
    // Both casts give null if the template row has another control type, and the lines below use
    // the pointers unchecked, so the slider and edit rows must keep their types.
    m_pSlider = qobject_cast<QSlider*>(GetControl(IDC_SLIDER));
    m_pEdit = qobject_cast<HFilterEdit*>(GetControl(IDC_VALUE));
    m_pSlider->setMinimumWidth(m_pSlider->sizeHint().width() * 2);
    m_pSlider->setTickPosition(QSlider::TicksBelow);

    connect(m_pSlider, &QSlider::valueChanged, this, &HSliderAlignPage::OnHScroll);
    connect(m_pEdit, &HFormatEdit::Committed, this, [this] { ChangeValue(static_cast<int>(m_pEdit->GetValue())); });
    // The filter sees the edit's events before the edit does, so the page reads or changes the
    // value first.
    m_pEdit->installEventFilter(this);
}

HSliderAlignPage::~HSliderAlignPage() = default;

// The flag is cleared on entry so the same page can be run again. A failed start skips exec, but
// OnDestroy still runs.
int HSliderAlignPage::DoModal()
{
    m_bStartFailed = false;
    OnInitDialog();
    const int nResult = m_bStartFailed ? IDCANCEL : exec();
    OnDestroy();
    return nResult;
}

BOOL HSliderAlignPage::OnInitDialog()
{
    // The radio is prepared before the controls are filled, so a value that StartAdjust stores
    // with SetData is the one they show. After a failure EndAdjust runs here and again from
    // OnDestroy, so an override must bear being called twice.
    if (!StartAdjust()) {
        MessageBoxById(IDS_START_FAILED, MB_OK, MB_ICONSTOP);
        EndAdjust();
        m_bStartFailed = true;
    }
    InitEdit();
    InitSlider();
    InitStatic();
    return TRUE;
}

void HSliderAlignPage::OnDestroy() { EndAdjust(); }

void HSliderAlignPage::InitEdit() { m_pEdit->SetValue(m_nValue); }

void HSliderAlignPage::InitStatic()
{
    GetStatic(IDC_RSSI_CAPTION)->hide();
    GetStatic(IDC_RSSI)->hide();
}

void HSliderAlignPage::InitSlider()
{
    const QSignalBlocker block(m_pSlider);
    m_pSlider->setValue(m_nValue);
}

BOOL HSliderAlignPage::StartAdjust() { return TRUE; }
// Refuses by default: without an override, a change ends in the failure message and the old value.
BOOL HSliderAlignPage::SendValue(int) { return FALSE; }

void HSliderAlignPage::ShowValue(int nValue)
{
    m_pEdit->SetValue(nValue);
    // SetValue calls this before m_nValue is updated. Unblocked, a value typed in the edit would
    // move the slider, re-enter ChangeValue as a new value and be sent twice.
    const QSignalBlocker block(m_pSlider);
    m_pSlider->setValue(nValue);
}

void HSliderAlignPage::SetValue(int nValue)
{
    ShowValue(nValue);
    SetData(nValue);
}

// ChangeValue and ShowValue work from m_nValue directly, so an override has to pass the value on
// to this method.
void HSliderAlignPage::SetData(int nValue) { m_nValue = nValue; }
int HSliderAlignPage::GetData() { return m_nValue; }
BOOL HSliderAlignPage::EndAdjust() { return TRUE; }
int HSliderAlignPage::GetNextValue() { return m_nValue; }
int HSliderAlignPage::GetPrevValue() { return m_nValue; }
void HSliderAlignPage::SetTitle(const QString& strTitle) { HPlatform::SetWindowCaption(this, strTitle); }

// TRUE means a send was tried, not that it worked. With 100 current and the slider moved to 130, a
// refusal leaves m_nValue at 100 and puts both controls back to 100.
BOOL HSliderAlignPage::ChangeValue(int nValue)
{
    // One edit can arrive twice, as a commit and then as loss of focus; the second finds the value
    // already current and sends nothing.
    if (nValue == m_nValue)
        return FALSE;
    if (SendValue(nValue)) {
        SetValue(nValue);
    } else {
        MessageBoxById(IDS_CHANGE_FAILED, MB_OK, MB_ICONSTOP);
        ShowValue(m_nValue);
    }
    repaint();
    return TRUE;
}

void HSliderAlignPage::OnHScroll(int nPosition) { ChangeValue(nPosition); }

void HSliderAlignPage::OnKillfocusEdit() { ChangeValue(static_cast<int>(m_pEdit->GetValue())); }

bool HSliderAlignPage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pEdit) {
        switch (pEvent->type()) {
        case QEvent::KeyPress: {
            // The arrows step the value; the edit then moves its caret as usual.
            const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
            if (nKey == Qt::Key_Right)
                ChangeValue(GetNextValue());
            else if (nKey == Qt::Key_Left)
                ChangeValue(GetPrevValue());
            break;
        }
        case QEvent::MouseButtonDblClick:
            ChangeValue(static_cast<int>(m_pEdit->GetValue()));
            break;
        case QEvent::FocusOut:
            // The edit commits what was typed first; then the page takes its value.
            m_pEdit->CommitIfModified();
            OnKillfocusEdit();
            break;
        default:
            break;
        }
    }
    return HAlignDialog::eventFilter(pWatched, pEvent);
}

// ---- HAdjustSliderPage ------------------------------------------------------------------------

HAdjustSliderPage::HAdjustSliderPage(HAdjustBlockA* pAdjust, HComAlignment* pCom, HChannels* pChannels, QWidget* pParent)
    : HSliderAlignPage(pParent), m_pAdjust(pAdjust), m_pCom(pCom), m_pChannels(pChannels)
{
}

const HEditFormat& HAdjustSliderPage::ValueFormat() { return g_valueFormat; }

// The format is set before the base class puts the value in. The title waits until now because
// GetTitle is pure virtual and cannot be called from this class's constructor.
void HAdjustSliderPage::InitEdit()
{
    GetEdit()->SetFormat(g_valueFormat);
    HSliderAlignPage::InitEdit();
    SetTitle(GetTitle());
}

void HAdjustSliderPage::InitStatic()
{
    GetStatic(IDC_MIN)->setText(QStringLiteral("0"));
    GetStatic(IDC_MAX)->setText(QStringLiteral("255"));
    HSliderAlignPage::InitStatic();
}

void HAdjustSliderPage::InitSlider()
{
    QSlider* pSlider = GetSlider();
    {
        // The range must be set before the value: a QSlider starts with 0 to 99 and would cut 200
        // down to 99. The signals are blocked because a range change can move the value too.
        const QSignalBlocker block(pSlider);
        pSlider->setRange(0, VALUE_MAX);
    }
    pSlider->setTickInterval(kTickFrequency);
    pSlider->setPageStep(kPageStep);
    pSlider->setSingleStep(1);
    HSliderAlignPage::InitSlider();
}

// At 255 the next value is 255 again, so ChangeValue sees no change and an arrow key at either end
// sends nothing.
int HAdjustSliderPage::GetNextValue() { return GetData() < VALUE_MAX ? GetData() + 1 : VALUE_MAX; }
int HAdjustSliderPage::GetPrevValue() { return GetData() > 0 ? GetData() - 1 : 0; }

int HAdjustSliderPage::Clamp(int nValue) { return ClampByte(nValue, 0, VALUE_MAX); }
int HAdjustSliderPage::SignMagnitude(int nValue) { return ToSignMagnitude(nValue); }

// Without a block or table, reads give 0 and the setters below do nothing.
int HAdjustSliderPage::A(int nItem) const { return m_pAdjust != nullptr ? m_pAdjust->GetData(nItem) : 0; }

int HAdjustSliderPage::C(int nChannel, int nItem) const
{
    return m_pChannels != nullptr ? m_pChannels->GetChannelData(nChannel, nItem) : 0;
}

void HAdjustSliderPage::SetA(int nItem, int nValue)
{
    if (m_pAdjust != nullptr)
        m_pAdjust->SetData(nItem, nValue);
}

void HAdjustSliderPage::SetC(int nChannel, int nItem, int nValue)
{
    if (m_pChannels != nullptr)
        m_pChannels->SetChannelData(nChannel, nItem, nValue);
}

// An offset of 140 is logged, stored as 127 and returned as 127, so callers should go on with the
// result. SetC receives the plain signed number; no sign-magnitude conversion happens here.
int HAdjustSliderPage::StoreOffset(int nChannel, int nItem, int nOffset)
{
    const int nStored = std::clamp(nOffset, -OFFSET_LIMIT, OFFSET_LIMIT);
    if (nStored != nOffset)
        HLOG(2, "Offset %d of channel %d item %d limited to %d", nOffset, nChannel, nItem, nStored);
    SetC(nChannel, nItem, nStored);
    return nStored;
}

// Passes the result through unchanged, so a command can be wrapped directly in a return. A null
// m_pCom counts as a failed request and is logged like one.
BOOL HAdjustSliderPage::Checked(BOOL bDone, const char* pszRequest) const
{
    if (!bDone)
        HLOG(1, "%s: %s failed", qUtf8Printable(GetTitle()), pszRequest);
    return bDone;
}

BOOL HAdjustSliderPage::RequestRx() { return Checked(m_pCom != nullptr && m_pCom->RequestRx(), "RequestRx"); }
BOOL HAdjustSliderPage::RequestTx() { return Checked(m_pCom != nullptr && m_pCom->RequestTx(), "RequestTx"); }

BOOL HAdjustSliderPage::ChangeChannel(int nChannel)
{
    return Checked(m_pCom != nullptr && m_pCom->ChangeChannel(0, static_cast<BYTE>(nChannel)), "ChangeChannel");
}

// The casts keep only the low eight bits, so 260 would go out as 4; computed values need Clamp
// first.
BOOL HAdjustSliderPage::TuneLevel(int p1, int p2, int p3, int p4)
{
    return Checked(m_pCom != nullptr
                       && m_pCom->ChangeTuneLevel(static_cast<BYTE>(p1), static_cast<BYTE>(p2), static_cast<BYTE>(p3),
                                                  static_cast<BYTE>(p4)),
                   "ChangeTuneLevel");
}

BOOL HAdjustSliderPage::TuneValue(int a, int b, int c)
{
    return Checked(m_pCom != nullptr
                       && m_pCom->ChangeTuneValue(static_cast<BYTE>(a), static_cast<BYTE>(b), static_cast<BYTE>(c)),
                   "ChangeTuneValue");
}

BOOL HAdjustSliderPage::FreqDa(int a, int b, int c)
{
    return Checked(m_pCom != nullptr
                       && m_pCom->ChangeFreqDa(static_cast<BYTE>(a), static_cast<BYTE>(b), static_cast<BYTE>(c)),
                   "ChangeFreqDa");
}

BOOL HAdjustSliderPage::AfSwitch(BOOL bOn) { return Checked(m_pCom != nullptr && m_pCom->ChangeAfSwitch(bOn), "ChangeAfSwitch"); }

// Takes a WORD, since MODULATION_TONE, 4551, does not fit in a byte.
BOOL HAdjustSliderPage::Modulation(int nValue)
{
    return Checked(m_pCom != nullptr && m_pCom->StartModulation(static_cast<WORD>(nValue)), "StartModulation");
}

BOOL HAdjustSliderPage::SwitchModulation(BOOL bOn)
{
    return Checked(m_pCom != nullptr && m_pCom->SwitchModulation(bOn), "SwitchModulation");
}

BOOL HAdjustSliderPage::ShowRssi()
{
    int nRssi = 0;
    const BOOL bRead = Checked(m_pCom != nullptr && m_pCom->ReadAdValue(1, &nRssi), "ReadAdValue");
    // A failed read empties the text so that no old reading stays. Only the text is set:
    // InitStatic hides the label, and a page that wants it seen must show it.
    GetStatic(IDC_RSSI)->setText(bRead ? QString::asprintf("%d", nRssi) : QString());
    return bRead;
}
