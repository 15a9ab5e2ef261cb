/*
 * Draws the underlay onto DrawSurface and enlarges that surface to hold it. Both entry points pass
 * over an underlay that is not shown, has no source or has nothing to draw. DXF lines go through a
 * painter callback, layer by layer, while a picture is handed over whole with its own map to the
 * plan.
 */
#include "underlay/UnderlayDrawing.h"

#include "model/PlanPoint.h"
#include "surface/DrawSurface.h"
#include "underlay/DxfLines.h"

#include <QPainter>

#include <algorithm>

namespace {

// A DXF drawing's lines: one pixel wide at every scale, dark enough to trace at half opacity.
const QColor DxfLineColour(40, 40, 40);

void DrawDxfLines(const TUnderlay& underlay)
{
    DrawSurface.DrawUnder(underlay.ToPlan, underlay.Opacity / 100.0, [&](QPainter& p) {
        // Width 0 makes a cosmetic pen, which no painter transform thickens.
        p.setPen(QPen(DxfLineColour, 0));
        for (const TUnderlayLayer& layer : underlay.Source->Layers)
            if (LayerShown(underlay, layer.Name))
                p.drawLines(layer.Lines.data(), int(layer.Lines.size()));
    });
}

} // namespace

void DrawUnderlay(const TUnderlay& underlay)
{
    if (!underlay.Shown || !underlay.Source || !underlay.Source->Drawable())
        return;
    if (underlay.Source->Kind == TUnderlayKind::DxfLines)
        DrawDxfLines(underlay);
    else
        DrawSurface.DrawUnderPicture(underlay.Source->Picture, underlay.PictureToPlan(), underlay.Opacity / 100.0);
}

void ExtendToUnderlay(const TUnderlay& underlay)
{
    if (!underlay.Shown || !underlay.Source || !underlay.Source->Drawable())
        return;
    const TUnderlaySource& source = *underlay.Source;
    const QRectF bounds = source.Picture.isNull() ? underlay.ToPlan.mapRect(source.Bounds)
                                                  : underlay.PictureToPlan().mapRect(QRectF(source.Picture.rect()));
    // Clamped before the cast, as converting a double outside int32_t's range is undefined; a
    // right edge at -50 counts as 1.
    const auto inside = [](double v) { return int32_t(std::clamp(v, 1.0, double(MaxPlanCoordinate))); };
    DrawSurface.Extend(DrawSurface.ToPixels(inside(bounds.right())), DrawSurface.ToPixels(inside(bounds.bottom())));
}
