/*
 * Answers questions about the loaded model and firmware from the global values, plays sound files,
 * keeps grid column widths in the settings file and does small number conversions. The predicates
 * without model arguments read the globals at each call and cache nothing. The width functions
 * share one text format: saving writes it from the grid, loading parses it into the caller's
 * table, and a last step copies the table into the grid.
 */
#include "HGlobalFunc.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "HCommonFunc.h"
#include "HGlobals.h"
#include "HProfile.h"
#include "HProgramPath.h"
#include "HSoundService.h"

BOOL IsAusCbRegion(int nMode, int /*nFirmwareVersion*/, int /*nMarketType*/, int nFirmwareType)
{
    return (nMode != 1 && nFirmwareType == 10) ? TRUE : FALSE;
}

BOOL IsExtendedFirmware()
{
    return ((g_nMarketType == 7 && g_nFirmwareVersion >= 146) || (g_nMarketType == 8 && g_nFirmwareVersion >= 147)
            || g_nFirmwareType == 10)
               ? TRUE
               : FALSE;
}

BOOL IsAusCbActive(int bFlag)
{
    if (g_nFirmwareType != 10)
        return FALSE;
    // The flag matters just in hidden mode 1; in another mode the answer is TRUE whatever bFlag
    // holds.
    return (bFlag != 0 && g_nHiddenMode == 1) ? FALSE : TRUE;
}

BOOL IsNormalMode() { return g_nHiddenMode == 0 ? TRUE : FALSE; }

QString GetModuleDirectory() { return HPlatform::ProgramDirectory(); }

QString RemoveMnemonic(const QString& strText)
{
    // The first mnemonic found among "(&!)".."(&Z)", then among "(&a)".."(&z)", goes everywhere
    // it occurs; a caption without one loses its bare '&' markers instead.
    const auto removeFirstOf = [](QString& text, char first, char last) {
        // The search follows character order, not position in the text: in "X(&B)(&A)" the marker
        // "(&A)" is found first and "(&B)" stays.
        for (char c = first; c <= last; ++c) {
            const QString marker = QStringLiteral("(&") + QLatin1Char(c) + QLatin1Char(')');
            if (text.contains(marker)) {
                text.remove(marker);
                return true;
            }
        }
        return false;
    };
    QString text = strText;
    if (removeFirstOf(text, '!', 'Z') || removeFirstOf(text, 'a', 'z'))
        return text;
    text.remove(QLatin1Char('&'));
    return text;
}

BOOL PlayWaveFile(const QString& strPath)
{
    if (!QFileInfo(strPath).isFile())
        return FALSE;
    return HPlatform::PlayWaveAsync(strPath);
}

BOOL PlayToneSample(const QString& strName)
{
    if (strName == QLatin1String("-"))
        return FALSE;
    // The module directory already ends in '/', so the folder name is appended directly.
    const QString strPath = GetModuleDirectory() + QStringLiteral("Tone_sample/") + strName + QStringLiteral(".wav");
    const BOOL bPlayed = PlayWaveFile(strPath);
    if (!bPlayed)
        MessageBoxFormat1(61466, MB_OK, MB_ICONEXCLAMATION, strPath);
    return bPlayed;
}

namespace {

const QString kGridWidthKey = QStringLiteral("Grid_Width");
constexpr int kColumnGroups = 20;

// Counts the rows before the one whose nCurWidth is -1; a table without that end row would be read
// past its end. A null table has no rows.
int TableRows(const HGridColumnRow* pTable)
{
    int m = 0;
    if (pTable)
        while (pTable[m].nCurWidth != -1)
            ++m;
    return m;
}

// The numbers that a comma ends; a number that does not parse counts as 0 (never applied).
std::vector<int> StoredWidths(const QString& strText)
{
    std::vector<int> widths;
    const QByteArray text = strText.toLatin1();
    qsizetype start = 0;
    // Text after the last comma is not a number of the list: "80,,60,50" gives 80, 0 and 60.
    for (qsizetype comma; (comma = text.indexOf(',', start)) >= 0; start = comma + 1) {
        const QByteArray number = text.mid(start, comma - start);
        widths.push_back(static_cast<int>(std::strtol(number.constData(), nullptr, 10)));
    }
    return widths;
}

}  // namespace

