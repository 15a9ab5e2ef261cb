/*
 * Works on quadrilaterals held as four corners plus cached edge lines. ComputeEdges derives the
 * lines from the corners, and EdgeSide, IsInside and WaveHitCorners read them. The drag functions
 * and MoveCorners change just X and Y, so ComputeEdges must run before the lines match the corners
 * again; RotateCorners calls it itself. Grips, the area test and the rectangle test read the
 * corners directly.
 */
#include "model/QuadGeometry.h"
#include "model/StripCorners.h"

#include "platform/Checked.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// The smallest int32_t has no positive counterpart, so negating it would be undefined; it raises
// the overflow error instead.
int32_t checkedAbs(int32_t v)
{
    if (v == std::numeric_limits<int32_t>::min())
        throw rt::IntOverflowError();
    return v < 0 ? -v : v;
}

// |a.x + a.y - b.x - b.y|: the strip guard compares coordinate sums, not distances.
int32_t sumDifference(int32_t ax, int32_t ay, int32_t bx, int32_t by)
{
    return checkedAbs(rt::sub(rt::sub(rt::add(ax, ay), bx), by));
}

// Zero counts as negative.
int sgn(double t) { return t > 0 ? 1 : -1; }

} // namespace

void ComputeEdges(TCorners& corners)
{
    for (int i = 0; i < 4; ++i) {
        TCornerEdge& e = corners[i];
        const TCornerEdge& n = corners[(i + 1) % 4];
        const int32_t dy = rt::sub(n.Y, e.Y);
        const int32_t dx = rt::sub(n.X, e.X);
        // A and B are the edge direction turned a quarter, and C makes the sum zero at corner i.
        // Edge (0,0) to (10,0) gives A = 0, B = 10, C = 0, so the point (5,3), below it on the
        // screen, yields 30 and is on the inner side.
        e.A = rt::sub(e.Y, n.Y);
        e.B = dx;
        e.C = rt::sub(rt::mul(dy, e.X), rt::mul(dx, e.Y));
        // The squares are added as 32-bit integers, so an edge longer than about 46340 units
        // raises the overflow error.
        e.Length = std::sqrt(static_cast<double>(rt::add(rt::mul(dy, dy), rt::mul(dx, dx))));
    }
}

int EdgeSide(const TCorners& corners, int32_t x, int32_t y, int edge)
{
    const TCornerEdge& e = corners[edge - 1];
    return rt::add(rt::add(rt::mul(e.A, x), rt::mul(e.B, y)), e.C) > 0 ? 1 : -1;
}

bool IsInside(const TCorners& corners, int32_t x, int32_t y)
{
    int sum = 0;
    for (int edge = 1; edge <= 4; ++edge)
        sum += EdgeSide(corners, x, y, edge);
    // Each edge adds +1 or -1, so a single failing edge already lowers the sum to 2.
    return sum == 4;
}

void SnapToGrid(int32_t& x, int32_t& y, TSnap snap)
{
    if (snap == TSnap::Free)
        return;
    // The remainder takes the sign of the coordinate: 27 becomes 20 and -27 becomes -20.
    x -= x % 10;
    y -= y % 10;
}

TPlanPoint Mid(const TCorners& corners, int i, int j)
{
    const TCornerEdge& a = corners[i - 1];
    const TCornerEdge& b = corners[j - 1];
    return {rt::add(a.X, b.X) / 2, rt::add(a.Y, b.Y) / 2};
}

bool InArea(TFamily family, int32_t x, int32_t y)
{
    // The border itself is excluded: the smallest allowed coordinate is 16 for a strip and 3 for a
    // box. The upper limit is included.
    const int32_t border = family == TFamily::Strip ? 15 : 2;
    // A plan saved with a point beyond the extent could not be opened again.
    return x > border && y > border && x <= EditorPlanLimit && y <= EditorPlanLimit;
}

int GripCount(TFamily family) { return family == TFamily::Strip ? 2 : 4; }

TPlanPoint GripPoint(TFamily family, const TCorners& corners, int grip)
{
    if (family == TFamily::Strip)
        return grip == 1 ? Mid(corners, 1, 4) : Mid(corners, 2, 3);
    return {corners[grip - 1].X, corners[grip - 1].Y};
}

