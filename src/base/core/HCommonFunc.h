#pragma once
// Small helpers shared by the whole program: rounding of computed values, the check of an
// image-sized file, and message boxes whose texts come from the string table by number.
#include <QString>
#include "HTypes.h"

// x rounded to the nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
double RoundOff(double x);

// a rounded up to a multiple of b (13, 4 -> 16); b of 0 gives a unchanged.
int RoundUp(int a, int b);

// 0 readable, 1 missing, a folder or cannot be opened, 2 opened but empty.
int CheckFileReadable(const QString& strPath);

// 0 readable with nSize bytes, 1 missing (or a folder) or unreadable, 2 empty, 3 another size.
// The size is checked before the file is opened.
int CheckFile(const QString& strPath, int nSize);

// Replaces "%1" and "%2" in one pass: an insert that itself holds "%1" or "%2" is left as it is.
// FormatString1 leaves a "%2" of the text standing.
QString FormatString1(const QString& strText, const QString& str1);
QString FormatString2(const QString& strText, const QString& str1, const QString& str2);

// The string-table text of nId in a box of style nButtons | nIcon; the help context is nId.
int MessageBoxById(UINT nId, UINT nButtons, UINT nIcon);
// The same with "%1" (and "%2") replaced by the inserts; help context 0.
int MessageBoxFormat1(UINT nId, UINT nButtons, UINT nIcon, const QString& str1);
int MessageBoxFormat2(UINT nId, UINT nButtons, UINT nIcon, const QString& str1, const QString& str2);
