#include "underlay/UnderlayDrawing.h"

#include "model/PlanPoint.h"
#include "surface/DrawSurface.h"

#include <algorithm>

void DrawUnderlay(const TUnderlay& underlay)
{
    if (!underlay.Shown || !underlay.Source || underlay.Source->Picture.isNull())
        return;
    DrawSurface.DrawUnderPicture(underlay.Source->Picture, underlay.PictureToPlan(), underlay.Opacity / 100.0);
}

void ExtendToUnderlay(const TUnderlay& underlay)
{
    if (!underlay.Shown || !underlay.Source || underlay.Source->Picture.isNull())
        return;
    const QRectF bounds = underlay.PictureToPlan().mapRect(QRectF(underlay.Source->Picture.rect()));
    const auto inside = [](double v) { return int32_t(std::clamp(v, 1.0, double(MaxPlanCoordinate))); };
    DrawSurface.Extend(DrawSurface.ToPixels(inside(bounds.right())), DrawSurface.ToPixels(inside(bounds.bottom())));
}
