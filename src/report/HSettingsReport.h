#pragma once
// File > Export to CSV: every setting of the image in one CSV file the user chooses. Each
// section creates the settings dialog that owns its data, unseen, and writes what the dialog
// reports: a title row, (label, value) rows or grid rows, and an empty row that ends the
// section. The image is only read.
#include <QString>

#include "HDataWriter.h"
#include "HTypes.h"

class HCsvFileWriter;

class HSettingsReport {
public:
    HSettingsReport();
    virtual ~HSettingsReport();
    HSettingsReport(const HSettingsReport&) = delete;
    HSettingsReport& operator=(const HSettingsReport&) = delete;

    // Asks for the file, writes every section and reports its own failures (strings 32 and
    // 33). TRUE only when the whole file was written and closed.
    BOOL ExportCsv(BYTE* pImage);

    // The sections in the file's order; FALSE at the first row that cannot be written.
    BOOL WriteSections(HDataWriter& writer);
    BOOL WriteRow(HDataWriter& writer, const HDataRow& row);
    // "None" nothing, "00" the file could not be opened, "01" the file could not be written.
    static void ShowFileError(const QString& strErrorCode, const QString& strPath);

    // ---- Sections ----
    BOOL WriteHeader(HDataWriter& writer);
    BOOL WriteHardware(HDataWriter& writer);
    BOOL WriteOption(HDataWriter& writer);
    BOOL WriteScan(HDataWriter& writer);
    BOOL WritePowerSaving(HDataWriter& writer);
    BOOL WriteFrontPanel(HDataWriter& writer);
    BOOL WriteKeyFunction(HDataWriter& writer);
    BOOL WriteEmergency(HDataWriter& writer);
    BOOL WriteMisc(HDataWriter& writer);
    BOOL WriteVoteMenu(HDataWriter& writer);
    BOOL WritePassword(HDataWriter& writer);
    BOOL WriteDsub(HDataWriter& writer);
    BOOL WriteDirectCh(HDataWriter& writer);
    BOOL WriteSignallingType(HDataWriter& writer);
    BOOL WriteDtmfAni(HDataWriter& writer);
    BOOL WriteDtmfSetting(HDataWriter& writer);
    BOOL WriteDtmfCode(HDataWriter& writer);
    BOOL WritePagingCode(HDataWriter& writer);
    BOOL Write2ToneTable(HDataWriter& writer);
    BOOL Write2ToneSystem(HDataWriter& writer);
    BOOL Write2ToneDecode(HDataWriter& writer);
    BOOL Write2ToneEncode(HDataWriter& writer);
    BOOL Write5ToneCommon(HDataWriter& writer);
    BOOL Write5ToneTable(HDataWriter& writer);
    BOOL Write5ToneSystem(HDataWriter& writer);
    BOOL Write5ToneDecode(HDataWriter& writer);
    BOOL Write5ToneEncode(HDataWriter& writer);
    BOOL WriteChannelData(HDataWriter& writer);

    void SetImage(BYTE* pImage) { m_pImage = pImage; }

private:
    BYTE* m_pImage = nullptr;
};
