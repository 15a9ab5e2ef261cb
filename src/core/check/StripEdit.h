#pragma once
// Edits of a strip's corners that the fixes make. Corners 1 and 2 lie on the outer side from
// end 1 to end 2, corner 4 inside corner 1 and corner 3 inside corner 2.
#include "model/QuadGeometry.h"

// The part of the strip between fractions f0 < f1 of its length (0 at end 1, 1 at end 2).
TCorners StripPart(const TCorners& c, double f0, double f1);

// The strip with end 1 or 2 moved by (dx, dy).
TCorners StripEndMoved(const TCorners& c, int end, int32_t dx, int32_t dy);

// A point's place along the line a → b: the distance from a along it, and off it.
struct TAlong {
    double T = 0, Off = 0;
};
TAlong Along(TPlanPoint p, TPlanPoint a, TPlanPoint b);
