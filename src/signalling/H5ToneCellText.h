#pragma once
// The characters the 5-tone code and tag cells take: codes are tone digits 0-9 and A-E, tags
// letters, digits and "[]_ %<>*+-/"; both are upper-cased and at most 8 characters long.
// Typing, the in-cell editor's own paste and the grid's paste all go through these rules,
// so nothing the code accessor cannot store ever reaches it.
#include <QString>

namespace H5ToneCellText {

constexpr int MAX_LENGTH = 8;

// A key typed into the cell editor: Backspace, Enter and Esc pass; any other key comes back
// upper-cased, or 0 when the cell does not take it.
int FilterCodeKey(int nKey);
int FilterTagKey(int nKey);

// What the editor holds, as typing would have left it: characters the cell does not take
// dropped, the rest upper-cased, at most 8 of them.
QString FilterCodeText(const QString& strText);
QString FilterTagText(const QString& strText);

// A pasted text as a whole: TRUE with the upper-cased text when every character is taken and
// there are at most 8; FALSE (and strOut untouched) otherwise.
bool AcceptCodeText(const QString& strText, QString& strOut);
bool AcceptTagText(const QString& strText, QString& strOut);

}  // namespace H5ToneCellText
