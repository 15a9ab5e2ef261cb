/*
 * Cuts and stretches a strip by computing new corners and returning a changed copy, leaving the
 * argument as it was. Both edits finish with ComputeEdges, since whatever it derived for the old
 * corners no longer fits the new ones. Along gives the position and offset of a point relative to
 * a line.
 */
#include "check/StripEdit.h"

#include "platform/Checked.h"

#include <cmath>

namespace {

// Sets only X and Y; the callers let ComputeEdges follow.
TCornerEdge Between(const TCornerEdge& a, const TCornerEdge& b, double f)
{
    TCornerEdge c;
    c.X = rt::roundEven(a.X + f * (b.X - a.X));
    c.Y = rt::roundEven(a.Y + f * (b.Y - a.Y));
    return c;
}

} // namespace

// Both long sides are cut at the same fractions, the inner one read from corner 4 to corner 3 so
// that the corner order survives. With f0 = 0.25 and f1 = 0.5, a side from X 0 to X 100 becomes 25
// to 50.
TCorners StripPart(const TCorners& c, double f0, double f1)
{
    TCorners part{Between(c[0], c[1], f0), Between(c[0], c[1], f1), Between(c[3], c[2], f1), Between(c[3], c[2], f0)};
    ComputeEdges(part);
    return part;
}

// An end is a pair of corners, 1 and 4 or 2 and 3. Any value of end other than 1 moves the second
// pair.
TCorners StripEndMoved(const TCorners& c, int end, int32_t dx, int32_t dy)
{
    TCorners moved = c;
    for (const int i : end == 1 ? std::array{0, 3} : std::array{1, 2}) {
        moved[i].X = rt::add(moved[i].X, dx);
        moved[i].Y = rt::add(moved[i].Y, dy);
    }
    ComputeEdges(moved);
    return moved;
}

// T is the dot product over the length and may be negative or exceed the length; Off is the cross
// product over it, without a side. For a = (0, 0), b = (10, 0), p = (3, 4) they are 3 and 4.
TAlong Along(TPlanPoint p, TPlanPoint a, TPlanPoint b)
{
    const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
    const double length = std::hypot(dx, dy);
    // With a and b in one place there is no direction to divide by, so the whole distance counts
    // as Off.
    if (length == 0)
        return {0, std::hypot(double(p.X) - a.X, double(p.Y) - a.Y)};
    const double px = double(p.X) - a.X, py = double(p.Y) - a.Y;
    return {(px * dx + py * dy) / length, std::fabs(px * dy - py * dx) / length};
}
