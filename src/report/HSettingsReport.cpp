/*
 * Writes the settings of a radio image as one CSV file, section by section. ExportCsv opens the
 * writer and WriteSections walks the table kSections, calling the section methods whose rule
 * holds, in table order. A section method creates its dialogs or pages unseen on the image,
 * gathers their label and value texts as rows and passes them to WriteSection, which adds the
 * title and the closing row. The methods share m_pImage, which has to be set before one of them
 * runs. The first row that cannot be written ends the walk, and ExportCsv then shows the writer's
 * error.
 */
#include "HSettingsReport.h"

#include <QFileInfo>
#include <initializer_list>
#include <vector>

#include "HChannelColumns.h"
#include "HChannelGroupDialog.h"
#include "HCommonFunc.h"
#include "HCsvFileWriter.h"
#include "H2ToneDecodePage.h"
#include "H2ToneEncTablePage.h"
#include "H2ToneEncodeData.h"
#include "H2ToneOptionPages.h"
#include "H2ToneSystemDialog.h"
#include "H2ToneTableDialog.h"
#include "H5ToneCommon1Page.h"
#include "H5ToneCommon2Page.h"
#include "H5ToneEncodeData.h"
#include "H5ToneDecodeData.h"
#include "H5ToneDecodeDialog.h"
#include "H5ToneEncodeDialog.h"
#include "H5ToneSystemDialog.h"
#include "H5ToneTableDialog.h"
#include "HDirectChDialog.h"
#include "HGlobalFunc.h"
#include "HDsubChannelPage.h"
#include "HDsubPortPage.h"
#include "HDtmfAniDialog.h"
#include "HDtmfCodeDialog.h"
#include "HDtmfSettingDialog.h"
#include "HEmergencyDialog.h"
#include "HFrontPanelDialog.h"
#include "HGlobals.h"
#include "HHardwareDialog.h"
#include "HKeyFuncDialog.h"
#include "HMarketingDialog.h"
#include "HMiscDialog.h"
#include "HOptionDialog.h"
#include "HPagingCodeDialog.h"
#include "HPassPowerOnPage.h"
#include "HPassProgrammingPage.h"
#include "HPowerSavingDialog.h"
#include "HReportView.h"
#include "HScanDialog.h"
#include "HSignallingTypeData.h"
#include "HSignallingTypeDialog.h"
#include "HVoteMenuDialog.h"

