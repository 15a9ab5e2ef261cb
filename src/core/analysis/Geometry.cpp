/*
 * Answers nearness and crossing questions from two building blocks, a line equation and a point
 * distance. NearSegment and Intersect take the line from LineThrough, then confine it to the
 * segment by comparing the summed distances to both ends with the segment's length. Nothing is
 * kept between calls.
 */
#include "analysis/Geometry.h"

#include "platform/Checked.h"

#include <cmath>

// A and B are not normalised: A² + B² is the squared length of a–b, so LineValue yields the signed
// distance from the line times that length.
TLine LineThrough(TPlanPoint a, TPlanPoint b)
{
    return {rt::sub(b.Y, a.Y), rt::sub(a.X, b.X),
            rt::add(rt::mul(rt::sub(a.Y, b.Y), a.X), rt::mul(rt::sub(b.X, a.X), a.Y))};
}

double LineValue(const TLine& l, double x, double y)
{
    return static_cast<double>(l.A) * x + static_cast<double>(l.B) * y + static_cast<double>(l.C);
}

int32_t SquaredDistance(TPlanPoint p, TPlanPoint q)
{
    const int32_t dx = rt::sub(p.X, q.X);
    const int32_t dy = rt::sub(p.Y, q.Y);
    return rt::add(rt::mul(dx, dx), rt::mul(dy, dy));
}

double Distance(TPlanPoint p, TPlanPoint q) { return std::sqrt(static_cast<double>(SquaredDistance(p, q))); }

bool Snap(TPlanPoint p, TPlanPoint& q, int32_t t)
{
    if (Distance(p, q) < t) {
        q = p;
        return true;
    }
    return false;
}

bool NearSegment(TPlanPoint p, TPlanPoint a, TPlanPoint b)
{
    const double length = Distance(a, b);
    const double da = Distance(a, p);
    const double db = Distance(p, b);
    // For (0, 0)–(100, 0) and p = (50, 10), |−1000| < 1100 and 101.98 < 102 hold; at (50, 11) the
    // first test fails.
    const TLine l = LineThrough(a, b);
    // A segment of length 0 fails the first test: 0 < 0 is false.
    return std::fabs(LineValue(l, p.X, p.Y)) < SplitTolerance * length && da + db < length + 2;
}

namespace {

double RealDistance(TPlanPoint p, double x, double y)
{
    const double dx = p.X - x, dy = p.Y - y;
    return std::sqrt(dx * dx + dy * dy);
}

// The slack of 1 admits a point on the line up to 0.5 beyond either end.
bool WithinSegment(TPlanPoint a, TPlanPoint b, double x, double y)
{
    return RealDistance(a, x, y) + RealDistance(b, x, y) <= Distance(a, b) + 1;
}

} // namespace

bool Intersect(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d, TPlanPoint& crossing)
{
    crossing = {0, 0};
    const TLine l1 = LineThrough(a, b);
    const TLine l2 = LineThrough(c, d);
    const double det = static_cast<double>(l1.A) * l2.B - static_cast<double>(l2.A) * l1.B;
    // The coefficients are whole numbers, so this is a test for zero; a segment of length 0 also
    // ends here.
    if (std::fabs(det) <= 0.1)
        return false; // parallel or collinear
    const double x = (static_cast<double>(l2.C) * l1.B - static_cast<double>(l1.C) * l2.B) / det;
    const double y = (static_cast<double>(l1.C) * l2.A - static_cast<double>(l2.C) * l1.A) / det;
    if (!WithinSegment(a, b, x, y) || !WithinSegment(c, d, x, y))
        return false;
    crossing = {rt::roundEven(x), rt::roundEven(y)};
    return true;
}
