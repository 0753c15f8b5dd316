/*
 * Looks up the program's texts by number. The entries from the included lists are copied, on the
 * first call, into one vector sorted by id; lookups search it by bisection, and the begin and end
 * functions expose the same vector.
 */
#include "HStringTable.h"

#include <algorithm>
#include <vector>

namespace {

const HStringEntry g_aStrings[] = {
#include "strings/base.inc"
#include "strings/model.inc"
#include "strings/serial.inc"
#include "strings/shell.inc"
#include "strings/common.inc"
#include "strings/signalling.inc"
#include "strings/report.inc"
};

const std::vector<HStringEntry>& Sorted()
{
    static const std::vector<HStringEntry> sorted = [] {
        std::vector<HStringEntry> v(std::begin(g_aStrings), std::end(g_aStrings));
        // Stable, so of two entries with the same id the one included first stays in front, and
        // lower_bound finds that one.
        std::stable_sort(v.begin(), v.end(), [](const HStringEntry& a, const HStringEntry& b) { return a.nId < b.nId; });
        return v;
    }();
    return sorted;
}

const HStringEntry* Find(UINT nId)
{
    const auto& v = Sorted();
    auto it = std::lower_bound(v.begin(), v.end(), nId, [](const HStringEntry& e, UINT id) { return e.nId < id; });
    return (it != v.end() && it->nId == nId) ? &*it : nullptr;
}

}  // namespace

QString LoadStringById(UINT nId)
{
    const HStringEntry* e = Find(nId);
    return e ? QString::fromUtf8(e->pszText) : QString();
}

BOOL HasStringId(UINT nId) { return Find(nId) ? TRUE : FALSE; }

const HStringEntry* StringTableBegin() { return Sorted().data(); }
const HStringEntry* StringTableEnd() { return Sorted().data() + Sorted().size(); }
