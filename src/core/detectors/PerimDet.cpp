/*
 * Fills a perimeter system's parameters from the catalogue, limits how far its ends can be dragged
 * apart and draws it. The drag limit uses the Distance that UpdateDescription last stored.
 */
#include "detectors/PerimDet.h"

#include "detectors/Catalogue.h"

#include <cmath>

void TPerimDet1::UpdateDescription()
{
    GetPerimAtID(ModelID(), Description, static_cast<int>(DescriptionLength), Distance, Ver_I, Ver_N, Price,
                 CatalogueByte);
}

// Grip 1 is measured from corner 2, any other grip from corner 1. For Distance 5 the limit is 105,
// so an offset of (63, 84), exactly 105 long, still passes. An unknown model has Distance 0, which
// leaves a limit of 5.
bool TPerimDet1::DragAllowed(int32_t x, int32_t y, int grip) const
{
    const TPlanPoint other = Corner(grip == 1 ? 2 : 1);
    const int32_t dx = rt::sub(x, other.X), dy = rt::sub(y, other.Y);
    const int32_t squared = rt::add(rt::mul(dx, dx), rt::mul(dy, dy));
    const int32_t limit = rt::add(rt::mul(20, Distance), 5);
    return std::sqrt(static_cast<double>(squared)) <= limit;
}

void TPerimDet1::Draw() const
{
    const TColor red = RGB(255, 0, 0);
    if (Selected) {
        DrawGrips();
        DrawOutline(psDot, red);
        // A selected system shows its outline and grips instead of the end bars, and no warning
        // mark even when Marked.
        return;
    }
    const TPlanPoint s = End1(), t = End2();
    DrawSurface.DrawLine(s.X, s.Y, t.X, t.Y, psDot, red);
    const TCorners& c = Corners;
    DrawSurface.DrawWideLine(c[0].X, c[0].Y, c[3].X, c[3].Y, psSolid, red, 5);
    DrawSurface.DrawWideLine(c[1].X, c[1].Y, c[2].X, c[2].Y, psSolid, red, 5);
    if (Marked)
        DrawWarningMark();
}
