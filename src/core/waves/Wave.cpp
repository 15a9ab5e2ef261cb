/*
 * Builds the points of one wave and moves them together. InitFan walks an arc of radius 15 and
 * sends each point outwards from the centre; InitLine walks a segment and sends all points in one
 * direction. Built lets only the first of these calls take effect, and Step then removes points as
 * they die.
 */
#include "waves/Wave.h"

#include "platform/Checked.h"

#include <algorithm>
#include <cmath>

namespace {

struct Vec {
    double x, y;
};

// Unit radial direction of p seen from c.
Vec radial(Vec p, Vec c)
{
    const double len = std::hypot(p.x - c.x, p.y - c.y);
    return {rt::fdiv(p.x - c.x, len), rt::fdiv(p.y - c.y, len)};
}

// One step of size d along the tangent; counterclockwise on the screen for d > 0.
Vec turn(Vec p, Vec c, double d)
{
    const Vec r = radial(p, c);
    // With y growing downwards, a point right of c has r = (1, 0), and d > 0 lowers its y, which
    // is upwards on the screen.
    return {p.x + d * r.y, p.y - d * r.x};
}

} // namespace

void TWave1::InitFan(TPlanPoint c, TPlanPoint t, int32_t q, int32_t maxDistance, uint8_t maxReflections,
                     int32_t colour, const TWaveQuery& query)
{
    if (Built)
        return;
    Built = true;
    const int32_t n = rt::roundEven(1.2 * q);
    const Vec centre{static_cast<double>(c.X), static_cast<double>(c.Y)};
    const Vec axis = radial({static_cast<double>(t.X), static_cast<double>(t.Y)}, centre);
    Vec p{centre.x + 15 * axis.x, centre.y + 15 * axis.y};

    // Integer division. For q = 15, n is 18 and k starts at 9: about 80 steps of 0.1, some 8 units
    // along the arc or 30 degrees, to the fan's first edge.
    double k = n / 2;
    do {
        p = turn(p, centre, 0.1);
        k -= 0.1;
    } while (!(k < 1));

    // The way back takes the full n, crossing the axis to the other side.
    k = n;
    Vec r = radial(p, centre);
    Points.emplace_back().Start(maxDistance, maxReflections, p.x, p.y, r.x, r.y, colour, query);
    do {
        p = turn(p, centre, -0.1);
        r = radial(p, centre);
        // A tangent step ends slightly outside the circle; pulling the point back to radius 15
        // keeps the error from growing along the fan.
        p = {centre.x + 15 * r.x, centre.y + 15 * r.y};
        k -= 0.1;
        r = radial(p, centre);
        Points.emplace_back().Start(maxDistance, maxReflections, p.x, p.y, r.x, r.y, colour, query);
    } while (!(k < 1));
}

void TWave1::InitLine(TPlanPoint p1, TPlanPoint p2, double dx, double dy, int32_t maxDistance,
                      uint8_t maxReflections, int32_t colour, const TWaveQuery& query)
{
    if (Built)
        return;
    Dead = false;
    Built = true;
    const int32_t ex = rt::sub(p2.X, p1.X), ey = rt::sub(p2.Y, p1.Y);
    double d = std::sqrt(static_cast<double>(rt::add(rt::mul(ex, ex), rt::mul(ey, ey))));
    const Vec v{rt::fdiv(ex, d), rt::fdiv(ey, d)};
    Vec p{static_cast<double>(p1.X), static_cast<double>(p1.Y)};
    Points.emplace_back().Start(maxDistance, maxReflections, p.x, p.y, dx, dy, colour, query);
    // A length of 20.5 gives 20 steps after the first point, 21 points in all, the last one half a
    // unit short of p2.
    do {
        p = {p.x + v.x, p.y + v.y};
        d -= 1;
        Points.emplace_back().Start(maxDistance, maxReflections, p.x, p.y, dx, dy, colour, query);
    } while (!(d < 1));
}

void TWave1::Step(uint8_t s, const TWaveQuery& query, TPixelRun& pixels)
{
    if (Points.empty())
        return;
    // Assumed dead until one point survives its step; a wave without points returned above with
    // its flag unchanged.
    Dead = true;
    std::erase_if(Points, [&](TPoint1& point) {
        const bool alive = point.Step(s, query, pixels);
        if (alive)
            Dead = false;
        return !alive;
    });
}
