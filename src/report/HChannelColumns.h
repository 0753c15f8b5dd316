#pragma once
// The columns of the reports' channel list, in the order both reports give them: the title
// of the file's column row, when a column is part of a channel's row in the file and on
// paper, its text, and its format on paper.
#include <QString>
#include <span>

#include "HTypes.h"

class HReportView;

// When a column is given for a channel.
enum HColumnRule : int {
    COLUMN_ALWAYS,
    COLUMN_NOT_AUS_CB_GROUP,  // not for the channels of the AUS CB group
    COLUMN_AUS_CB_GROUP,      // only for the channels of the AUS CB group
    COLUMN_VOTE_GATE,         // only on radios with voting
    COLUMN_ENCRYPTION_UNIT,   // only with option unit 1, 3 or 777
    COLUMN_NOT_UNIT_265,      // not with option unit 265
};

struct HChannelColumn {
    const char* pszTitle;
    int nFileRule;    // HColumnRule in the file
    int nPaperRule;   // HColumnRule on paper
    QString (*pfnText)(const HReportView& view, int nChannel);
    // The text on paper where it differs from the file's; null when it does not.
    QString (*pfnPaperText)(const HReportView& view, int nChannel);
    const char* pszPaperFormat;  // printf format of the text on paper
};

namespace HChannelColumns {

std::span<const HChannelColumn> Columns();
// The column is given for a channel of the group (nRule an HColumnRule).
BOOL Applies(int nRule, const HReportView& view, int nGroup);

}  // namespace HChannelColumns