int32_t GripReachOf(TFamily family, const TCorners& corners, int32_t reach)
{
    int64_t extent = 0;
    if (family == TFamily::Box) {
        const auto [minX, maxX] = std::minmax({corners[0].X, corners[1].X, corners[2].X, corners[3].X});
        const auto [minY, maxY] = std::minmax({corners[0].Y, corners[1].Y, corners[2].Y, corners[3].Y});
        // Widening to 64 bits keeps the differences from overflowing for any corner values.
        extent = std::min(int64_t{maxX} - minX, int64_t{maxY} - minY);
    } else {
        const TPlanPoint a = GripPoint(family, corners, 1), b = GripPoint(family, corners, 2);
        extent = std::max(std::abs(int64_t{a.X} - b.X), std::abs(int64_t{a.Y} - b.Y));
    }
    // A 40 by 100 box with reach 20 gets 40 / 4 = 10. The floor of 2 keeps tiny elements
    // grippable, yet the result never exceeds the reach passed in.
    return static_cast<int32_t>(std::min<int64_t>(reach, std::max<int64_t>(2, extent / 4)));
}

int GripAt(TFamily family, const TCorners& corners, int32_t x, int32_t y, int32_t reach)
{
    reach = GripReachOf(family, corners, reach);
    for (int grip = 1; grip <= GripCount(family); ++grip) {
        const TPlanPoint g = GripPoint(family, corners, grip);
        if (checkedAbs(rt::sub(g.X, x)) <= reach && checkedAbs(rt::sub(g.Y, y)) <= reach)
            return grip;
    }
    return 0;
}

std::array<TPlanPoint, 4> StripCorners(TPlanPoint from, TPlanPoint to, int32_t thickness)
{
    // (ny, nx) is side 1-2 turned a quarter, scaled below to the thickness. From (0,0) to (100,0)
    // with thickness 10 the offset is (0,10), so corners 3 and 4 are (100,10) and (0,10).
    // Coinciding points give length 0, and fdiv throws.
    const double ny = rt::sub(from.Y, to.Y);
    const double nx = rt::sub(to.X, from.X);
    const double length = rt::fsqrt(ny * ny + nx * nx);
    const int32_t ox = rt::roundEven(thickness * rt::fdiv(ny, length));
    const int32_t oy = rt::roundEven(thickness * rt::fdiv(nx, length));
    return {from, to, TPlanPoint{rt::add(to.X, ox), rt::add(to.Y, oy)},
            TPlanPoint{rt::add(from.X, ox), rt::add(from.Y, oy)}};
}

void DragStripEnd(TCorners& corners, int32_t x, int32_t y, int grip, int32_t thickness, TSnap snap)
{
    SnapToGrid(x, y, snap);
    // The offset is taken from the side as it stands before the drag, so it must be computed
    // before any corner is written.
    const double ny = rt::sub(corners[0].Y, corners[1].Y);
    const double nx = rt::sub(corners[1].X, corners[0].X);
    const double length = rt::fsqrt(ny * ny + nx * nx);
    const int32_t ox = rt::roundEven(thickness * rt::fdiv(ny, length));
    const int32_t oy = rt::roundEven(thickness * rt::fdiv(nx, length));
    // Corners 1 and 2 are the ends of side 1-2; corner 4 lies inside corner 1, corner 3 inside 2.
    const int moving = grip == 1 ? 0 : 1, other = 1 - moving;
    const TCornerEdge& fixed = corners[other];
    // With the fixed end at (100,100), a snapped point (110,100) differs by 10 and the drag is
    // ignored; (120,100) differs by 20 and is accepted.
    if (sumDifference(fixed.X, fixed.Y, x, y) <= 15)
        return;
    // The new corners are formed first so an overflow leaves the strip as it was.
    const TPlanPoint movingInner{rt::add(x, ox), rt::add(y, oy)};
    const TPlanPoint fixedInner{rt::add(fixed.X, ox), rt::add(fixed.Y, oy)};
    // Index 3 - k pairs each end with its inner corner: 0 with 3, 1 with 2. The fixed end's inner
    // corner is rewritten too, so both ends carry the same offset.
    corners[3 - other].X = fixedInner.X, corners[3 - other].Y = fixedInner.Y;
    corners[3 - moving].X = movingInner.X, corners[3 - moving].Y = movingInner.Y;
    corners[moving].X = x, corners[moving].Y = y;
}

