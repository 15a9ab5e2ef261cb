#pragma once
// The elements that obstruct waves, copied from a plan with a uniform grid over their edges, so
// that a wave query asks only the elements near its ray instead of every element of five lists.
// The answer is exactly the plain scan's (WaveQuery): each element asked is asked with the same
// arithmetic, and on equal distances the earlier list, then the earlier element, keeps the answer.
#include "document/PlanLists.h"
#include "model/QuadGeometry.h"
#include "waves/Point.h"

#include <cstdint>
#include <vector>

class TWaveObstacles {
public:
    TWaveObstacles() = default; // a plan without obstacles
    explicit TWaveObstacles(const TPlanLists& plan);

    // The plan's obstacles are still those copied: the same elements in the same order, with the
    // same corners and edge lines.
    bool Matches(const TPlanLists& plan) const;

    bool Query(double px, double py, double dx, double dy, double& distance, int32_t& x1, int32_t& y1, int32_t& x2,
               int32_t& y2) const;
    // The same question as wave points ask it; the obstacles must outlive it.
    TWaveQuery Bound() const;

private:
    // An edge by the direction of its line, for the rays that run almost along it.
    struct TEdgeDirection {
        double Angle; // of the line, in [0, pi)
        uint32_t Element;
    };

    class TNearest;
    void askAll(TNearest& nearest) const;
    void askAlongDirection(TNearest& nearest, double dx, double dy) const;
    void askAlongRay(TNearest& nearest, double px, double py, double dx, double dy) const;
    void buildGrid();

    std::vector<TCorners> elements_; // in the plain scan's order
    // Elements whose cached edge lines no longer run through their corners (a drag in progress):
    // a crossing of such a line may lie anywhere, so every ray asks them.
    std::vector<uint32_t> loose_;
    std::vector<TEdgeDirection> directions_; // sorted by angle
    bool scanOnly_ = false;                  // corners too far out for the grid's error bounds

    double originX_ = 0, originY_ = 0, cellSize_ = 1;
    int32_t columns_ = 0, rows_ = 0;
    std::vector<uint32_t> cellFirst_;    // cell c holds cellElements_[cellFirst_[c] .. cellFirst_[c + 1])
    std::vector<uint32_t> cellElements_; // ascending within a cell

    // Which elements the query in progress has asked already.
    mutable std::vector<uint32_t> asked_;
    mutable uint32_t stamp_ = 0;
};
