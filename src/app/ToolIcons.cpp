/*
 * Paints each tool picture on demand into a small transparent pixmap and wraps it in an icon.
 * ToolIcon() makes the pixmap and one painter, and its switch hands that painter to a single
 * drawing function, sometimes with a colour or letter so that one shape serves several icons. The
 * drawing functions set the pens, brushes and render hints they need and do not restore them,
 * which works because the painter is discarded after one picture. Within a picture, later shapes
 * cover earlier ones, so the order of the calls matters.
 */
#include "ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The drawing functions write their coordinates as plain numbers for this grid of 24 pixels.
// Changing the side alone crops the pictures or leaves a margin; it does not scale them.
constexpr int Side = 24;

void drawPage(QPainter& p)
{
    QPolygon page({{5, 2}, {15, 2}, {20, 7}, {20, 22}, {5, 22}});
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    // The page's outline cuts the corner from (15, 2) to (20, 7); these two strokes through (15,
    // 7) close the triangle of the folded corner.
    p.drawPolyline(QPolygon({{15, 2}, {15, 7}, {20, 7}}));
}

void drawFolder(QPainter& p)
{
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(230, 190, 60));
    p.drawPolygon(QPolygon({{2, 6}, {9, 6}, {11, 8}, {21, 8}, {21, 20}, {2, 20}}));
    // The lighter front is drawn second so that it hides the lower part of the back.
    p.setBrush(QColor(250, 215, 100));
    p.drawPolygon(QPolygon({{2, 20}, {5, 11}, {23, 11}, {21, 20}}));
}

void drawFloppy(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(40, 60, 150));
    p.drawRect(3, 3, 18, 18);
    p.setBrush(Qt::white);
    p.drawRect(6, 3, 12, 7);
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(7, 14, 10, 7);
    p.fillRect(13, 15, 2, 5, QColor(40, 60, 150));
}

void drawLetterInCircle(QPainter& p, const QColor& colour, const QString& letter)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(2, 2, 20, 20);
    QFont f = p.font();
    // A size in pixels, not points, keeps the letter inside the circle of 20 pixels at any screen
    // resolution.
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(2, 2, 20, 20), Qt::AlignCenter, letter);
}

void drawSliders(QPainter& p)
{
    // The x of each knob's centre, one per track. For i = 1 the track is at y = 12 and the knob's
    // rectangle starts at (5, 9), 4 wide and 6 high, centred on (7, 12).
    const int knobs[3] = {15, 7, 12};
    for (int i = 0; i < 3; ++i) {
        const int y = 5 + i * 7;
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.drawLine(3, y, 21, y);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(200, 60, 40));
        p.drawRect(knobs[i] - 2, y - 3, 4, 6);
    }
}

void drawWaves(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(4, 20), 2.5, 2.5);
    p.setBrush(Qt::NoBrush);
    // Radii 6, 12 and 18 around the red dot at (4, 20). Qt counts angles in sixteenths of a
    // degree, anticlockwise from three o'clock, so 0 to 90 * 16 is the upper right quarter; the
    // largest arc ends at x = 22 and y = 2, still inside the picture.
    for (int r = 6; r <= 18; r += 6) {
        p.setPen(QPen(QColor(0, 90, 200), 2));
        p.drawArc(QRectF(4 - r, 20 - r, 2 * r, 2 * r), 0, 90 * 16);
    }
}

void drawShield(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(12, 2);
    shield.lineTo(21, 5);
    // Two control points, then the end point: this curve runs down the right side to the tip at
    // (12, 22), and the next mirrors it about x = 12 up the left side.
    shield.cubicTo(21, 14, 17, 19, 12, 22);
    shield.cubicTo(7, 19, 3, 14, 3, 5);
    shield.closeSubpath();
    p.setPen(QPen(QColor(30, 70, 30), 1.5));
    p.setBrush(QColor(90, 170, 90));
    p.drawPath(shield);
    p.setPen(QPen(Qt::white, 2.5));
    p.drawPolyline(QPolygonF({{7.5, 12}, {11, 16}, {17, 8}}));
}

void drawArrow(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({{6, 2}, {6, 19}, {10, 15}, {13, 22}, {16, 21}, {13, 14}, {18, 14}}));
}

// The room tools, as the element looks on the plan.
void drawWall(QPainter& p)
{
    p.fillRect(2, 8, 20, 8, QColor(60, 60, 60));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawLine(2, 12, 21, 12);
    for (int x : {7, 17})
        p.drawLine(x, 8, x, 11);
    p.drawLine(12, 12, 12, 15);
}

void drawOutline(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygon({{3, 4}, {20, 4}, {20, 19}, {9, 19}, {9, 12}, {3, 12}}));
}

