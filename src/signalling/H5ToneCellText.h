#pragma once
// The characters the 5-tone code cells take: tone digits 0-9 and A-E, upper-cased, at most 8.
// Typing, the in-cell editor's own paste and the grid's paste all go through these rules (the
// tags through the signalling grids' tag rules), so nothing the code accessor cannot store
// ever reaches it.
#include <QString>

namespace H5ToneCellText {

constexpr int MAX_LENGTH = 8;

// A key typed into the code editor: Backspace, Enter and Esc pass; any other key comes back
// upper-cased, or 0 when a code cannot hold it.
int FilterCodeKey(int nKey);
// A whole text: TRUE with it upper-cased when every character is a tone digit; else FALSE.
bool CheckCodeText(const QString& strText, QString& strUpper);

// A pasted text as a whole: TRUE with the upper-cased text when every character is taken and
// there are at most 8; FALSE (and strOut untouched) otherwise.
bool AcceptCodeText(const QString& strText, QString& strOut);
bool AcceptTagText(const QString& strText, QString& strOut);

}  // namespace H5ToneCellText
