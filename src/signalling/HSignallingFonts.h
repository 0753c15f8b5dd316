#pragma once
// The fonts the signalling grids are drawn in, with the nearest faces a Linux desktop has.
#include <QFont>
#include <QStringList>

namespace HSignallingFonts {

inline QFont Make(const QStringList& families)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(8.25);
    return font;
}

inline QFont Century() { return Make({QStringLiteral("Century"), QStringLiteral("Century Schoolbook L"), QStringLiteral("C059"), QStringLiteral("serif")}); }
inline QFont Arial() { return Make({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")}); }

}  // namespace HSignallingFonts
