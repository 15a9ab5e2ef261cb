// The drawing primitives of the surface. Each grows the extent to its points, then paints only
// if it reaches the window.
#include "surface/DrawSurface.h"
#include "surface/VectorPrimitives.h"

#include <QPainter>
#include <QPolygon>

namespace {

QPen makePen(TColor colour, int width, int style)
{
    QPen pen(toQColor(colour));
    pen.setWidth(width);
    if (style == psDot) {
        pen.setStyle(Qt::CustomDashLine);
        // Dash lengths count in pen widths, so the dots grow with the line.
        pen.setDashPattern({1.0, 1.0});
    } else {
        pen.setStyle(Qt::SolidLine);
    }
    return pen;
}

// A painter set up like the original canvas: no antialiasing, opaque white gaps in styled lines.
void preparePainter(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
}

} // namespace

// While recording, tells the recorder what the primitive would paint instead of painting it.
bool TDrawSurface::recorded(const QRect& bounds, std::initializer_list<int64_t> what)
{
    // True tells the caller that the primitive is done and must not paint.
    if (!recorder_)
        return false;
    // Multiplying after each value makes their order count, so swapped coordinates give another
    // digest. The leading letter keeps the kinds of primitive apart. Whatever changes a
    // primitive's pixels has to be in its list, or two different drawings would pass for equal.
    uint64_t digest = 14695981039346656037ull;
    for (const int64_t v : what)
        digest = (digest ^ static_cast<uint64_t>(v)) * 1099511628211ull;
    recorder_->Touch(bounds, static_cast<std::size_t>(digest));
    return true;
}

// draw(painter, origin) paints with every point shifted by -origin. A cut through a sloped or
// dotted line moves its pixels or restarts its dots, so a shape that the window (not the extent)
// cuts is painted apart, cut only where the whole-extent bitmap would cut it, and its visible
// part copied; exactWhenCut skips that for shapes whose pixels a cut cannot move.
template <class Draw>
void TDrawSurface::paint(const QRect& bounds, bool exactWhenCut, std::initializer_list<int64_t> what, Draw draw)
{
    // Comes before the test against the window, so a recorder also hears of shapes outside it.
    if (recorded(bounds, what))
        return;
    const QRect area = drawable();
    if (!Alive() || !bounds.intersects(area))
        return;
    ++Revision;
    // The part a bitmap of the whole extent would show; cutting here is allowed, cutting at the
    // window is not.
    const QRect reach = bounds.intersected(QRect(0, 0, PixelWidth, PixelHeight));
    if (exactWhenCut || area.contains(reach)) {
        QPainter p(&FrontBitmap);
        preparePainter(p);
        // The clip keeps the drawing within the extent and within limit_ where these are smaller
        // than the bitmap.
        const QRect clip = area.translated(-Window.topLeft());
        if (clip != FrontBitmap.rect())
            p.setClipRect(clip);
        draw(p, Window.topLeft());
        return;
    }
    // Transparent, so that pixels the shape does not touch leave the front as it was. For a dotted
    // line reaching over columns 0 to 299 and a window of columns 100 to 199, all 300 columns are
    // painted here and the middle 100 copied.
    QImage apart(reach.size(), QImage::Format_ARGB32_Premultiplied);
    apart.fill(Qt::transparent);
    {
        QPainter p(&apart);
        preparePainter(p);
        draw(p, reach.topLeft());
    }
    const QRect shown = reach.intersected(area);
    QPainter p(&FrontBitmap);
    p.drawImage(shown.translated(-Window.topLeft()), apart, shown.translated(-reach.topLeft()));
}

// Does not grow the extent: a pixel outside is dropped. It raises Revision without noting what it
// drew over, so the next restore copies the whole back, which TPixelRun avoids.
void TDrawSurface::DrawPixel(int32_t x, int32_t y, TColor colour)
{
    if (Vector)
        return VectorPixel(*Vector, x, y, colour);
    const int px = ToPixels(x), py = ToPixels(y);
    if (recorded(QRect(px, py, 1, 1), {'P', px, py, colour}))
        return;
    if (Alive() && drawable().contains(px, py)) {
        ++Revision;
        FrontBitmap.setPixel(px - Window.x(), py - Window.y(), toQColor(colour).rgb());
    }
}

