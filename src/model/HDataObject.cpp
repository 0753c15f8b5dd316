/*
 * Provides the empty defaults that records fall back on: no table setup and a placeholder list.
 */
#include "HDataObject.h"

namespace {
const HComboItem kDummyItems[] = {
    {"Dummy", 0, 1},
};
} // namespace

HDataObject::~HDataObject() = default;

void HDataObject::InitItemTable()
{
}

const HComboItem* HDataObject::DummyItems()
{
    return kDummyItems;
}
