#pragma once
// The program's string table: every text that a message box, a status-bar prompt or a
// dialog shows by number. The entries live in strings/*.inc, one file per part of the
// program, so each part keeps its own texts.
#include <QString>
#include "HTypes.h"

struct HStringEntry {
    UINT nId;
    const char* pszText;  // UTF-8
};

// The text of the entry, or an empty text when the table has none.
QString LoadStringById(UINT nId);
BOOL HasStringId(UINT nId);

// The whole table in id order (for checks of the table itself).
const HStringEntry* StringTableBegin();
const HStringEntry* StringTableEnd();
