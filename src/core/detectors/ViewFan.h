#pragma once
// The sweep that a motion detector's view arc and its analysis zone share: a point 20 units
// from the detector, moved by tangent steps across the view angle.
#include "model/PlanPoint.h"
#include "platform/Checked.h"

struct TFanVec {
    double X, Y;
};

// Unit direction from s to p.
inline TFanVec FanRadial(TFanVec s, TFanVec p)
{
    const double dx = p.X - s.X, dy = p.Y - s.Y;
    const double length = rt::fsqrt(dx * dx + dy * dy);
    return {rt::fdiv(dx, length), rt::fdiv(dy, length)};
}

// From s towards t the point first turns counterclockwise on the screen by `step` along its
// tangent until span div 2 is used up, drifting a little off its circle; visit(p, r) sees it
// there, r being its unit direction from s. Then it turns back clockwise, brought onto the
// circle after every step, and is visited after each step until span is used up. Both loops run
// at least once.
template <class Visit>
void SweepViewFan(TPlanPoint s, TPlanPoint t, int32_t span, double step, Visit&& visit)
{
    constexpr double Radius = 20.0;
    const TFanVec sv{static_cast<double>(s.X), static_cast<double>(s.Y)};
    const TFanVec aim = FanRadial(sv, {static_cast<double>(t.X), static_cast<double>(t.Y)});
    TFanVec p{sv.X + Radius * aim.X, sv.Y + Radius * aim.Y};
    const auto turn = [&](double d) {
        const TFanVec r = FanRadial(sv, p);
        p.X += d * r.Y;
        p.Y -= d * r.X;
    };

    double k = span / 2;
    do {
        turn(step);
        k -= step;
    } while (!(k < 1));
    visit(p, FanRadial(sv, p));

    k = span;
    do {
        turn(-step);
        const TFanVec r = FanRadial(sv, p);
        p = {sv.X + Radius * r.X, sv.Y + Radius * r.Y};
        k -= step;
        visit(p, FanRadial(sv, p));
    } while (!(k < 1));
}