namespace {

using HRows = std::vector<HDataRow>;

// Whether the empty values of a section get rows.
enum HEmpty : bool { EMPTY_WRITTEN = false, EMPTY_SKIPPED = true };

// The (label, value) rows of the items of a dialog or page.
template <class Form>
void AddItems(HRows& rows, Form& form, std::initializer_list<int> items, HEmpty skip)
{
    // Rows follow the order of the list, not the item numbers, so a caller sets the order of the
    // rows by the order in which it names the items.
    for (int i : items) {
        const QString strValue = form.GetReportValue(i);
        // A skipped item loses its label too, so the reader sees no trace of it. With
        // EMPTY_WRITTEN the row stays, with an empty second field.
        if (skip == EMPTY_SKIPPED && strValue.isEmpty())
            continue;
        rows.push_back({form.GetReportLabel(i), strValue});
    }
}

// Items nFirst up to but not including nEnd. The default -1 for nLeftOut matches no item, as item
// numbers start at 0; the range 0 to 5 with nLeftOut 2 gives the items 0, 1, 3 and 4.
template <class Form>
void AddItemRange(HRows& rows, Form& form, int nFirst, int nEnd, HEmpty skip, int nLeftOut = -1)
{
    for (int i = nFirst; i < nEnd; ++i) {
        if (i != nLeftOut)
            AddItems(rows, form, {i}, skip);
    }
}

// When a section is part of the file.
enum HSectionRule : int { SECTION_ALWAYS, SECTION_VOTE_GATE, SECTION_TWO_TONE, SECTION_FIVE_TONE };

// WriteSections reaches a section only through its row in kSections, so a new section needs a row
// there besides its method, and moving a row moves the section in the file.
struct HSectionRow {
    // One of the HSectionRule values; WriteSections skips a row whose rule it does not know.
    int nRule;
    // Returns FALSE when a row could not be written, which stops the whole export.
    BOOL (HSettingsReport::*pfnWrite)(HDataWriter& writer);
};

// The file's sections in order. The sections of the signalling system in force follow
// Paging Code: the 2-tone ones on a 2-tone image, the 5-tone ones on a 5-tone image.
const HSectionRow kSections[] = {
    {SECTION_ALWAYS, &HSettingsReport::WriteHeader},
    {SECTION_ALWAYS, &HSettingsReport::WriteHardware},
    {SECTION_ALWAYS, &HSettingsReport::WriteOption},
    {SECTION_ALWAYS, &HSettingsReport::WriteScan},
    {SECTION_ALWAYS, &HSettingsReport::WritePowerSaving},
    {SECTION_ALWAYS, &HSettingsReport::WriteFrontPanel},
    {SECTION_ALWAYS, &HSettingsReport::WriteKeyFunction},
    {SECTION_ALWAYS, &HSettingsReport::WriteEmergency},
    {SECTION_ALWAYS, &HSettingsReport::WriteMisc},
    {SECTION_VOTE_GATE, &HSettingsReport::WriteVoteMenu},
    {SECTION_ALWAYS, &HSettingsReport::WritePassword},
    {SECTION_ALWAYS, &HSettingsReport::WriteDsub},
    {SECTION_ALWAYS, &HSettingsReport::WriteDirectCh},
    {SECTION_ALWAYS, &HSettingsReport::WriteSignallingType},
    {SECTION_ALWAYS, &HSettingsReport::WriteDtmfAni},
    {SECTION_ALWAYS, &HSettingsReport::WriteDtmfSetting},
    {SECTION_ALWAYS, &HSettingsReport::WriteDtmfCode},
    {SECTION_ALWAYS, &HSettingsReport::WritePagingCode},
    {SECTION_TWO_TONE, &HSettingsReport::Write2ToneTable},
    {SECTION_TWO_TONE, &HSettingsReport::Write2ToneSystem},
    {SECTION_TWO_TONE, &HSettingsReport::Write2ToneDecode},
    {SECTION_TWO_TONE, &HSettingsReport::Write2ToneEncode},
    {SECTION_FIVE_TONE, &HSettingsReport::Write5ToneCommon},
    {SECTION_FIVE_TONE, &HSettingsReport::Write5ToneTable},
    {SECTION_FIVE_TONE, &HSettingsReport::Write5ToneSystem},
    {SECTION_FIVE_TONE, &HSettingsReport::Write5ToneDecode},
    {SECTION_FIVE_TONE, &HSettingsReport::Write5ToneEncode},
    {SECTION_ALWAYS, &HSettingsReport::WriteChannelData},
};

// Names by which ExportCsv asks the writer, after a failure, what went wrong and with which file.
const QString kErrorCode = QStringLiteral("ErrorCode");
const QString kFilePath = QStringLiteral("FilePath");

}  // namespace

HSettingsReport::HSettingsReport() = default;

HSettingsReport::~HSettingsReport() = default;

// TRUE means that opening, every wanted section and closing all succeeded. The image is not copied
// here, only its pointer is kept for the section methods, so it has to stay valid until the call
// returns.
BOOL HSettingsReport::ExportCsv(BYTE* pImage)
{
    HCsvFileWriter writer;
    m_pImage = pImage;
    if (!writer.Open()) {
        ShowFileError(writer.GetOption(kErrorCode), writer.GetOption(kFilePath));
        return FALSE;
    }
    if (!WriteSections(writer)) {
        // The error is read before Close, so that whatever Close does to the writer's state cannot
        // replace the cause of the failed write.
        ShowFileError(writer.GetOption(kErrorCode), writer.GetOption(kFilePath));
        writer.Close();
        return FALSE;
    }
    // The last rows reach the disk only now; a file that did not close whole is no success.
    if (!writer.Close()) {
        ShowFileError(writer.GetOption(kErrorCode), writer.GetOption(kFilePath));
        return FALSE;
    }
    return TRUE;
}

// The code picks the message and the path fills it in. A code other than 00 and 01 shows no
// message; the caller returns FALSE either way.
void HSettingsReport::ShowFileError(const QString& strErrorCode, const QString& strPath)
{
    if (strErrorCode == QLatin1String("00"))
        MessageBoxFormat1(32, MB_OK, MB_ICONSTOP, strPath);
    else if (strErrorCode == QLatin1String("01"))
        MessageBoxFormat1(33, MB_OK, MB_ICONSTOP, strPath);
}

// WriteSection, a free function, sends its title, data and end rows through this method.
BOOL HSettingsReport::WriteRow(HDataWriter& writer, const HDataRow& row) { return writer.Write(row); }

