#include "detectors/MoveDet.h"

#include "detectors/Catalogue.h"
#include "detectors/ViewFan.h"

namespace {

TPlanPoint rounded(double x, double y) { return {rt::roundEven(x), rt::roundEven(y)}; }

} // namespace

std::vector<TViewTick> ViewArcTicks(TPlanPoint s, TPlanPoint t, int32_t h)
{
    std::vector<TViewTick> ticks;
    SweepViewFan(s, t, h, 0.5, [&](TFanVec p, TFanVec r) {
        ticks.push_back({rounded(p.X, p.Y), rounded(p.X + 4 * r.X, p.Y + 4 * r.Y)});
    });
    return ticks;
}

void TMoveDet1::UpdateDescription()
{
    GetMoveDetAtID(ModelID(), Description, static_cast<int>(DescriptionLength), Corn_rev, Rad_Rev, Ver_I, Ver_N,
                   Price, CatalogueByte);
}

void TMoveDet1::DrawViewArc(TPlanPoint s, TPlanPoint t, int32_t h, TColor colour)
{
    // The arc stays within about 25 units of the detector; its sweep is the cost of a redraw of a
    // large plan, so an arc out of sight is not swept (unless it would fail: s on t).
    if ((s.X != t.X || s.Y != t.Y) && DrawSurface.Unseen(s.X, s.Y, 60))
        return;
    for (const TViewTick& tick : ViewArcTicks(s, t, h))
        DrawSurface.DrawLine(tick.From.X, tick.From.Y, tick.To.X, tick.To.Y, psDot, colour);
}

void TMoveDet1::Draw() const
{
    const TPlanPoint s = End1(), t = End2();
    if (Selected)
        DrawGrips();
    DrawSurface.DrawDot(s.X, s.Y, Colour);
    DrawViewArc(s, t, Corn_rev / 2, RGB(0, 128, 0));
    if (Selected)
        DrawSurface.DrawLine(s.X, s.Y, t.X, t.Y, psDot, RGB(255, 0, 0));
    else if (Marked)
        DrawWarningMark();
}
