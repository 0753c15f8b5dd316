#pragma once
// Base of the settings records: an array of field values loaded from and stored into the memory
// image through the record's descriptor table, plus, for combo fields, pointers to the constant
// item tables that describe each combo's contents. Records are plain values owned by whoever
// builds them; they never own the image.
#include "HComboItemTable.h"
#include "HTypes.h"  // records take the image as BYTE* and answer BOOL

class HDataObject {
public:
    HDataObject() = default;
    virtual ~HDataObject();

    HDataObject(const HDataObject&) = default;
    HDataObject& operator=(const HDataObject&) = default;

    // Points the record's item-table and item-list pointers at its constant tables.
    virtual void InitItemTable();

    // The shared one-row list of the fields that have no list of their own (numeric lists,
    // built-in two-entry lists); its text is "Dummy".
    static const HComboItem* DummyItems();
};