BOOL HSettingsReport::WriteSections(HDataWriter& writer)
{
    HSignallingTypeData type;
    type.Load(m_pImage);
    // Every type other than 5-tone counts as 2-tone, so exactly one of the two signalling families
    // is written for an image.
    const bool bTwoTone = type.GetData(HSignallingTypeData::SIGNALLING_TYPE) != HSignallingTypeData::TYPE_5TONE;
    for (const HSectionRow& section : kSections) {
        // The vote gate tests the program's global firmware and market values, not m_pImage: with
        // market type 8, firmware 147 gets the Vote Menu section and 146 does not.
        const bool bWanted = section.nRule == SECTION_ALWAYS ||
                             (section.nRule == SECTION_VOTE_GATE && HReportView::IsVoteGate()) ||
                             (section.nRule == SECTION_TWO_TONE && bTwoTone) ||
                             (section.nRule == SECTION_FIVE_TONE && !bTwoTone);
        // The method is called only for a wanted section, so one that is left out never counts as
        // a failure.
        if (bWanted && !(this->*section.pfnWrite)(writer))
            return FALSE;
    }
    return TRUE;
}

namespace {

// The title row, the rows and the row that ends the section.
BOOL WriteSection(HSettingsReport& report, HDataWriter& writer, const HDataRow& title, const HRows& rows)
{
    // Stops at the first row that fails, so a failed section may already have some of its rows in
    // the writer.
    if (!report.WriteRow(writer, title))
        return FALSE;
    for (const HDataRow& row : rows) {
        if (!report.WriteRow(writer, row))
            return FALSE;
    }
    // A row of one empty field, which keeps the section apart from the title that follows it.
    return report.WriteRow(writer, {QString()});
}

// The empty second field gives the title the same width as the (label, value) rows below it.
HDataRow Title(const char* pszTitle) { return {QString::fromLatin1(pszTitle), QString()}; }

}  // namespace

namespace {

// A section read from one dialog or page, created unseen on the image: fill adds its rows.
template <class Form, class Fill>
BOOL WriteFormSection(HSettingsReport& report, HDataWriter& writer, BYTE* pImage, const HDataRow& title, Fill fill)
{
    // The form has to be created before fill asks it for labels and values. It is destroyed when
    // this function returns, so fill must put texts into the rows and keep no reference to the
    // form.
    Form form(pImage);
    form.Create();
    HRows rows;
    fill(form, rows);
    // Nothing is written until fill has gathered all rows, so fill itself needs no way to report a
    // write error.
    return WriteSection(report, writer, title, rows);
}

// For titles of the usual two fields. A section with a wider title passes its own row to the other
// overload, as WritePagingCode does.
template <class Form, class Fill>
BOOL WriteFormSection(HSettingsReport& report, HDataWriter& writer, BYTE* pImage, const char* pszTitle, Fill fill)
{
    return WriteFormSection<Form>(report, writer, pImage, Title(pszTitle), fill);
}

// A section of (label, value) rows of the listed items.
template <class Form>
BOOL WriteItemSection(HSettingsReport& report, HDataWriter& writer, BYTE* pImage, const char* pszTitle,
                      std::initializer_list<int> items, HEmpty skip)
{
    // Capturing by reference works because the lambda runs before this call returns, while the
    // list and the skip rule still exist.
    return WriteFormSection<Form>(report, writer, pImage, pszTitle,
                                  [&](Form& form, HRows& rows) { AddItems(rows, form, items, skip); });
}

// A section of the items 0 to the dialog's item count, less nLessAtEnd at the end and the item
// nLeftOut.
template <class Form>
BOOL WriteCountedSection(HSettingsReport& report, HDataWriter& writer, BYTE* pImage, const char* pszTitle,
                         HEmpty skip, int nLessAtEnd = 0, int nLeftOut = -1)
{
    return WriteFormSection<Form>(report, writer, pImage, pszTitle, [&](Form& form, HRows& rows) {
        // The end is taken from the form at run time, so the section follows the form's item
        // count. nLeftOut is an item number, not a position among the rows written.
        AddItemRange(rows, form, 0, form.GetReportCount() - nLessAtEnd, skip, nLeftOut);
    });
}

// (label, value) rows of the items of one control kind, in the order given.
template <class Form>
void AddKindItems(HRows& rows, Form& form, int nKind, std::initializer_list<int> items)
{
    // Combos and edits are numbered separately, so combo 0 and edit 0 are different controls.
    // Unlike AddItems, this writes a row for an empty value as well.
    for (int k : items) {
        // Any kind other than HREPORT_COMBO is read as an edit.
        if (nKind == HREPORT_COMBO)
            rows.push_back({form.GetReportLabelCombo(k), form.GetReportValueCombo(k)});
        else
            rows.push_back({form.GetReportLabelEdit(k), form.GetReportValueEdit(k)});
    }
}

}  // namespace