void SaveGridWidth(const HGridColumns& grid, const QString& strSection)
{
    QString text;
    // The last width gets its comma too, because StoredWidths takes a number only when a comma
    // ends it.
    for (int i = 0; i < grid.GetColumnCount(); ++i)
        text += QString::number(grid.GetColumnWidth(i)) + QLatin1Char(',');
    HProfile::WriteProfileString(strSection, kGridWidthKey, text);
}

void ApplyGridWidth(HGridColumns& grid, const HGridColumnRow* pTable)
{
    // A grid with more columns than the table has rows leaves the extra columns alone.
    const int nCount = std::min(grid.GetColumnCount(), TableRows(pTable));
    for (int i = 0; i < nCount; ++i)
        if (pTable[i].nCurWidth > 0 && pTable[i].nNewWidth > 0)
            grid.SetColumnWidth(i, pTable[i].nNewWidth);
}

void LoadGridWidth(HGridColumns& grid, const QString& strSection, HGridColumnRow* pTable)
{
    grid.SetPropertyById(GRID_DISPID_66, 1);
    grid.SetPropertyById(GRID_DISPID_173, 300);

    const std::vector<int> widths = StoredWidths(HProfile::GetProfileString(strSection, kGridWidthKey, QString()));
    const int n = static_cast<int>(widths.size());
    const int m = TableRows(pTable);

    // With nothing stored and a non-empty table neither branch runs, so the nNewWidth values the
    // caller left in the table are applied.
    if (n > 0 && n < m) {
        // A shorter list from an older layout: only whole column groups that the list still
        // covers take its widths; the groups added since keep their design widths.
        int aCount[kColumnGroups] = {};
        for (int i = 0; i < m; ++i)
            if (pTable[i].nGroup >= 0 && pTable[i].nGroup < kColumnGroups)
                ++aCount[pTable[i].nGroup];
        int g = kColumnGroups;
        // Finds the first group that the list no longer covers completely. With groups 0,0,1,1,2
        // and three stored widths the totals run 2, 4; 4 exceeds 3, so g becomes 1, rows 0 and 1
        // take the first two widths and the third is dropped.
        for (int nTotal = 0, k = 0; k < kColumnGroups; ++k) {
            nTotal += aCount[k];
            if (nTotal > n) {
                g = k;
                break;
            }
        }
        int next = 0;
        // The list has its own index because rows of uncovered groups may lie between the covered
        // ones and must not use up a width.
        for (int i = 0; i < m && next < n; ++i)
            if (pTable[i].nGroup >= 0 && pTable[i].nGroup < g)
                pTable[i].nNewWidth = widths[next++];
    } else if (n >= m) {
        for (int i = 0; i < m; ++i)
            pTable[i].nNewWidth = widths[i];
    }
    ApplyGridWidth(grid, pTable);
}

double RoundValue(double x, int nScale)
{
    // For x = 1.26 and a scale of 2, y is 25.2, which becomes 25 and gives 1.25; with a scale of
    // 1, 12.6 becomes 13 and gives 1.3.
    const double y = (nScale != 0) ? x * nScale * 10 : x;
    double n = std::trunc(y);
    if (y - n >= 0.5)
        n += 1.0;
    return (nScale != 0) ? n / nScale / 10 : n;
}

BYTE ToSignMagnitude(int v)
{
    // Negating as unsigned avoids the overflow that -v has for the smallest int. -5 gives 5 | 0x80
    // = 0x85; the magnitude has to fit in seven bits.
    if (v < 0)
        return static_cast<BYTE>((0u - static_cast<unsigned>(v)) | 0x80u);
    return static_cast<BYTE>(v);
}

BYTE ClampByte(int v, BYTE nLow, BYTE nHigh)
{
    // The comparisons are made as int, before narrowing, so 300 ends at nHigh instead of wrapping
    // to 44.
    if (v < nLow)
        return nLow;
    if (v > nHigh)
        return nHigh;
    return static_cast<BYTE>(v);
}
