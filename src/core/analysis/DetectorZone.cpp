#include "analysis/DetectorZone.h"

#include "analysis/Geometry.h"
#include "analysis/Import.h"
#include "platform/Checked.h"

namespace {

constexpr double TurnStep = 2.2;
constexpr double AimRadius = 20.0;

struct TVec {
    double X, Y;
};

// Unit direction from s to p.
TVec Radial(TVec s, TVec p)
{
    const double dx = p.X - s.X, dy = p.Y - s.Y;
    const double length = rt::fsqrt(dx * dx + dy * dy);
    return {rt::fdiv(dx, length), rt::fdiv(dy, length)};
}

// Moves p along the tangent of its circle around s by d; d > 0 turns counterclockwise on the screen.
void Turn(TVec s, TVec& p, double d)
{
    const TVec r = Radial(s, p);
    p.X += d * r.Y;
    p.Y -= d * r.X;
}

} // namespace

TPlanPoint CastRay(const TAnalys& s, TPlanPoint start, double aimX, double aimY, int32_t l)
{
    const TVec d = Radial({static_cast<double>(start.X), static_cast<double>(start.Y)}, {aimX, aimY});
    TPlanPoint end{rt::roundEven(start.X + l * d.X), rt::roundEven(start.Y + l * d.Y)};
    for (int32_t i = 0; i <= s.BarrierHigh; ++i) {
        const TElRecord& e = s.Elements[i];
        TPlanPoint crossing;
        if (Intersect(e.P1(), e.P2(), start, end, crossing))
            end = crossing;
    }
    return end;
}

void AddDetectorZone(TAnalys& s, TPlanPoint start, TPlanPoint axis, uint16_t id, int32_t number)
{
    const TMotionModel m = LookUpMotionModel(id);
    const int32_t reach = rt::mul(m.Radius, 20);
    const int32_t n = rt::roundEven(m.Angle / 1.38) / 2;
    const auto piece = [&](TPlanPoint a, TPlanPoint b) { AddPiece(s, kindMotionDetector, number, a, b, m.Values); };

    const TVec sv{static_cast<double>(start.X), static_cast<double>(start.Y)};
    const TVec aim = Radial(sv, {static_cast<double>(axis.X), static_cast<double>(axis.Y)});
    TVec p{sv.X + AimRadius * aim.X, sv.Y + AimRadius * aim.Y};

    // To the first edge of the zone; p drifts slightly off its circle here.
    double k = n / 2;
    do {
        Turn(sv, p, TurnStep);
        k -= TurnStep;
    } while (!(k < 1));

    TPlanPoint prev = CastRay(s, start, p.X, p.Y, reach);
    piece(start, prev);
    k = n;
    do {
        Turn(sv, p, -TurnStep);
        const TVec r = Radial(sv, p);
        p = {sv.X + AimRadius * r.X, sv.Y + AimRadius * r.Y};
        k -= TurnStep;
        const TPlanPoint q = CastRay(s, start, p.X, p.Y, reach);
        piece(prev, q);
        prev = q;
    } while (!(k < 1));
    piece(prev, start);
}