// Item 3 gets no row of its own: its value goes in front of the value of item 1, under the label
// of item 1. With "AB" in item 3 and "0012" in item 1 the field reads "AB 0012".
BOOL HSettingsReport::WriteHeader(HDataWriter& writer)
{
    return WriteFormSection<HMarketingDialog>(
        *this, writer, m_pImage, "***  Orvane KM610/620 SERIES  ***", [](HMarketingDialog& dialog, HRows& rows) {
            // The name comes from the program's current path, not from the image, and loses its
            // directories: "data/base.bin" gives "base.bin".
            rows.push_back({QStringLiteral("File Name"), QFileInfo(g_strFilePath).fileName()});
            rows.push_back({dialog.GetReportLabel(0), dialog.GetReportValue(0)});
            // The serial number with its model prefix.
            rows.push_back({dialog.GetReportLabel(1), dialog.GetReportValue(3) + QLatin1Char(' ') + dialog.GetReportValue(1)});
            rows.push_back({dialog.GetReportLabel(2), dialog.GetReportValue(2)});
        });
}

// Items with an empty value get no row, so the number of rows can differ from one image to
// another.
BOOL HSettingsReport::WriteHardware(HDataWriter& writer)
{
    return WriteCountedSection<HHardwareDialog>(*this, writer, m_pImage, "***Hardware Parameters***", EMPTY_SKIPPED);
}

BOOL HSettingsReport::WriteOption(HDataWriter& writer)
{
    // Item 10 is placed between 4 and 5 by the list. A number that is not listed gets no row, so a
    // new option item has to be added here by hand.
    return WriteItemSection<HOptionDialog>(*this, writer, m_pImage, "***Option Parameters***", {0, 1, 2, 4, 10, 5, 6},
                                           EMPTY_WRITTEN);
}

BOOL HSettingsReport::WriteScan(HDataWriter& writer)
{
    // Scan Edit and Scan List are kept hidden by the dialog.
    return WriteItemSection<HScanDialog>(*this, writer, m_pImage, "***Scan Parameters***", {0, 1, 2, 3, 4, 6, 8},
                                         EMPTY_WRITTEN);
}

BOOL HSettingsReport::WritePowerSaving(HDataWriter& writer)
{
    return WriteCountedSection<HPowerSavingDialog>(*this, writer, m_pImage, "***Power Saving Parameters***",
                                                   EMPTY_SKIPPED);
}

BOOL HSettingsReport::WriteFrontPanel(HDataWriter& writer)
{
    // The panel LEDs only: the other items' controls are kept hidden.
    return WriteItemSection<HFrontPanelDialog>(*this, writer, m_pImage, "***Front Panel***", {4, 5}, EMPTY_SKIPPED);
}

BOOL HSettingsReport::WriteKeyFunction(HDataWriter& writer)
{
    return WriteFormSection<HKeyFuncDialog>(*this, writer, m_pImage, "***Key Function***",
                                            [](HKeyFuncDialog& dialog, HRows& rows) {
                                                // A key with an empty value still gets its row, so
                                                // this section has COMBO_COUNT rows for any image.
                                                AddItemRange(rows, dialog, 0, HKeyFuncDialog::COMBO_COUNT, EMPTY_WRITTEN);
                                            });
}

// The last two arguments drop one item at the end and item 2. If the dialog counted 6 items, the
// rows would be those of 0, 1, 3 and 4.
BOOL HSettingsReport::WriteEmergency(HDataWriter& writer)
{
    // The group has its place in the channel item; the microphone item never has a value.
    return WriteCountedSection<HEmergencyDialog>(*this, writer, m_pImage, "***Emergency***", EMPTY_WRITTEN, 1, 2);
}

BOOL HSettingsReport::WriteMisc(HDataWriter& writer)
{
    return WriteCountedSection<HMiscDialog>(*this, writer, m_pImage, "***Miscellaneous***", EMPTY_SKIPPED);
}

BOOL HSettingsReport::WriteVoteMenu(HDataWriter& writer)
{
    return WriteFormSection<HVoteMenuDialog>(*this, writer, m_pImage, "***Vote Menu***",
                                             [](HVoteMenuDialog& dialog, HRows& rows) {
                                                 for (int i = 0; i < HVoteMenuDialog::REPORT_ITEMS; ++i) {
                                                     // Fresh strings for each item, so that an item which
                                                     // sets no value is seen as empty and skipped,
                                                     // instead of repeating the text of the one before.
                                                     QString strLabel, strValue;
                                                     dialog.GetReportItem(i, strLabel, strValue);
                                                     // A row here is five fields wide: label, value and
                                                     // three empty fields.
                                                     if (!strValue.isEmpty())
                                                         rows.push_back({strLabel, strValue, QString(), QString(), QString()});
                                                 }
                                             });
}

