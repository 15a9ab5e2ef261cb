#pragma once
// The geometry the reader builds paths with: affine placements of blocks, and arcs, circles and
// bulged polylines as chords.
#include "dxf/DxfDrawing.h"

#include <vector>

// x' = A x + B y + E, y' = C x + D y + F.
struct TAffine {
    double A = 1, B = 0, C = 0, D = 1, E = 0, F = 0;

    static TAffine Translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    // This map followed by `after`.
    TAffine Then(const TAffine& after) const;
    TDxfPoint Apply(TDxfPoint p) const;
    TDxfPath Apply(TDxfPath path) const;
};

// A block's contents placed at a point, scaled, then turned by degrees about the point.
TAffine InsertPlace(TDxfPoint at, double scaleX, double scaleY, double degrees);
// The mirror of an entity drawn in a plane seen from below: x runs the other way.
TAffine MirrorX();

struct TBulgeVertex {
    TDxfPoint P;
    double Bulge = 0; // tan of a quarter of the arc's angle to the next vertex; 0 for straight
};

// Counter-clockwise from one angle to the other, in degrees.
TDxfPath ArcPath(TDxfPoint centre, double radius, double fromDegrees, double toDegrees);
TDxfPath CirclePath(TDxfPoint centre, double radius);
TDxfPath PolylinePath(const std::vector<TBulgeVertex>& vertices, bool closed);
