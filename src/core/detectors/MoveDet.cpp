#include "detectors/MoveDet.h"

#include "detectors/Catalogue.h"

namespace {

struct TVec {
    double X, Y;
};

// Unit direction from S to P.
TVec radial(TVec s, TVec p)
{
    const double dx = p.X - s.X, dy = p.Y - s.Y;
    const double length = rt::fsqrt(dx * dx + dy * dy);
    return {rt::fdiv(dx, length), rt::fdiv(dy, length)};
}

// Moves P along the tangent by d; d > 0 turns counterclockwise on the screen.
void turn(TVec s, TVec& p, double d)
{
    const TVec r = radial(s, p);
    p.X += d * r.Y;
    p.Y -= d * r.X;
}

TPlanPoint rounded(double x, double y) { return {rt::roundEven(x), rt::roundEven(y)}; }

} // namespace

std::vector<TViewTick> ViewArcTicks(TPlanPoint s, TPlanPoint t, int32_t h)
{
    const TVec sv{static_cast<double>(s.X), static_cast<double>(s.Y)};
    const TVec aim = radial(sv, {static_cast<double>(t.X), static_cast<double>(t.Y)});
    TVec p{sv.X + 20 * aim.X, sv.Y + 20 * aim.Y};

    // Swing to one edge of the view; P drifts slightly off the circle here, as drawn before.
    double k = h / 2;
    do {
        turn(sv, p, 0.5);
        k -= 0.5;
    } while (!(k < 1));

    std::vector<TViewTick> ticks;
    const auto tick = [&] {
        const TVec r = radial(sv, p);
        ticks.push_back({rounded(p.X, p.Y), rounded(p.X + 4 * r.X, p.Y + 4 * r.Y)});
    };
    k = h;
    tick();
    do {
        turn(sv, p, -0.5);
        const TVec r = radial(sv, p);
        p = {sv.X + 20 * r.X, sv.Y + 20 * r.Y};
        k -= 0.5;
        tick();
    } while (!(k < 1));
    return ticks;
}

void TMoveDet1::UpdateDescription()
{
    GetMoveDetAtID(ModelID(), Description, static_cast<int>(DescriptionLength), Corn_rev, Rad_Rev, Ver_I, Ver_N,
                   Price, CatalogueByte);
}

void TMoveDet1::DrawViewArc(TPlanPoint s, TPlanPoint t, int32_t h, TColor colour)
{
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