BOOL HSettingsReport::WritePassword(HDataWriter& writer)
{
    // The pages report the enable states and "----------" for every key and the password.
    HPassPowerOnPage powerOn(m_pImage);
    // Both pages are created before a row is gathered, since their texts go into one shared list
    // of rows.
    powerOn.Create();
    HPassProgrammingPage programming(m_pImage);
    programming.Create();
    HRows rows;
    AddItemRange(rows, powerOn, 0, HPassPowerOnPage::REPORT_COUNT, EMPTY_WRITTEN);
    // This second title is an ordinary row inside the section, so no empty row comes before it,
    // and one end row closes both parts.
    rows.push_back(Title("***Programming Password***"));
    // The programming page gives one combo row and then one edit row, each numbered 0 within its
    // own kind.
    AddKindItems(rows, programming, HREPORT_COMBO, {0});
    AddKindItems(rows, programming, HREPORT_EDIT, {0});
    return WriteSection(*this, writer, Title("***Password***"), rows);
}

BOOL HSettingsReport::WriteDsub(HDataWriter& writer)
{
    HDsubPortPage port(m_pImage);
    port.Create();
    HDsubChannelPage channels(m_pImage);
    channels.Create();
    HRows rows;
    // The port rows come first and the channel rows follow without a heading, as both belong to
    // one title.
    AddItemRange(rows, port, 0, HDsubPortPage::REPORT_COUNT, EMPTY_WRITTEN);
    AddItemRange(rows, channels, 0, HDsubChannelPage::REPORT_COUNT, EMPTY_WRITTEN);
    return WriteSection(*this, writer, Title("***DSUB-15***"), rows);
}

BOOL HSettingsReport::WriteDirectCh(HDataWriter& writer)
{
    // The two entries the dialog shows.
    return WriteItemSection<HDirectChDialog>(*this, writer, m_pImage, "***Direct CH Parameters***", {0, 1}, EMPTY_WRITTEN);
}

BOOL HSettingsReport::WriteSignallingType(HDataWriter& writer)
{
    return WriteFormSection<HSignallingTypeDialog>(*this, writer, m_pImage, "***Signaling Type***",
                                                   [](HSignallingTypeDialog& dialog, HRows& rows) {
                                                       // The combo text of the dialog. The choice between
                                                       // the 2-tone and 5-tone sections does not depend on
                                                       // it, as WriteSections reads the type from the image
                                                       // itself.
                                                       AddKindItems(rows, dialog, HREPORT_COMBO, {0});
                                                   });
}

BOOL HSettingsReport::WriteDtmfAni(HDataWriter& writer)
{
    // Transmit, speed and delay, then the code; the ANI type is not reported.
    return WriteFormSection<HDtmfAniDialog>(*this, writer, m_pImage, "***ANI Parameters***",
                                            [](HDtmfAniDialog& dialog, HRows& rows) {
                                                // The list sets the row order, so combo 3 comes
                                                // before combo 2.
                                                AddKindItems(rows, dialog, HREPORT_COMBO, {1, 3, 2});
                                                AddKindItems(rows, dialog, HREPORT_EDIT, {0});
                                            });
}

BOOL HSettingsReport::WriteDtmfSetting(HDataWriter& writer)
{
    // Row 7, the paging type, is kept hidden by the dialog.
    return WriteFormSection<HDtmfSettingDialog>(*this, writer, m_pImage, "***DTMF Setting Parameters***",
                                                [](HDtmfSettingDialog& dialog, HRows& rows) {
                                                    AddKindItems(rows, dialog, HREPORT_COMBO, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10});
                                                });
}

