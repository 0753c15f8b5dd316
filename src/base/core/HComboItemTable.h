#pragma once
// Static descriptions of combo contents. The settings records own constant tables of these
// and hand them to the combos per field; the combos (HItemCombo) show them.

struct HComboItemTable {
    int nType;              // 0-5 built-in two-entry lists, 6 explicit item list, 7 numeric list, else empty
    int nCount;             // type 6: rows of the item array; type 7: entries, the extra first entry included
    char szFirstText[24];   // type 7: text of an extra first entry ("OFF", "Infinity"); empty = none
    int nStart;             // type 7: value of the first numeric entry, in tenths
    int nStep;              // type 7: increment between entries, in tenths
    char szUnit[16];        // type 7: text after the number ("min", " sec")
    int nDecimal;           // type 7: 1 = one decimal ("%3.1f"), otherwise an integer
};

struct HComboItem {
    char szText[20];        // the entry's text
    int nValue;             // the record value it stands for (item data)
    int bEnable;            // non-zero: offered; zero: never listed
};
