#pragma once
// Geometry shared by every quadrilateral element: corners with their cached edge lines, the
// inside test, grid snapping, grips, moves, turns and the answer to a wave ray. All integer
// arithmetic is overflow-checked.
#include "model/PlanPoint.h"

#include <array>
#include <cstdint>

// Corner i with the line of edge i (corner i to corner i + 1): A*x + B*y + C > 0 on the inner side.
struct TCornerEdge {
    int32_t X = 0, Y = 0;
    int32_t A = 0, B = 0, C = 0;
    double Length = 0.0;
};

// Corners 1..4 at indexes 0..3, clockwise on the screen.
using TCorners = std::array<TCornerEdge, 4>;

enum class TFamily { Strip, Box };

// The nearest edge a wave ray crosses; the end points are corner i and corner i + 1.
struct TEdgeHit {
    static constexpr double None = 32000.0;
    double Distance = None;
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

void ComputeEdges(TCorners& corners);
// +1 when the point lies strictly on the inner side of edge (1..4), else -1.
int EdgeSide(const TCorners& corners, int32_t x, int32_t y, int edge);
// Strictly inside all four edge lines; a point on an edge line is outside.
bool IsInside(const TCorners& corners, int32_t x, int32_t y);

// Whether a point snaps to the 10-unit grid; the editor's grid switch (Ctrl) frees it.
enum class TSnap { Grid, Free };

// Moves each coordinate toward zero to a multiple of 10, unless snap is Free.
void SnapToGrid(int32_t& x, int32_t& y, TSnap snap = TSnap::Grid);

// Midpoint of corners i and j (1..4), halves truncated toward zero.
TPlanPoint Mid(const TCorners& corners, int i, int j);

// Where a point may be moved or dragged to: off the top and left borders, and inside the
// editor's limit of the plan's extent.
bool InArea(TFamily family, int32_t x, int32_t y);
// Grip centres: the two end midpoints of a strip, the four corners of a box.
int GripCount(TFamily family);
TPlanPoint GripPoint(TFamily family, const TCorners& corners, int grip);
// Grips of a small element would cover all of it and leave no place to take hold of it for a
// move: their reach shrinks to a quarter of the element's smaller extent (a strip: its length).
int32_t GripReachOf(TFamily family, const TCorners& corners, int32_t reach);
// The first grip within that reach of the point (both coordinates), or 0.
int GripAt(TFamily family, const TCorners& corners, int32_t x, int32_t y, int32_t reach);

// Moves a strip end to the point and rebuilds the strip with the given thickness along the normal
// of the old side 1-2. The point must already be in the area; it is snapped here.
void DragStripEnd(TCorners& corners, int32_t x, int32_t y, int grip, int32_t thickness, TSnap snap);
// Moves one box corner to the point (snapped); nothing keeps the box convex.
void DragBoxCorner(TCorners& corners, int32_t x, int32_t y, int grip, TSnap snap);

// Moves all corners by (dx, dy) plus the residue, snapping each, and keeps what snapping swallowed.
void MoveCorners(TCorners& corners, int32_t dx, int32_t dy, int32_t& residueX, int32_t& residueY, TSnap snap);
bool CornersCanMove(TFamily family, const TCorners& corners, int32_t dx, int32_t dy);
// Quarter turn clockwise on the screen about the snapped pivot; edges recomputed.
void RotateCorners(TCorners& corners, int32_t px, int32_t py, TSnap snap);
// Every corner strictly inside the rectangle, given by any two opposite corners.
bool CornersInRect(const TCorners& corners, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The nearest crossing ahead of the ray with an edge of the quadrilateral. Uses the cached edge
// lines, which may be older than the corners while a drag is in progress.
bool WaveHitCorners(const TCorners& corners, double px, double py, double dx, double dy, TEdgeHit& hit);
