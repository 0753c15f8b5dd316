/*
 * Paints the pictures for the two toolbar extension buttons itself and passes other icon requests
 * on to the proxied style.
 */
#include "HAppStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QPixmap HAppStyle::Chevron(bool bHorizontal, int nSize)
{
    QPixmap pixmap(nSize, nSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen grows with the picture but keeps a minimum weight: 16 pixels give a width of 2.1, 32
    // pixels give 3.7.
    painter.setPen(QPen(Qt::black, nSize / 10.0 + 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Two arrow heads side by side: "»" across, or one above the other, pointing down.
    QPainterPath path;
    const double s = nSize;
    // Each d is where one arrow head starts and its tip lies 0.2 further on, so at 16 pixels the
    // heads run from 4 to 7.2 and from 8 to 11.2.
    for (const double d : {0.25, 0.5}) {
        if (bHorizontal) {
            path.moveTo(s * d, s * 0.3);
            path.lineTo(s * (d + 0.2), s * 0.5);
            path.lineTo(s * d, s * 0.7);
        } else {
            path.moveTo(s * 0.3, s * d);
            path.lineTo(s * 0.5, s * (d + 0.2));
            path.lineTo(s * 0.7, s * d);
        }
    }
    painter.drawPath(path);
    return pixmap;
}

QIcon HAppStyle::standardIcon(StandardPixmap nIcon, const QStyleOption* pOption, const QWidget* pWidget) const
{
    if (nIcon == SP_ToolBarHorizontalExtensionButton || nIcon == SP_ToolBarVerticalExtensionButton) {
        const bool bHorizontal = nIcon == SP_ToolBarHorizontalExtensionButton;
        QIcon icon;
        for (const int nSize : {16, 32})
            icon.addPixmap(Chevron(bHorizontal, nSize));
        return icon;
    }
    return QProxyStyle::standardIcon(nIcon, pOption, pWidget);
}
