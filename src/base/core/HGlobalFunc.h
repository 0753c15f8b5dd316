#pragma once
// Program-wide predicates and helpers: the model and firmware switches, the program folder,
// menu mnemonics, tone samples, grid column widths in the settings file, small numerics.
#include <QString>
#include "HGridColumns.h"
#include "HTypes.h"

// TRUE when nMode is not 1 and the region code is 10 (version and type are not looked at).
BOOL IsAusCbRegion(int nMode, int nFirmwareVersion, int nMarketType, int nFirmwareType);
// The extended firmware items: type 7 from version 146, type 8 from 147, or the AUS CB model.
BOOL IsExtendedFirmware();
// The AUS CB model, unless bFlag is set while the customising path runs.
BOOL IsAusCbActive(int bFlag);
BOOL IsNormalMode();

// Folder of the program file with its trailing '/'.
QString GetModuleDirectory();

// "Scan(&S)" -> "Scan", "&File" -> "File", "A&B(&C)" -> "A&B".
QString RemoveMnemonic(const QString& strText);

// Plays "Tone_sample/<name>.wav" beside the program; "-" plays nothing. A sample that cannot
// be played is reported (string 61466 with its path). TRUE when playing started.
BOOL PlayToneSample(const QString& strName);
// TRUE when the path names a file (not a folder) and playing it started.
BOOL PlayWaveFile(const QString& strPath);

// Key "Grid_Width" of the section in the application's settings file: "w0,w1,...,".
void SaveGridWidth(const HGridColumns& grid, const QString& strSection);
// Reads the stored widths into the table's widths to apply, then applies them.
void LoadGridWidth(HGridColumns& grid, const QString& strSection, HGridColumnRow* pTable);
// Sets every shown column (current width above 0) that has a width to apply above 0.
void ApplyGridWidth(HGridColumns& grid, const HGridColumnRow* pTable);

// x rounded to a multiple of 1/(10 x nScale), or to an integer for a scale of 0.
double RoundValue(double x, int nScale);
// Bit 7 the sign, bits 0-6 the magnitude.
BYTE ToSignMagnitude(int v);
// v limited to nLow..nHigh.
BYTE ClampByte(int v, BYTE nLow, BYTE nHigh);