BOOL HSettingsReport::WriteDtmfCode(HDataWriter& writer)
{
    return WriteFormSection<HDtmfCodeDialog>(*this, writer, m_pImage, "***DTMF Code***",
                                             [](HDtmfCodeDialog& dialog, HRows& rows) {
                                                 // All ten codes get a row, an empty one too, so a
                                                 // code's place in the section does not depend on the
                                                 // others.
                                                 AddKindItems(rows, dialog, HREPORT_EDIT, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
                                             });
}

BOOL HSettingsReport::WritePagingCode(HDataWriter& writer)
{
    // Four fields, to match the label and the three columns of the rows below.
    const HDataRow title = {QStringLiteral("***Paging Code***"), QString(), QString(), QString()};
    return WriteFormSection<HPagingCodeDialog>(
        *this, writer, m_pImage, title, [](HPagingCodeDialog& dialog, HRows& rows) {
            // The first heading stays empty because it stands above the row labels.
            rows.push_back({QString(), QStringLiteral("Code"), QStringLiteral("Status"), QStringLiteral("Action")});
            for (int n = 0; n < HPagingCodeDialog::ROW_COUNT; ++n)
                rows.push_back(HDataRow{dialog.GetReportLabelCode(n)} + dialog.GetReportColumnsCode(n));
        });
}

BOOL HSettingsReport::Write5ToneCommon(HDataWriter& writer)
{
    // Items the firmware of the image does not know yet are left out.
    H5ToneCommon1Page common1(m_pImage);
    // This method writes two sections under one row of kSections, so they are always written
    // together and in this order.
    common1.Create();
    HRows rows1;
    for (int i = 0; i < common1.GetReportCount(); ++i) {
        // Items 0 to 28 are offered on any firmware, those from 29 on only from SIDE_TONE_FIRMWARE
        // up. An item that passes this test can still be skipped for an empty value.
        if (i < 29 || g_nFirmwareVersion >= H5ToneCommon1Page::SIDE_TONE_FIRMWARE)
            AddItems(rows1, common1, {i}, EMPTY_SKIPPED);
    }
    // The first section is written out before the second page is created, so a failed write ends
    // the method without building that page.
    if (!WriteSection(*this, writer, Title("***5-Tone Common Paramerters1***"), rows1))
        return FALSE;
    H5ToneCommon2Page common2(m_pImage);
    common2.Create();
    HRows rows2;
    // Item 26 is left out unless the firmware is an extended one; -1 leaves out nothing.
    AddItemRange(rows2, common2, 0, common2.GetReportCount(), EMPTY_SKIPPED, IsExtendedFirmware() ? -1 : 26);
    return WriteSection(*this, writer, Title("***5-Tone Common Paramerters2***"), rows2);
}

namespace {

// A grid section: the column titles, then the data rows from nFirstRow that are wanted, each
// of nFields fields (the columns fill them from the first, the rest stay empty).
template <class Form, class Wanted>
void AddGridRows(HRows& rows, const Form& form, const std::vector<int>& columns, int nFields, int nFirstRow,
                 Wanted wanted)
{
    // The row starts with nFields empty fields and is then filled by index, so nFields must be at
    // least the number of columns. Fields beyond the columns stay empty and keep all rows equally
    // wide.
    HDataRow titles(nFields);
    for (std::size_t k = 0; k < columns.size(); ++k)
        titles[static_cast<qsizetype>(k)] = form.GetReportLabelColumn(columns[k]);
    rows.push_back(titles);
    // wanted gets the row number of the grid, heading rows included. A caller that tests entries
    // has to subtract the fixed rows first.
    for (int r = nFirstRow; r < form.GetGridRows(); ++r) {
        if (!wanted(r))
            continue;
        // Fields are filled by position in the list, not by column number: with the columns 0, 1
        // and 3, the text of column 3 lands in field 2, under the title taken from the same place.
        HDataRow cells(nFields);
        for (std::size_t k = 0; k < columns.size(); ++k)
            cells[static_cast<qsizetype>(k)] = form.GetReportValueCell(r, columns[k]);
        rows.push_back(cells);
    }
}

// For grids that report all their data rows, whether or not an entry is in use.
constexpr auto kEveryRow = [](int) { return true; };

// nEnd is not included: 0 and 3 give the columns 0, 1 and 2. A start at or past the end gives an
// empty list.
std::vector<int> ColumnRange(int nFirst, int nEnd)
{
    std::vector<int> columns;
    for (int c = nFirst; c < nEnd; ++c)
        columns.push_back(c);
    return columns;
}

// The rows of a section that follow its grid have the grid's field count.
void PadRows(HRows& rows, std::size_t nFirst, int nFields)
{
    // nFirst is the index of the first row after the grid. A row of 2 fields gets three empty ones
    // when nFields is 5; a row that is already wide enough stays as it is.
    for (std::size_t i = nFirst; i < rows.size(); ++i) {
        while (rows[i].size() < nFields)
            rows[i] << QString();
    }
}

}  // namespace

BOOL HSettingsReport::Write2ToneTable(HDataWriter& writer)
{
    // The 15 tone frequencies and the decode band width; the group preset chooser is no setting.
    return WriteFormSection<H2ToneTableDialog>(*this, writer, m_pImage, "***2-Tone Table***",
                                               [](H2ToneTableDialog& dialog, HRows& rows) {
                                                   // The frequencies are edits and the band width is a
                                                   // combo, so two calls are needed, and their order is
                                                   // the order in the file.
                                                   AddKindItems(rows, dialog, HREPORT_EDIT, {0, 1, 2, 3, 4, 5, 6, 7, 8,
                                                                                             9, 10, 11, 12, 13, 14});
                                                   AddKindItems(rows, dialog, HREPORT_COMBO, {1});
                                               });
}

BOOL HSettingsReport::Write2ToneSystem(HDataWriter& writer)
{
    return WriteFormSection<H2ToneSystemDialog>(*this, writer, m_pImage, "***2-Tone System***",
                                                [](H2ToneSystemDialog& dialog, HRows& rows) {
                                                    // Data starts at grid row 2; the titles come from
                                                    // the column labels instead of the rows above it.
                                                    AddGridRows(rows, dialog, ColumnRange(0, H2ToneSystemDialog::COLUMN_COUNT),
                                                                H2ToneSystemDialog::COLUMN_COUNT, 2, kEveryRow);
                                                });
}

BOOL HSettingsReport::Write2ToneDecode(HDataWriter& writer)
{
    H2ToneDecodePage decode(m_pImage);
    decode.Create();
    H2ToneDecOptPage option(m_pImage);
    option.Create();
    HRows rows;
    AddGridRows(rows, decode, ColumnRange(0, H2ToneDecodePage::COLUMN_COUNT), H2ToneDecodePage::COLUMN_COUNT, 2,
                kEveryRow);
    // Taken after the grid rows and before the option rows, so it is the index of the first row
    // that needs padding.
    const std::size_t nOptions = rows.size();
    AddItemRange(rows, option, 0, option.GetReportCount(), EMPTY_SKIPPED);
    // Has to follow the adding of the options, since it only widens rows that are already in the
    // list.
    PadRows(rows, nOptions, H2ToneDecodePage::COLUMN_COUNT);
    return WriteSection(*this, writer, Title("***2-Tone Decode***"), rows);
}

BOOL HSettingsReport::Write2ToneEncode(HDataWriter& writer)
{
    H2ToneEncTablePage table(m_pImage);
    table.Create();
    H2ToneEncOptPage option(m_pImage);
    option.Create();
    H2ToneEncodeData entries;
    // Loaded from the same image as the table page, so that the used flags and the grid rows
    // describe the same entries.
    entries.Load(m_pImage);
    HRows rows;
    // Entry numbers start at 0 below the fixed rows: with 2 fixed rows, grid row 2 is entry 0 and
    // grid row 5 is entry 3.
    const int nFixed = table.GetGridFixedRows();
    AddGridRows(rows, table, ColumnRange(0, H2ToneEncTablePage::COLUMN_COUNT), H2ToneEncTablePage::COLUMN_COUNT,
                nFixed, [&](int r) { return entries.IsEntryUsed(r - nFixed) != FALSE; });
    // Marks where the grid ends. Unused entries have been left out by now, so this cannot be
    // worked out from the grid's row count.
    const std::size_t nOptions = rows.size();
    // The periods and delays, then the call keys and PTT call (two combos are no settings of
    // their own).
    AddKindItems(rows, option, HREPORT_EDIT, {0, 1, 2, 3, 4});
    AddKindItems(rows, option, HREPORT_COMBO, {0, 1, 2, 5});
    PadRows(rows, nOptions, H2ToneEncTablePage::COLUMN_COUNT);
    return WriteSection(*this, writer, Title("***2-Tone Encode***"), rows);
}

BOOL HSettingsReport::Write5ToneTable(HDataWriter& writer)
{
    // The twelve standards side by side, one row per tone digit and period.
    return WriteFormSection<H5ToneTableDialog>(
        *this, writer, m_pImage, "***5-Tone Table***", [](H5ToneTableDialog& dialog, HRows& rows) {
            // Column 0 holds the row labels and has no title, so the titles start with an empty
            // field and the loops with column 1.
            HDataRow titles = {QString()};
            for (int c = 1; c < H5ToneTableDialog::COLUMN_COUNT; ++c)
                titles << dialog.GetReportLabelColumn(c);
            rows.push_back(titles);
            for (int r = H5ToneTableDialog::FIXED_ROWS; r < dialog.GetGridRows(); ++r) {
                // The label and the columns from 1 on make COLUMN_COUNT fields, as many as in the
                // title row.
                HDataRow cells = {dialog.GetReportLabelRow(r)};
                for (int c = 1; c < H5ToneTableDialog::COLUMN_COUNT; ++c)
                    cells << dialog.GetReportValueCell(r, c);
                rows.push_back(cells);
            }
        });
}

BOOL HSettingsReport::Write5ToneSystem(HDataWriter& writer)
{
    // Two columns are no settings of their own; the lead-in tone column only on firmware that
    // knows it. The row keeps its 25 fields either way.
    constexpr int kFields = 25;
    return WriteFormSection<H5ToneSystemDialog>(
        *this, writer, m_pImage, "***5-Tone System***", [](H5ToneSystemDialog& dialog, HRows& rows) {
            // Leaving out a column moves the later ones to the left: field 11 shows column 11 on
            // extended firmware and column 12 on other firmware. The titles move with the values,
            // since both are taken from this list.
            std::vector<int> columns;
            for (int c = 0; c < H5ToneSystemDialog::COLUMN_COUNT; ++c) {
                if (c != 17 && c != 18 && (c != 11 || IsExtendedFirmware()))
                    columns.push_back(c);
            }
            // The list must not hold more than kFields columns, because AddGridRows fills one
            // field for each. A larger COLUMN_COUNT may therefore need a larger kFields.
            AddGridRows(rows, dialog, columns, kFields, 2, kEveryRow);
        });
}

BOOL HSettingsReport::Write5ToneDecode(HDataWriter& writer)
{
    H5ToneDecodeData entries;
    entries.Load(m_pImage);
    return WriteFormSection<H5ToneDecodeDialog>(
        *this, writer, m_pImage, "***5-Tone Decode***", [&entries](H5ToneDecodeDialog& dialog, HRows& rows) {
            // Columns 0 to 17, then 20 and 21: 20 fields in all, with 18 and 19 left out. The
            // field count below is taken from this list, so no field stays unfilled.
            std::vector<int> columns = ColumnRange(0, 18);
            columns.push_back(20);
            columns.push_back(21);
            const int nFixed = dialog.GetGridFixedRows();
            AddGridRows(rows, dialog, columns, static_cast<int>(columns.size()), nFixed,
                        [&](int r) { return entries.IsEntryUsed(r - nFixed) != FALSE; });
        });
}

BOOL HSettingsReport::Write5ToneEncode(HDataWriter& writer)
{
    H5ToneEncodeData entries;
    // The entries are loaded before the dialog is created and outlive it, as the row test in the
    // lambda reads them by reference.
    entries.Load(m_pImage);
    return WriteFormSection<H5ToneEncodeDialog>(
        *this, writer, m_pImage, "***5-Tone Encode***", [&entries](H5ToneEncodeDialog& dialog, HRows& rows) {
            // The used test needs an entry number, so the fixed rows are subtracted from the grid
            // row.
            const int nFixed = dialog.GetGridFixedRows();
            AddGridRows(rows, dialog, ColumnRange(0, H5ToneEncodeDialog::COLUMN_COUNT), H5ToneEncodeDialog::COLUMN_COUNT,
                        nFixed, [&](int r) { return entries.IsEntryUsed(r - nFixed) != FALSE; });
        });
}

BOOL HSettingsReport::WriteChannelData(HDataWriter& writer)
{
    HReportView view;
    // The view and the group dialog read the same image, so the group numbers of the one fit the
    // heading lines of the other.
    view.LoadImageData(m_pImage);
    HChannelGroupDialog groups(m_pImage);
    groups.Create();
    const HChannels& channels = view.GetChannels();
    HRows rows;
    // No group has this number, so the first listed channel opens with a heading.
    int nPreviousGroup = -1;
    for (int ch = 0; ch < channels.GetMaxChannel(); ++ch) {
        int nGroup = 0;
        // Besides filtering, this call sets nGroup, which the column rules and the heading below
        // depend on.
        if (!view.IsListed(ch, nGroup))
            continue;
        HDataRow titles, fields;
        // Title and text are added under the same test, so they stay in line. The rules may depend
        // on the group, so the width of the rows can change from group to group.
        for (const HChannelColumn& column : HChannelColumns::Columns()) {
            if (HChannelColumns::Applies(column.nFileRule, view, nGroup)) {
                titles << QString::fromLatin1(column.pszTitle);
                fields << column.pfnText(view, ch);
            }
        }
        // Each group opens with its heading and the titles of its columns.
        if (nGroup != nPreviousGroup) {
            rows.push_back({groups.GetReportLine(nGroup)});
            rows.push_back(titles);
            nPreviousGroup = nGroup;
        }
        rows.push_back(fields);
    }
    // With no listed channel the section is just its title and end row.
    return WriteSection(*this, writer, Title("***CHANNEL DATA***"), rows);
}
