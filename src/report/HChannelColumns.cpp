/*
 * Defines the channel list as one table, from which both the file report and the paper report can
 * take their columns. A row joins a title, a rule for each report, a function that fetches the
 * text and a paper format. For a channel, Applies decides from the row's rule whether the column
 * is given, and the row's function then reads the cell text through the view. The small functions
 * and templates here exist to give all getters the one signature the table needs.
 */
#include "HChannelColumns.h"

#include <iterator>

#include "HChannelCellText.h"
#include "HReportView.h"

namespace {

// BOOL is an int, so any nonzero value is reduced to 1 before the lookup.
QString Check(BOOL bSet) { return HGridTables::CHECK.Text(bSet ? 1 : 0); }

// The scan column: the scan mode letter with voting, else whether the channel scans.
QString ScanLetter(const HReportView& view, int ch)
{
    return HChannelCellText::ScanModeText(view.GetCellText(ch).GetScanValue(ch));
}

QString ScanText(const HReportView& view, int ch)
{
    // The file's text carries a trailing blank after the letter. ScanPaperText leaves it out,
    // since the paper format "%s " adds its own.
    if (HReportView::IsVoteGate())
        return ScanLetter(view, ch) + QLatin1Char(' ');
    return Check(view.GetCellText(ch).GetScanValue(ch) != 0);
}

QString ScanPaperText(const HReportView& view, int ch)
{
    if (HReportView::IsVoteGate())
        return ScanLetter(view, ch);
    return Check(view.GetCellText(ch).GetScanValue(ch) != 0);
}

// Encryption on paper in three letters.
QString EncryptionPaperText(const HReportView& view, int ch)
{
    // The comparison is exact after trimming; any other text, an empty one included, prints as
    // OFF.
    const QString strText = view.GetCellText(ch).GetEncrText(ch).trimmed();
    if (strText == QLatin1String("Key ON"))
        return QStringLiteral("Key");
    if (strText == QLatin1String("Power On"))
        return QStringLiteral("Pwr");
    if (strText == QLatin1String("All On"))
        return QStringLiteral("All");
    return QStringLiteral("OFF");
}

// The getter is a template argument, so each one yields a plain function whose address fits
// pfnText. The channel is used twice: to obtain the cell text object and as the getter's argument.
template <QString (HChannelCellText::*Getter)(int) const>
QString Text(const HReportView& view, int ch)
{
    return (view.GetCellText(ch).*Getter)(ch);
}

// As Text, for getters that return a BOOL, shown through Check.
template <BOOL (HChannelCellText::*Getter)(int) const>
QString Flag(const HReportView& view, int ch)
{
    return Check((view.GetCellText(ch).*Getter)(ch));
}

using T = HChannelCellText;

// The order of the rows is the order of the columns. The Dec, Enc and Power columns exclude the
// Sub Audio Table column, as their rules are opposites. The signalling columns have different
// rules: with unit 265 they drop out of the file but stay on paper. In the formats "%-8s " pads a
// tag on the right to 8 characters plus a blank, while "%3s " sets channel "7" to the right as "
// 7 ".
const HChannelColumn kColumns[] = {
    {"Chn", COLUMN_ALWAYS, COLUMN_ALWAYS, Text<&T::GetChnText>, nullptr, "%3s "},
    {"Pri", COLUMN_ALWAYS, COLUMN_ALWAYS, Flag<&T::IsPri>, nullptr, "%s "},
    {"W/N", COLUMN_ALWAYS, COLUMN_ALWAYS, Text<&T::GetWNText>, nullptr, "%-2s "},
    {"TAG", COLUMN_ALWAYS, COLUMN_ALWAYS, Text<&T::GetTagText>, nullptr, "%-8s "},
    {"FREQUENCY Receive", COLUMN_ALWAYS, COLUMN_ALWAYS, Text<&T::GetReceiveText>, nullptr, "%-9s "},
    {"FREQUENCY Transmit", COLUMN_ALWAYS, COLUMN_ALWAYS, Text<&T::GetTransmitText>, nullptr, "%-9s "},
    {"SUB AUDIO Dec", COLUMN_NOT_AUS_CB_GROUP, COLUMN_NOT_AUS_CB_GROUP, Text<&T::GetDecText>, nullptr, "%-7s "},
    {"SUB AUDIO Enc", COLUMN_NOT_AUS_CB_GROUP, COLUMN_NOT_AUS_CB_GROUP, Text<&T::GetEncText>, nullptr, "%-7s "},
    {"Sub Audio Table ", COLUMN_AUS_CB_GROUP, COLUMN_AUS_CB_GROUP, Text<&T::GetTableText>, nullptr, "%-9s "},
    {"Power H", COLUMN_NOT_AUS_CB_GROUP, COLUMN_NOT_AUS_CB_GROUP, Text<&T::GetPowerHText>, nullptr, "%s "},
    {"Power L", COLUMN_NOT_AUS_CB_GROUP, COLUMN_NOT_AUS_CB_GROUP, Text<&T::GetPowerLText>, nullptr, "%2s "},
    {"SC", COLUMN_ALWAYS, COLUMN_ALWAYS, ScanText, ScanPaperText, "%s "},
    {"Auto Vote", COLUMN_VOTE_GATE, COLUMN_VOTE_GATE, Text<&T::GetVoteText>, nullptr, "%s "},
    {"TOT", COLUMN_ALWAYS, COLUMN_ALWAYS, Flag<&T::IsTot>, nullptr, "%s "},
    {"SQ", COLUMN_ALWAYS, COLUMN_ALWAYS, Text<&T::GetSqlText>, nullptr, "%-2s "},
    {"DTMF ANI", COLUMN_ALWAYS, COLUMN_ALWAYS, Flag<&T::IsAni>, nullptr, "%s "},
    {"Encr", COLUMN_ENCRYPTION_UNIT, COLUMN_ENCRYPTION_UNIT, Text<&T::GetEncrText>, EncryptionPaperText, "%s "},
    {"Lock Out", COLUMN_ALWAYS, COLUMN_ALWAYS, Text<&T::GetLockOutText>, nullptr, "%-2s "},
    {"Signalling Type", COLUMN_NOT_UNIT_265, COLUMN_ALWAYS, Text<&T::GetSigTypeText>, nullptr, "%-6s "},
    {"Signalling No", COLUMN_NOT_UNIT_265, COLUMN_ALWAYS, Text<&T::GetSigNoText>, nullptr, "%-2s "},
    {"Clock Shift TX", COLUMN_ALWAYS, COLUMN_ALWAYS, Flag<&T::IsShiftTx>, nullptr, "%s "},
    {"Clock Shift RX", COLUMN_ALWAYS, COLUMN_ALWAYS, Flag<&T::IsShiftRx>, nullptr, "%s "},
    {"Clock Shift Opt", COLUMN_ALWAYS, COLUMN_ALWAYS, Flag<&T::IsShiftOpt>, nullptr, "%s "},
    {"RX ARTS", COLUMN_ALWAYS, COLUMN_ALWAYS, Flag<&T::IsArts>, nullptr, "%s "},
    {"Flat AF", COLUMN_ALWAYS, COLUMN_ALWAYS, Flag<&T::IsFlatAf>, nullptr, "%s  "},
    {"ANI Moni", COLUMN_ENCRYPTION_UNIT, COLUMN_ENCRYPTION_UNIT, Flag<&T::IsAniMonitor>, nullptr, "%s "},
};

}  // namespace

namespace HChannelColumns {

// The span refers to the static table, so it stays valid for the whole run.
std::span<const HChannelColumn> Columns() { return kColumns; }

// Only the two AUS CB rules look at nGroup; the others depend on the radio or its options. An
// unknown rule leaves the column out.
BOOL Applies(int nRule, const HReportView& view, int nGroup)
{
    switch (nRule) {
    case COLUMN_ALWAYS: return TRUE;
    case COLUMN_NOT_AUS_CB_GROUP: return !view.GetChannels().IsAusCbModel(nGroup, 0);
    case COLUMN_AUS_CB_GROUP: return view.GetChannels().IsAusCbModel(nGroup, 0);
    case COLUMN_VOTE_GATE: return HReportView::IsVoteGate();
    case COLUMN_ENCRYPTION_UNIT: return view.HasEncryptionUnit();
    case COLUMN_NOT_UNIT_265: return view.GetOption().GetData(HOptionData::OPTION_UNIT) != HOptionData::UNIT_265;
    default: return FALSE;
    }
}

}  // namespace HChannelColumns
