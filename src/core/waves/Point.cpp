#include "waves/Point.h"

#include "platform/Checked.h"
#include "surface/DrawSurface.h"
#include "surface/PixelRun.h"

#include <cmath>

void TPoint1::Start(int32_t maxDistance, uint8_t maxReflections, double x, double y, double dx, double dy,
                    int32_t colour, const TWaveQuery& query)
{
    X = x;
    Y = y;
    StartX = rt::roundEven(x);
    StartY = rt::roundEven(y);
    SetDirection(dx, dy);
    Reflections = 0;
    MaxReflections = maxReflections;
    MaxDistance = maxDistance;
    Colour = colour;
    QueryPending = IsDead();
    if (QueryPending) {
        HitDistance = 0;
        EdgeX1 = EdgeY1 = EdgeX2 = EdgeY2 = 0;
        return;
    }
    queryObstacle(query);
}

void TPoint1::SetDirection(double dx, double dy)
{
    const double length = std::sqrt(dx * dx + dy * dy);
    DX = rt::fdiv(dx, length);
    DY = rt::fdiv(dy, length);
}

void TPoint1::queryObstacle(const TWaveQuery& query)
{
    query(X, Y, DX, DY, HitDistance, EdgeX1, EdgeY1, EdgeX2, EdgeY2);
}

bool TPoint1::IsDead() const
{
    if (X < 6 || Y < 6 || Reflections >= MaxReflections)
        return true;
    if (MaxDistance != 0 && reachedMaxDistance())
        return true;
    return Y >= DrawSurface.PlanHeight || X >= DrawSurface.PlanWidth;
}

// hypot decides, but only near the limit: well inside or beyond it the sum of squares, off by a
// few units in the last place, cannot disagree with it.
bool TPoint1::reachedMaxDistance() const
{
    const double dx = X - StartX, dy = Y - StartY, squared = dx * dx + dy * dy;
    const double limit = MaxDistance;
    if (limit > 1 && squared < (limit - 1) * (limit - 1))
        return false;
    if (limit > 0 && squared > (limit + 1) * (limit + 1))
        return true;
    return std::hypot(dx, dy) >= limit;
}

bool TPoint1::Step(uint8_t s, const TWaveQuery& query)
{
    TPixelRun pixels(DrawSurface);
    return Step(s, query, pixels);
}

bool TPoint1::Step(uint8_t s, const TWaveQuery& query, TPixelRun& pixels)
{
    if (IsDead())
        return false;
    if (QueryPending) {
        QueryPending = false;
        queryObstacle(query);
    }
    X += s * DX;
    Y += s * DY;
    if (HitDistance != 0)
        HitDistance -= s;
    if (HitDistance != 0 && s > HitDistance - 2) {
        ++Reflections;
        Reflect(query);
    }
    pixels.DrawPixel(rt::roundEven(X), rt::roundEven(Y), Colour);
    return true;
}

void TPoint1::Reflect(const TWaveQuery& query)
{
    // Edge line a·x + b·y + c = 0.
    const double a = static_cast<double>(EdgeY1) - EdgeY2;
    const double b = static_cast<double>(EdgeX2) - EdgeX1;
    const double c = -a * EdgeX1 - b * EdgeY1;
    // F: foot of the perpendicular from P, where b·x − a·y = b·X − a·Y meets the edge line.
    const double f = b * X - a * Y;
    const double detF = -(a * a + b * b);
    const double fx = rt::fdiv(c * a - b * f, detF);
    const double fy = rt::fdiv(a * f + b * c, detF);
    // H: where the line of movement DY·x − DX·y = DY·X − DX·Y meets the edge line.
    const double g = DY * X - DX * Y;
    const double detH = -a * DX - b * DY;
    const double hx = rt::fdiv(c * DX - b * g, detH);
    const double hy = rt::fdiv(a * g + DY * c, detH);
    SetDirection((hx - fx) + (X - fx), (hy - fy) + (Y - fy));
    queryObstacle(query);
}
