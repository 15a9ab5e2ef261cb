#pragma once
// Integer plan geometry of the analysis: snapping end points, nearness to a segment, crossings.
// Differences, squares and products of coordinates are checked 32-bit integers; square roots,
// line tests and crossing points are computed in double precision from them.
#include "model/PlanPoint.h"

#include <cstdint>


// The line a·x + b·y + c = 0 through two points.
struct TLine {
    int32_t A = 0, B = 0, C = 0;
};

TLine LineThrough(TPlanPoint a, TPlanPoint b);
// a·x + b·y + c, evaluated left to right in double precision.
double LineValue(const TLine& l, double x, double y);
// (p − q)², checked.
int32_t SquaredDistance(TPlanPoint p, TPlanPoint q);
// √(p − q)² of the checked integer sum.
double Distance(TPlanPoint p, TPlanPoint q);

// True, and q := p, when q lies closer than t to p.
bool Snap(TPlanPoint p, TPlanPoint& q, int32_t t);
// A point closer than this to a line counts as lying on it: splitting snaps end points within it.
inline constexpr int32_t SplitTolerance = 11;

// True when p lies closer than SplitTolerance to the line through a and b and within the segment
// (slack 2).
bool NearSegment(TPlanPoint p, TPlanPoint a, TPlanPoint b);
// True and the rounded crossing point when segments a–b and c–d cross; false and (0, 0) otherwise.
bool Intersect(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d, TPlanPoint& crossing);