void drawRuler(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(240, 210, 120));
    p.drawPolygon(QPolygon({{2, 16}, {16, 2}, {21, 7}, {7, 21}}));
    // Each tick starts on the ruler's upper left edge, where x + y = 18, and runs two pixels
    // inwards along the diagonal: (6, 12) to (8, 14) for i = 0, (15, 3) to (17, 5) for i = 3.
    for (int i = 0; i < 4; ++i)
        p.drawLine(6 + 3 * i, 12 - 3 * i, 8 + 3 * i, 14 - 3 * i);
}

void drawDoor(QPainter& p)
{
    p.fillRect(2, 15, 20, 5, QColor(128, 0, 0));
    p.setPen(QPen(QColor(128, 0, 0), 1, Qt::DashLine));
    // The rectangle reaches outside the picture so that its centre falls on (2, 15), the point
    // where the door leaf's line below starts; only the upper right quarter is drawn.
    p.drawArc(QRect(-14, -1, 32, 32), 0, 90 * 16);
    p.setPen(QPen(QColor(128, 0, 0), 2));
    p.drawLine(2, 15, 2, 2);
}

void drawWindowPane(QPainter& p)
{
    p.setPen(QPen(QColor(0, 0, 255), 1));
    p.setBrush(QColor(200, 225, 255));
    p.drawRect(2, 8, 19, 7);
    p.drawLine(12, 8, 12, 15);
}

void drawBox(QPainter& p, const QColor& fill)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    // With a pen one pixel wide the outline adds a pixel to the given size, so the box covers
    // pixels 4 to 19 and leaves 4 free on every side.
    p.drawRect(4, 4, 15, 15);
}

void drawValuable(QPainter& p)
{
    drawBox(p, QColor(255, 0, 0));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(8, 11, 15, 11);
    p.drawLine(11, 8, 11, 15);
}

// Two wall ends that miss each other, the gap marked in red.
void drawWallGap(QPainter& p)
{
    p.fillRect(1, 8, 9, 8, QColor(60, 60, 60));
    p.fillRect(15, 2, 8, 20, QColor(60, 60, 60));
    p.setPen(QPen(QColor(220, 0, 0), 2));
    // The left wall ends at pixel 9 and the right one begins at 15, so the red line lies in the
    // free space between them.
    p.drawLine(11, 12, 14, 12);
}

// A motion detector's dot and view inside a wall.
void drawDetectorInWall(QPainter& p)
{
    p.fillRect(2, 8, 20, 8, QColor(60, 60, 60));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 0, 0), 1.5));
    p.setBrush(Qt::NoBrush);
    // Starts at 30 degrees and spans 120, ending at 150, so the view is symmetrical about straight
    // up. Its apex is the rectangle's centre (12, 12), where the dot goes.
    p.drawPie(QRectF(4, 4, 16, 16), 30 * 16, 120 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 0));
    p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
}

void drawDuplicate(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 128, 0));
    p.drawRect(2, 2, 13, 13);
    p.setBrush(QColor(120, 200, 120));
    p.drawRect(8, 8, 13, 13);
}

} // namespace

QIcon ToolIcon(TToolIcon icon)
{
    QPixmap pixmap(Side, Side);
    // A new pixmap's contents are undefined, so without this fill the parts no shape covers would
    // show garbage.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // There is no default branch: an enumerator without a case here yields a fully transparent
    // icon.
    switch (icon) {
    case TToolIcon::Open: drawFolder(p); break;
    case TToolIcon::Save: drawFloppy(p); break;
    case TToolIcon::About: drawLetterInCircle(p, QColor(30, 90, 190), "i"); break;
    case TToolIcon::Params: drawSliders(p); break;
    case TToolIcon::Help: drawLetterInCircle(p, QColor(20, 140, 60), "?"); break;
    case TToolIcon::New: drawPage(p); break;
    case TToolIcon::Waves: drawWaves(p); break;
    case TToolIcon::Analysis: drawShield(p); break;
    case TToolIcon::EditMode: drawArrow(p); break;
    case TToolIcon::Wall: drawWall(p); break;
    case TToolIcon::RoomOutline: drawOutline(p); break;
    case TToolIcon::Ruler: drawRuler(p); break;
    case TToolIcon::Door: drawDoor(p); break;
    case TToolIcon::Window: drawWindowPane(p); break;
    case TToolIcon::OtherObject: drawBox(p, QColor(0, 128, 0)); break;
    case TToolIcon::ProtectedObject: drawValuable(p); break;
    case TToolIcon::WallGap: drawWallGap(p); break;
    case TToolIcon::DetectorInWall: drawDetectorInWall(p); break;
    case TToolIcon::UnknownModel: drawLetterInCircle(p, QColor(220, 130, 0), "?"); break;
    case TToolIcon::Duplicate: drawDuplicate(p); break;
    }
    // Painting has to end before the icon takes the pixmap, which should not be copied while a
    // painter is active on it.
    p.end();
    return QIcon(pixmap);
}