void DragBoxCorner(TCorners& corners, int32_t x, int32_t y, int grip, TSnap snap)
{
    SnapToGrid(x, y, snap);
    corners[grip - 1].X = x;
    corners[grip - 1].Y = y;
}

void MoveCorners(TCorners& corners, int32_t dx, int32_t dy, int32_t& residueX, int32_t& residueY, TSnap snap)
{
    // Corner 1 plus the old residue is saved first, because the loop overwrites the corner and the
    // new residue is measured from it.
    const int32_t px = rt::add(corners[0].X, residueX);
    const int32_t py = rt::add(corners[0].Y, residueY);
    for (TCornerEdge& c : corners) {
        int32_t x = rt::add(rt::add(c.X, dx), residueX);
        int32_t y = rt::add(rt::add(c.Y, dy), residueY);
        SnapToGrid(x, y, snap);
        c.X = x;
        c.Y = y;
    }
    // What snapping cut off is carried into the next call, so small steps add up. From 100 with dx
    // 7, the corner stays at 100 and the residue is 7; another 7 reaches 114, snaps to 110 and
    // leaves 4.
    residueX = rt::sub(rt::add(px, dx), corners[0].X);
    residueY = rt::sub(rt::add(py, dy), corners[0].Y);
}

bool CornersCanMove(TFamily family, const TCorners& corners, int32_t dx, int32_t dy)
{
    // One corner leaving the area refuses the move for the whole element.
    for (const TCornerEdge& c : corners)
        if (!InArea(family, rt::add(c.X, dx), rt::add(c.Y, dy)))
            return false;
    return true;
}

void RotateCorners(TCorners& corners, int32_t px, int32_t py, TSnap snap)
{
    SnapToGrid(px, py, snap);
    for (TCornerEdge& c : corners) {
        // Both new coordinates need the old ones, so they are formed before either is stored.
        // About pivot (0,0), the point (10,0) goes to (0,10), from right to below.
        const int32_t x = rt::sub(rt::add(px, py), c.Y);
        const int32_t y = rt::add(rt::sub(c.X, px), py);
        c.X = x;
        c.Y = y;
    }
    ComputeEdges(corners);
}

bool CornersInRect(const TCorners& corners, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    for (const TCornerEdge& c : corners)
        if (!(x1 < c.X && c.X < x2 && y1 < c.Y && c.Y < y2))
            return false;
    return true;
}

bool WaveHitCorners(const TCorners& corners, double px, double py, double dx, double dy, TEdgeHit& hit)
{
    // The ray's line u*x + v*y + w = 0.
    const double u = dy, v = -dx, w = -(u * px + v * py);
    double best = TEdgeHit::None;
    bool found = false;
    for (int i = 0; i < 4; ++i) {
        const TCornerEdge& a = corners[i];
        const TCornerEdge& b = corners[(i + 1) % 4];
        // Both ends on one side of the ray's line means no crossing. As zero counts as negative, a
        // corner exactly on the line belongs to one side, which avoids treating it as lying on
        // both.
        if (sgn(u * a.X + v * a.Y + w) == sgn(u * b.X + v * b.Y + w))
            continue;
        const double denominator = v * a.A - u * a.B;
        // Rounding can put the ends of an edge parallel to the ray on both sides of its line;
        // such an edge has no single crossing.
        if (denominator == 0.0)
            continue;
        // Solves the ray's line and the edge's line together. A ray from (5,-5) along (0,1)
        // against edge (0,0) to (10,0) has denominator -10 and meets it at (5,0), distance 5.
        const double x = (w * a.B - v * a.C) / denominator;
        const double y = (u * a.C - w * a.A) / denominator;
        // Drops crossings behind the start. For an axis-parallel ray both the offset and the
        // direction can be 0, and they match because sgn gives -1 for each.
        if (sgn(x - px) != sgn(dx) || sgn(y - py) != sgn(dy))
            continue;
        found = true;
        const double d = std::sqrt((x - px) * (x - px) + (y - py) * (y - py));
        if (d < best) {
            best = d;
            hit.X1 = a.X, hit.Y1 = a.Y, hit.X2 = b.X, hit.Y2 = b.Y;
        }
    }
    // Written on a miss as well, when it is TEdgeHit::None; the end points change only when a
    // crossing nearer than the best so far is found.
    hit.Distance = best;
    return found;
}
