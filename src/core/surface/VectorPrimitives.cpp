#include "surface/VectorPrimitives.h"

#include <QPainter>
#include <QPainterPath>

// Every primitive is one path, so each element leaves at least one path in an SVG file.

void VectorPixel(QPainter& p, int32_t x, int32_t y, TColor colour)
{
    p.fillRect(QRectF(x, y, 1, 1), toQColor(colour));
}

void VectorLine(QPainter& p, const QLineF& line, int style, TColor colour, int width)
{
    QPen pen(toQColor(colour), width);
    pen.setCapStyle(Qt::FlatCap);
    if (style == psDot)
        pen.setDashPattern({2.0, 2.0});
    QPainterPath path(line.p1());
    path.lineTo(line.p2());
    p.strokePath(path, pen);
}

namespace {

// Filled and outlined in one colour, as on the canvas: a quad of no area still shows as a line.
void fillAndOutline(QPainter& p, const QPainterPath& path, TColor colour)
{
    p.save();
    p.setPen(QPen(toQColor(colour), 1));
    p.setBrush(toQColor(colour));
    p.drawPath(path);
    p.restore();
}

} // namespace

void VectorQuad(QPainter& p, const QPolygonF& quad, TColor colour)
{
    QPainterPath path;
    path.addPolygon(quad);
    path.closeSubpath();
    fillAndOutline(p, path, colour);
}

void VectorDisc(QPainter& p, int32_t x, int32_t y, int radius, TColor colour)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), radius, radius);
    fillAndOutline(p, path, colour);
}
