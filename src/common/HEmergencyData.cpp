/*
 * Holds the emergency settings as numbers plus one text and converts them to and from the radio
 * image through a descriptor table. Load refreshes the item lists, reads the values, joins the two
 * channel-mode bits and cuts the code to its length; Save splits the mode again and derives the
 * length before it writes. The form of the mode depends on the global firmware version, which must
 * therefore fit the image before Load or Save is called.
 */
#include "HEmergencyData.h"

#include <algorithm>

#include "HEmergencyAccessor.h"
#include "HGlobals.h"

namespace {

// The code's row follows the numeric ones and its text is held in m_strCode, not in m_aValues. The
// rows before it stand in the order of the Field enum, so a new field needs its row at the
// matching position.
constexpr int kCodeRow = HEmergencyData::FIELD_COUNT;
constexpr int kRowCount = HEmergencyData::FIELD_COUNT + 1;

// {encoding, offset, bit, width, default, text, invert, no-shift, order, read-only, transform, parameter}
const HFieldDesc kEmergencyDesc[kRowCount] = {
    {FIELD_BITS, 672, 7, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 0 channel mode, bit 0
    {FIELD_BITS, 672, 6, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 1 AF mute
    {FIELD_BITS, 672, 5, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 2 LCD
    {FIELD_BITS, 672, 4, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 3 LED
    {FIELD_BITS, 739, 4, 3, 0, "", 0, 0, 1, 0, FIELD_XFORM_VARIANT6, 0},  // 4 LED blink
    {FIELD_BITS, 739, 1, 2, 0, "", 0, 0, 1, 0, FIELD_XFORM_VARIANT5, 0},  // 5 LED colour
    {FIELD_BITS, 672, 0, 4, 3, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 6 emergency time
    {FIELD_BITS, 673, 4, 4, 3, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 7 RX time
    {FIELD_BITS, 673, 0, 4, 4, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 8 TX time
    {FIELD_BITS, 675, 6, 2, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 9 key hold time
    {FIELD_BITS, 671, 0, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 10 MIC
    {FIELD_BITS, 674, 7, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 11 key inhibit
    {FIELD_BITS, 674, 6, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 12 display
    {FIELD_BITS, 674, 5, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 13 receive flash
    {FIELD_BITS, 708, 4, 4, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 14 lone worker timer
    {FIELD_BITS, 739, 7, 1, 1, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 15 silent mode
    {FIELD_BITS, 738, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 16 channel within the group
    {FIELD_BITS, 737, 0, 8, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 17 group
    {FIELD_BITS, 739, 3, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 18
    {FIELD_BITS, 739, 0, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 19
    {FIELD_BITS, 671, 2, 1, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 20 channel mode, bit 1
    {FIELD_BITS, 778, 4, 4, 0, "", 0, 0, 1, 0, FIELD_XFORM_NONE, 0},      // 21 code length
    {FIELD_TEXT, 778, 0, HEmergencyData::CODE_DIGITS, 0, " ", 0, 0, 1, 0, 0, 0},  // 22 DTMF code
};

const HComboItem kModeItems[] = {{"PRI", 0, 1}, {"Direct", 1, 1}, {"Current", 2, 1}};
const HComboItem kBlinkItems[] = {{"OFF", 0, 1}, {"Mode1", 1, 1}, {"Mode2", 2, 1}, {"Mode3", 3, 1}, {"User", 4, 1}};
const HComboItem kColorItems[] = {{"OFF", 0, 1}, {"Yellow", 1, 1}, {"Green", 2, 1}, {"Red", 3, 1}};

// Both mode tables use kModeItems and differ in the count, so "Current" must stay the last item
// for the shorter table to drop it.
const HComboItemTable kModeTable = {6, 3, "", 0, 0, "", 0};
const HComboItemTable kModeTableOneBit = {6, 2, "", 0, 0, "", 0};  // without "Current"
// The counts are written out here and must follow the item arrays when those change.
const HComboItemTable kBlinkTable = {6, 5, "", 0, 0, "", 0};
const HComboItemTable kColorTable = {6, 4, "", 0, 0, "", 0};
const HComboItemTable kDisableEnableTable = {0, 2, "", 0, 0, "", 0};
const HComboItemTable kOffOnTable = {2, 2, "", 0, 0, "", 0};
// Numeric lists: {type, entries, first text, start, step (tenths), unit, decimal}.
const HComboItemTable kEmergencyTimeTable = {7, 16, "Infinity", 100, 100, "min", 0};
const HComboItemTable kRxTimeTable = {7, 16, "", 100, 100, "sec", 0};
// Start 0 and a step of 50 tenths: stored 4, the default, reads 20 sec.
const HComboItemTable kTxTimeTable = {7, 16, "", 0, 50, "sec", 0};
const HComboItemTable kKeyHoldTable = {7, 4, "", 0, 10, "sec", 0};
const HComboItemTable kLoneWorkerTable = {7, 16, "", 50, 50, "min", 0};

// Strictly above: 208 still has the one-bit mode, 209 has two bits. The global is read at each
// call, so the answer can differ between two loads.
bool IsTwoBitMode() { return g_nFirmwareVersion > HEmergencyData::TWO_BIT_MODE_FIRMWARE; }

}  // namespace

HEmergencyData::HEmergencyData() : HFieldRecord(kEmergencyDesc)
{
    InitItemTable();
    SetDefault();
}

HEmergencyData::~HEmergencyData() = default;

// Joins the two stored bits into one value: bit 0 clear and bit 1 set give 0 + 2 * 1 = 2,
// "Current". It adds to CHANNEL_MODE in place, so it may run only once after the fields are
// filled; a second run would add the upper bit again.
void HEmergencyData::FoldChannelMode()
{
    if (IsTwoBitMode())
        m_aValues[CHANNEL_MODE] += 2 * m_aValues[CHANNEL_MODE_BIT1];
}

// The default rows give bit 0 = 1 and bit 1 = 0, so the mode starts as Direct with either
// firmware.
void HEmergencyData::SetDefault()
{
    const HEmergencyAccessor acc(m_pTable, kRowCount, nullptr);
    DefaultValues(acc);
    FoldChannelMode();
    m_strCode = acc.GetDefaultText(kCodeRow);
}

void HEmergencyData::Load(const BYTE* pImage)
{
    // The lists made by the constructor may belong to another firmware version, so they are chosen
    // again here.
    InitItemTable();
    const HEmergencyAccessor acc(m_pTable, kRowCount, const_cast<BYTE*>(pImage));
    LoadValues(acc);
    FoldChannelMode();
    // The lower bound matters because left() returns the whole string for a negative count. A
    // stored length of 5 keeps the first five characters.
    m_strCode = acc.GetText(kCodeRow).left(std::clamp(m_aValues[CODE_LENGTH], 0, CODE_DIGITS));
}

// The derived fields are set before SaveValues writes them. Mode 2 goes out as 0 in field 0 and 1
// in field 20, while CHANNEL_MODE itself keeps the joined 2, so the record can be shown or saved
// again.
void HEmergencyData::Save(BYTE* pImage)
{
    m_aValues[CODE_LENGTH] = static_cast<int>(std::min<qsizetype>(m_strCode.size(), CODE_DIGITS));
    // Bit 0 goes to field 0 (the row is one bit wide); at 208 and below field 20 stays as read.
    if (IsTwoBitMode())
        m_aValues[CHANNEL_MODE_BIT1] = (m_aValues[CHANNEL_MODE] >> 1) & 1;
    HEmergencyAccessor acc(m_pTable, kRowCount, pImage);
    SaveValues(acc);
    acc.SetText(kCodeRow, m_strCode);
}

QString HEmergencyData::GetText(int nId) const { return nId == 0 ? m_strCode : QString(); }

void HEmergencyData::SetText(int nId, const QString& strText)
{
    if (nId == 0)
        m_strCode = strText.left(CODE_DIGITS);
}

// Gives lists to fields 0 to 15; those from 16 on have none. Tables without an item array of their
// own take DummyItems.
void HEmergencyData::InitItemTable()
{
    SetList(CHANNEL_MODE, IsTwoBitMode() ? &kModeTable : &kModeTableOneBit, kModeItems);
    for (const int nId : {AF_MUTE, LCD, LED, MIC, KEY_INHIBIT, DISPLAY, RECEIVE_FLASH})
        SetList(nId, &kDisableEnableTable, DummyItems());
    SetList(LED_BLINK, &kBlinkTable, kBlinkItems);
    SetList(LED_COLOR, &kColorTable, kColorItems);
    SetList(EMERGENCY_TIME, &kEmergencyTimeTable, DummyItems());
    SetList(RX_TIME, &kRxTimeTable, DummyItems());
    SetList(TX_TIME, &kTxTimeTable, DummyItems());
    SetList(KEY_HOLD_TIME, &kKeyHoldTable, DummyItems());
    SetList(LONE_WORKER_TIMER, &kLoneWorkerTable, DummyItems());
    SetList(SILENT_MODE, &kOffOnTable, DummyItems());
}
