/*
 * Supplies toolbar icons that are painted by code instead of loaded from images. ToolbarIcon wraps
 * a command id in an icon engine; when Qt asks the engine for a pixmap, it looks in its own store
 * and otherwise has Render set up a scaled painter and Draw paint the command's shapes. Pictures
 * for the other icon modes are derived from the normal one through the application style. All
 * shapes are given in units of a 16 x 16 grid, whatever the pixel size.
 */
#include "HToolbarIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>
#include <map>

#include "HMainMenu.h"

namespace {

const QColor kOutline(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kFolder(230, 190, 70);
const QColor kDisk(50, 90, 170);
const QColor kBoard(160, 110, 60);
const QColor kMetal(170, 170, 175);
const QColor kUp(40, 150, 60);
const QColor kDown(200, 60, 40);
const QColor kHelp(40, 100, 200);

// A sheet with its top right corner cut off by the fold. The two fold lines come after the
// polygon, whose white fill would otherwise cover part of them.
void Page(QPainter& p, const QRectF& r)
{
    const qreal fold = 3;
    QPolygonF shape;
    shape << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold) << r.bottomRight()
          << r.bottomLeft();
    p.setBrush(kPaper);
    p.drawPolygon(shape);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void TextLines(QPainter& p, const QRectF& r)
{
    // Starts 4 units down to stay below the fold and stops short of the lower edge. For a page
    // from 4.5 to 14.5 the lines fall at 8.5, 10.5 and 12.5.
    for (qreal y = r.top() + 4; y < r.bottom() - 1; y += 2)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// An arrow on column x from yFrom to its point at yTo.
void Arrow(QPainter& p, qreal x, qreal yFrom, qreal yTo, const QColor& color)
{
    // The sign lets one outline serve both directions: the head begins 3 units before the point.
    // From 14.5 up to 2.5 its base is at 5.5; from 2.5 down to 14.5 it is at 11.5.
    const qreal dir = yTo < yFrom ? -1 : 1;
    QPolygonF shape;
    shape << QPointF(x - 1.5, yFrom) << QPointF(x + 1.5, yFrom) << QPointF(x + 1.5, yTo - dir * 3)
          << QPointF(x + 4, yTo - dir * 3) << QPointF(x, yTo) << QPointF(x - 4, yTo - dir * 3)
          << QPointF(x - 1.5, yTo - dir * 3);
    p.setBrush(color);
    p.drawPolygon(shape);
}

// The radio: a handheld with its antenna, at the left of the picture.
void Radio(QPainter& p)
{
    p.setBrush(kOutline);
    p.drawRect(QRectF(1.5, 6.5, 5, 8));
    p.drawLine(QPointF(2.5, 6.5), QPointF(2.5, 1.5));
    // The white field is painted after the dark body, or the body would hide it.
    p.setBrush(kPaper);
    p.drawRect(QRectF(2.5, 7.5, 3, 2));
}

// Expects the painter as Render leaves it, scaled to the grid and with the outline pen set.
// Coordinates end in .5 so that a line one unit wide fills whole pixels at size 16. Shapes are
// painted back to front, and each brush stays in force until the next one is set.
void Draw(QPainter& p, UINT nId)
{
    switch (nId) {
    case ID_FILE_NEW:
        Page(p, QRectF(3.5, 1.5, 9, 13));
        break;
    case ID_FILE_OPEN: {
        p.setBrush(kFolder.darker(115));
        p.drawRect(QRectF(1.5, 3.5, 12, 10));
        QPolygonF front;
        front << QPointF(1.5, 13.5) << QPointF(4, 6.5) << QPointF(15, 6.5) << QPointF(12.5, 13.5);
        p.setBrush(kFolder);
        p.drawPolygon(front);
        break;
    }
    case ID_FILE_SAVE:
        p.setBrush(kDisk);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(kPaper);
        p.drawRect(QRectF(3.5, 1.5, 9, 6));
        p.setBrush(kMetal);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        break;
    case ID_EDIT_COPY:
        Page(p, QRectF(1.5, 1.5, 8, 10));
        // The second sheet overlaps the lower right of the first, so it must come later.
        Page(p, QRectF(6.5, 4.5, 8, 10));
        TextLines(p, QRectF(6.5, 4.5, 8, 10));
        break;
    case ID_EDIT_PASTE:
        p.setBrush(kBoard);
        p.drawRect(QRectF(1.5, 2.5, 10, 12));
        p.setBrush(kMetal);
        p.drawRect(QRectF(4.5, 1.5, 4, 2));
        Page(p, QRectF(6.5, 5.5, 8, 9));
        TextLines(p, QRectF(6.5, 5.5, 8, 9));
        break;
    case ID_FILE_PRINT:
        Page(p, QRectF(4.5, 1.5, 7, 6));
        p.setBrush(kMetal);
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        break;
    case ID_UPLOAD:   // radio to PC
        Radio(p);
        Arrow(p, 11.5, 14.5, 2.5, kUp);
        break;
    case ID_DOWNLOAD:  // PC to radio
        Radio(p);
        Arrow(p, 11.5, 2.5, 14.5, kDown);
        break;
    case ID_HELP_INDEX_BUTTON: {
        p.setBrush(kHelp);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(11);
        p.setFont(font);
        // The pen colours the text. It is not restored, because Render uses a painter for one
        // picture only.
        p.setPen(kPaper);
        p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    default:
        break;
    }
}

QPixmap Render(UINT nId, int nSize)
{
    QPixmap pixmap(nSize, nSize);
    // A new pixmap has undefined contents, so it is cleared before anything is painted on it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling affects the pen too: at size 24 the factor is 1.5, and an outline of width 1.0
    // becomes 1.5 pixels wide.
    p.scale(nSize / 16.0, nSize / 16.0);
    QPen pen(kOutline);
    pen.setWidthF(1.0);
    p.setPen(pen);
    Draw(p, nId);
    return pixmap;
}

// Must name the same commands as Draw. An id listed only here would get a blank icon, and one
// handled only in Draw would never be shown.
bool HasPicture(UINT nId)
{
    switch (nId) {
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_FILE_SAVE:
    case ID_EDIT_COPY:
    case ID_EDIT_PASTE:
    case ID_FILE_PRINT:
    case ID_UPLOAD:
    case ID_DOWNLOAD:
    case ID_HELP_INDEX_BUTTON:
        return true;
    default:
        return false;
    }
}

// Sizes reported to Qt as available; pixmap() still renders other sizes when asked.
constexpr int kSizes[] = {16, 24, 32, 48};

// Draws a picture when a size of it is first asked for, and keeps it: a start draws only what
// the toolbar shows, at the size it shows it.
class HDrawnIconEngine : public QIconEngine {
public:
    explicit HDrawnIconEngine(UINT nId) : m_nId(nId) {}

    // The copy takes over the id only and starts with an empty store, so it renders its pictures
    // again when needed.
    QIconEngine* clone() const override { return new HDrawnIconEngine(m_nId); }
    QString key() const override { return QStringLiteral("HDrawnIconEngine"); }

    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Asks for as many pixels as the device really has: a 16 x 16 rectangle at ratio 2 needs a
        // 32 pixel picture. Marking the picture with the ratio is done on a local copy, so the
        // stored one keeps its own.
        const qreal dpr = pPainter->device() ? pPainter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state);
        picture.setDevicePixelRatio(dpr);
        pPainter->drawPixmap(rect, picture);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int n = qMin(size.width(), size.height());
        return n > 0 ? QSize(n, n) : QSize();
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int n : kSizes)
            sizes.append(QSize(n, n));
        return sizes;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // Pictures are square, so the shorter side decides: a request for 24 x 16 gives 16 x 16.
        // An empty size gives a null pixmap and is not stored.
        const int n = qMin(size.width(), size.height());
        if (n <= 0)
            return QPixmap();
        auto it = m_pictures.find({n, mode});
        if (it != m_pictures.end())
            return it->second;
        QPixmap picture;
        // The call for the normal picture goes one level deep, since that mode takes the first
        // branch, and it stores the normal picture as well. If the style gives nothing back, the
        // normal picture serves for the mode.
        if (mode == QIcon::Normal) {
            picture = Render(m_nId, n);
        } else {
            // Disabled, active and selected pictures are the style's own versions of the normal one.
            picture = pixmap(size, QIcon::Normal, QIcon::Off);
            if (QStyle* pStyle = QApplication::style()) {
                QStyleOption option;
                option.palette = QApplication::palette();
                const QPixmap styled = pStyle->generatedIconPixmap(mode, picture, &option);
                if (!styled.isNull())
                    picture = styled;
            }
        }
        // The on/off state is left out of the key because the drawing does not depend on it.
        m_pictures.emplace(std::make_pair(n, mode), picture);
        return picture;
    }

private:
    UINT m_nId;
    std::map<std::pair<int, QIcon::Mode>, QPixmap> m_pictures;
};

}  // namespace

QIcon ToolbarIcon(UINT nId)
{
    if (!HasPicture(nId))
        return QIcon();
    // QIcon takes ownership of the engine.
    return QIcon(new HDrawnIconEngine(nId));
}
