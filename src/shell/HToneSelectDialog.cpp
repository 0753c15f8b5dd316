#include "HToneSelectDialog.h"

#include <iterator>

#include "HToneTables.h"
#include "HWindowServices.h"

namespace {

// The CTCSS tones in the picker's own order: 39 of them ascending, then the other eleven.
const int g_aCtcssListed[] = {
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000, 1035, 1072, 1109, 1148,
    1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1622, 1679, 1738, 1799, 1862, 1928, 2035, 2107,
    2181, 2257, 2336, 2418, 2503, 1598, 1655, 1713, 1773, 1835, 1899, 1966, 1995, 2065, 2291, 2541,
};
// Checks the count only; a mistyped or repeated tone would still compile.
static_assert(std::size(g_aCtcssListed) == HToneTables::CTCSS_TONE_COUNT);

constexpr int kCtcssColumnWidth = 100;
constexpr int kDcsColumnWidth = 50;

// The value stays in tenths and only the text is divided: 670 shows as "67.0", 1035 as "103.5".
QString ToneEntry(int nTenths) { return QString::asprintf("%4.1f", nTenths / 10.0); }

}  // namespace

HToneSelectDialog::HToneSelectDialog(QWidget* pParent) : HPickerDialog(ListTemplate(), IDC_LIST, pParent) {}

BOOL HToneSelectDialog::InitOther()
{
    if (GetTitle().isEmpty())
        SetTitle(GetListMode() == MODE_CTCSS ? QStringLiteral("CTCSS frequency") : QStringLiteral("DCS code"));
    HPlatform::SetWindowCaption(this, GetTitle());
    const bool bCtcss = GetListMode() == MODE_CTCSS || GetListMode() == MODE_CTCSS_ASCENDING;
    SetColumnWidth(bCtcss ? kCtcssColumnWidth : kDcsColumnWidth);
    switch (GetListMode()) {
    case MODE_CTCSS:
        for (int nTone : g_aCtcssListed)
            AddEntry(ToneEntry(nTone), nTone);
        break;
    case MODE_CTCSS_ASCENDING:
        for (int nTone : HToneTables::CTCSS_TONES)
            AddEntry(ToneEntry(nTone), nTone);
        break;
    case MODE_DCS:
        // The last table entry (000) is no code one can choose.
        for (int i = 0; i < HToneTables::DCS_CODE_COUNT - 1; ++i)
            AddEntry(QString::asprintf("%03o", static_cast<unsigned>(HToneTables::DCS_CODES[i])), HToneTables::DCS_CODES[i]);
        break;
    default:
        break;
    }
    return TRUE;
}