void TDrawSurface::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int style, TColor colour)
{
    DrawWideLine(x1, y1, x2, y2, style, colour, 1);
}

void TDrawSurface::DrawWideLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int style, TColor colour,
                                int width)
{
    if (Vector)
        return VectorLine(*Vector, QLineF(x1, y1, x2, y2), style, colour, width);
    // Scaling is an integer division that drops the rest: plan unit 7 at scale 4 is pixel 1.
    // Extend takes these pixels, not plan units.
    const QLine line(ToPixels(x1), ToPixels(y1), ToPixels(x2), ToPixels(y2));
    Extend(line.x1(), line.y1());
    Extend(line.x2(), line.y2());
    if (!Alive())
        return;
    // Set to 1 whatever the line's width, and also when the line lies outside the window: the next
    // filled shape takes its outline from it.
    penWidth_ = 1;
    // Room for the pen's thickness around the ideal line, so that the bounds hold each pixel it
    // may paint.
    const int margin = width + 4;
    // A solid level or upright line keeps its pixels when cut, so it needs no bitmap of its own.
    const bool straight = style == psSolid && (line.dx() == 0 || line.dy() == 0);
    paint(QRect(line.p1(), line.p2()).normalized().adjusted(-margin, -margin, margin, margin), straight,
          {'L', line.x1(), line.y1(), line.x2(), line.y2(), style, colour, width}, [&](QPainter& p, QPoint origin) {
              p.setPen(makePen(colour, width, style));
              p.drawLine(line.translated(-origin));
          });
}

void TDrawSurface::FillQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                            int32_t y4, TColor colour)
{
    if (Vector)
        return VectorQuad(*Vector, QPolygonF({QPointF(x1, y1), QPointF(x2, y2), QPointF(x3, y3), QPointF(x4, y4)}), colour);
    const QPolygon quad({QPoint(ToPixels(x1), ToPixels(y1)), QPoint(ToPixels(x2), ToPixels(y2)),
                         QPoint(ToPixels(x3), ToPixels(y3)), QPoint(ToPixels(x4), ToPixels(y4))});
    for (const QPoint& pt : quad)
        Extend(pt.x(), pt.y());
    // The outline is as wide as the pen the previous primitive left: 1 after a line, 4 after a
    // grip mark, which makes the margin 5 or 8. For this reason the width is in the digest too.
    const int margin = penWidth_ + 4;
    const std::initializer_list<int64_t> what = {'Q', quad[0].x(), quad[0].y(), quad[1].x(), quad[1].y(), quad[2].x(),
                                                 quad[2].y(), quad[3].x(), quad[3].y(), colour, penWidth_};
    paint(quad.boundingRect().adjusted(-margin, -margin, margin, margin), false, what, [&](QPainter& p, QPoint origin) {
        p.setPen(makePen(colour, penWidth_, psSolid));
        p.setBrush(toQColor(colour));
        p.drawPolygon(quad.translated(-origin));
    });
}

void TDrawSurface::DrawPlanPicture(const QImage& picture, const QTransform& toPlan)
{
    if (!Alive() || Vector)
        return;
    if (recorder_)
        return recorder_->TouchAll();
    ++Revision;
    QPainter p(&FrontBitmap);
    // Applied from left to right: picture to plan units, plan units to surface pixels, then to the
    // window's bitmap. Plan x 400 at scale 4 in a window starting at 30 lands on 400 / 4 - 30 =
    // 70.
    p.setTransform(toPlan * QTransform::fromScale(1.0 / Scale, 1.0 / Scale) *
                   QTransform::fromTranslate(-Window.x(), -Window.y()));
    p.drawImage(0, 0, picture);
}

void TDrawSurface::DrawUnderPicture(const QImage& picture, const QTransform& toPlan, double opacity)
{
    DrawUnder(toPlan, opacity, [&](QPainter& p) { p.drawImage(0, 0, picture); });
}

