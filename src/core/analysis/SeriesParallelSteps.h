#pragma once
// The single steps of the series-parallel transformation. A step whose indices are equal or
// outside 0..ElementHigh does nothing and returns false.
#include "analysis/AnalysisState.h"
#include "analysis/Geometry.h"

// +1 if v > 0, else −1 (0 gives −1).
int RealSign(double v);
// True if t lies strictly inside the triangle p1, p2, p3; a point on an edge line counts as
// lying on that line's negative side.
bool InTriangle(TPlanPoint t, TPlanPoint p1, TPlanPoint p2, TPlanPoint p3);

// InTriangle for one triangle and many points: the edge lines and the sides of the inner point
// are found once. The range errors of InTriangle come from the constructor.
class TTriangleTest {
public:
    TTriangleTest(TPlanPoint p1, TPlanPoint p2, TPlanPoint p3);
    bool Holds(TPlanPoint t) const;

private:
    TLine lines_[3];
    int innerSide_[3];
    bool degenerate_;
};
// Number of elements with p as an end point; an element with both ends at p counts once.
int32_t EndCount(const TAnalys& s, TPlanPoint p);
// Number of other elements sharing an end point with element p; 0 for a bad index.
uint8_t NeighbourCount(const TAnalys& s, int32_t p);

// Deletes element p if one of its end points is an end point of no other element.
bool PruneDangling(TAnalys& s, int32_t p);
// Deletes element p if its two end points coincide.
bool DeleteIfZero(TAnalys& s, int32_t p);
// Of two elements with the same end points only the stronger survives (i on a tie is deleted).
bool MergeParallel(TAnalys& s, int32_t i, int32_t k);
// Two elements meeting where nothing else ends become one with the smaller strength, unless
// the straightened element would pass on the other side of t.
bool MergeSeries(TAnalys& s, int32_t i, int32_t k, TPlanPoint t);
// Where exactly three elements end, the weaker of i and k is stretched past the joint.
bool Bypass(TAnalys& s, int32_t i, int32_t k, TPlanPoint t);
