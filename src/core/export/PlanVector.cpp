/*
 * Records drawing into a QPicture by pointing the shared DrawSurface.Vector at a painter for the
 * length of one call, then plays such pictures back in plan units, whole or cut to a rectangle.
 */
#include "export/PlanVector.h"

#include "surface/DrawSurface.h"

#include <QPainter>

#include <utility>

QPicture VectorPicture(const std::function<void()>& draw)
{
    QPicture picture;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainter* previous = std::exchange(DrawSurface.Vector, &p);
    // Declared last, so it puts the earlier painter back before p is destroyed, also when draw
    // throws.
    struct TRestore {
        QPainter* Previous;
        ~TRestore() { DrawSurface.Vector = Previous; }
    } restore{previous};
    draw();
    p.end();
    return picture;
}

QPicture PlanVectorPicture(const TPlanLists& plan)
{
    return VectorPicture([&] { ForEachListOrderA(plan, [](const auto& list) { list.DrawAll(); }); });
}

QRectF PlanArea(const QPicture& picture)
{
    const QRect drawn = picture.boundingRect();
    if (drawn.isEmpty())
        return {0, 0, 100, 100};
    return QRectF(drawn).adjusted(-10, -10, 10, 10);
}

void DrawInPlanUnits(QPainter& p, const QPicture& picture)
{
    // Playing a picture scales it by the device's resolution over the one it was recorded at.
    p.save();
    // This cancels that factor: for a picture recorded at 96 dpi and played at 300, Qt enlarges by
    // 3.125 and this scale of 0.32 brings it back to 1.
    p.scale(static_cast<double>(picture.logicalDpiX()) / p.device()->logicalDpiX(),
            static_cast<double>(picture.logicalDpiY()) / p.device()->logicalDpiY());
    p.drawPicture(0, 0, picture);
    p.restore();
}

void PaintPlanPart(QPainter& p, const QPicture& picture, const QRectF& area, const QRectF& target, double scale)
{
    p.save();
    p.setClipRect(target);
    // The last transform acts first: with area at (100, 50), target at (30, 40) and scale 2, plan
    // point (110, 60) becomes (10, 10), then (20, 20), then (50, 60).
    p.translate(target.topLeft());
    p.scale(scale, scale);
    p.translate(-area.topLeft());
    DrawInPlanUnits(p, picture);
    p.restore();
}