// Inside this method paint is the parameter, not the member template. What it draws neither grows
// the extent nor reaches a recorder.
void TDrawSurface::DrawUnder(const QTransform& toPlan, double opacity, const std::function<void(QPainter&)>& paint)
{
    if (Vector) {
        Vector->save();
        Vector->setOpacity(opacity);
        // The true combines toPlan with the painter's own transform instead of replacing it; save
        // and restore keep both settings from leaking into the next drawing.
        Vector->setTransform(toPlan, true);
        paint(*Vector);
        Vector->restore();
        return;
    }
    const QRect area = drawable();
    if (!Alive() || recorder_ || area.isEmpty())
        return;
    ++Revision;
    QPainter p(&FrontBitmap);
    // Set before the transform, because a clip is taken in the coordinates valid at that moment,
    // here bitmap pixels.
    p.setClipRect(area.translated(-Window.topLeft()));
    p.setOpacity(opacity);
    p.setTransform(toPlan * QTransform::fromScale(1.0 / Scale, 1.0 / Scale) *
                   QTransform::fromTranslate(-Window.x(), -Window.y()));
    paint(p);
}

// The radius of 3 means pixels on the bitmap, whatever the scale, but plan units on a vector
// painter.
void TDrawSurface::DrawSmallDot(int32_t x, int32_t y, TColor colour)
{
    if (Vector)
        return VectorDisc(*Vector, x, y, 3, colour);
    drawDisc(x, y, 3, colour);
}

// A dot of 5 plan units: its pixel radius shrinks with the scale.
void TDrawSurface::DrawDot(int32_t x, int32_t y, TColor colour)
{
    if (Vector)
        return VectorDisc(*Vector, x, y, 5, colour);
    // The division gives 5, 2 and 1 at scales 1, 2 and 4, and 0 from scale 8 on.
    drawDisc(x, y, 5 / Scale, colour);
}

void TDrawSurface::drawDisc(int32_t x, int32_t y, int radius, TColor colour)
{
    const int px = ToPixels(x), py = ToPixels(y);
    Extend(px, py);
    // Both corners are inclusive, hence the - 1: radius 5 around pixel 20 covers 15 to 24, ten
    // pixels. Only the centre has grown the extent, not this box.
    const QRect box(QPoint(px - radius, py - radius), QPoint(px + radius - 1, py + radius - 1));
    const int margin = penWidth_ + 4;
    paint(box.adjusted(-margin, -margin, margin, margin), false, {'D', px, py, radius, colour, penWidth_},
          [&](QPainter& p, QPoint origin) {
              p.setPen(makePen(colour, penWidth_, psSolid));
              p.setBrush(toQColor(colour));
              p.drawEllipse(box.translated(-origin));
          });
}

void TDrawSurface::DrawGripMark(int32_t x, int32_t y)
{
    if (Vector)
        return; // deliberate: a document shows no selection
    const int px = ToPixels(x), py = ToPixels(y);
    Extend(px, py);
    // Set before paint, which may return early, so the pen is 4 afterwards even when the mark is
    // recorded or out of sight.
    penWidth_ = 4;
    paint(QRect(px - 8, py - 8, 17, 17), false, {'G', px, py}, [&](QPainter& p, QPoint origin) {
        p.setPen(makePen(RGB(0, 128, 0), 4, psSolid));
        const int x0 = px - origin.x(), y0 = py - origin.y();
        // The fifth point repeats the first to close the square. Size and colour are fixed in
        // pixels, so the digest needs only the position.
        const QPoint pts[] = {{x0 - 2, y0 - 2}, {x0 + 2, y0 - 2}, {x0 + 2, y0 + 2}, {x0 - 2, y0 + 2}, {x0 - 2, y0 - 2}};
        p.drawPolyline(pts, 5);
    });
}

// Built from lines in plan units, so it shrinks with the scale and also works on a vector painter.
// For y = 100 the sides run from 90 to 110, the stroke inside from 96 to 104 and its dot from 106
// to 108.
void TDrawSurface::DrawWarningTriangle(int32_t x, int32_t y)
{
    const TColor red = RGB(255, 0, 0);
    DrawLine(x, y - 10, x - 10, y + 10, psSolid, red);
    DrawLine(x, y - 10, x + 10, y + 10, psSolid, red);
    DrawLine(x - 10, y + 10, x + 10, y + 10, psSolid, red);
    DrawLine(x, y - 4, x, y + 4, psSolid, red);
    DrawLine(x, y + 6, x, y + 8, psSolid, red);
}

