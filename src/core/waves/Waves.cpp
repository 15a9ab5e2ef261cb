/*
 * Creates waves, advances them and drops those that have died. New waves are built in place at the
 * end of the list, and stepping and removal both keep that order.
 */
#include "waves/Waves.h"

#include "platform/Checked.h"
#include "surface/PixelRun.h"

#include <cmath>

TWaveList WaveList;

void TWaveList::AddFanWave(TPlanPoint c, TPlanPoint t, int32_t q, int32_t maxDistance, uint8_t maxReflections,
                           int32_t colour, const TWaveQuery& query)
{
    Waves.emplace_back().InitFan(c, t, q, maxDistance, maxReflections, colour, query);
}

void TWaveList::AddLineWave(TPlanPoint c, int32_t halfLength, TPlanPoint t, int32_t maxDistance,
                            uint8_t maxReflections, int32_t colour, const TWaveQuery& query)
{
    const double ex = static_cast<double>(t.X) - c.X, ey = static_cast<double>(t.Y) - c.Y;
    const double len = std::hypot(ex, ey);
    const double ux = rt::fdiv(ex, len), uy = rt::fdiv(ey, len);
    // The unit direction turned by a quarter and scaled gives the offset to the ends. With c (0,
    // 0), t (10, 0) and halfLength 5 the offset is (0, 5), so the front runs from (0, 5) to (0,
    // -5).
    const int32_t ox = rt::roundEven(halfLength * uy), oy = rt::roundEven(halfLength * ux);
    const TPlanPoint p1{rt::sub(c.X, ox), rt::add(c.Y, oy)};
    const TPlanPoint p2{rt::add(c.X, ox), rt::sub(c.Y, oy)};
    Waves.emplace_back().InitLine(p1, p2, ux, uy, maxDistance, maxReflections, colour, query);
}

void TWaveList::StepAll(uint8_t s, const TWaveQuery& query)
{
    TPixelRun pixels(DrawSurface);
    for (TWave1& wave : Waves)
        wave.Step(s, query, pixels);
    // Dead waves go only after the loop, since erasing inside it would invalidate its iterators.
    RemoveDead();
}

void TWaveList::RemoveDead()
{
    std::erase_if(Waves, [](const TWave1& wave) { return wave.Dead; });
}

std::size_t TWaveList::PointCount() const
{
    std::size_t n = 0;
    for (const TWave1& wave : Waves)
        n += wave.Points.size();
    return n;
}
