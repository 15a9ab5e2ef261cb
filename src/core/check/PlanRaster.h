#pragma once
// The plan on a grid of square cells, one plan unit wide unless the plan is too large for that:
// barrier bodies and the connected barrier network block cells, and the free cells fall into
// regions that touch each other side to side. A region that reaches the grid's border is open;
// any other is closed in by barriers.
#include "analysis/AnalysisState.h"
#include "document/PlanLists.h"

#include <QImage>
#include <QTransform>

#include <cstdint>
#include <vector>

class TPlanRaster {
public:
    // Above maxCells the cells grow until the grid fits.
    TPlanRaster(const TPlanLists& plan, const TAnalys& network, int64_t maxCells = int64_t(1) << 23);

    int32_t CellSize() const { return Cell; }
    int32_t Width() const { return Blocked.width(); }
    int32_t Height() const { return Blocked.height(); }
    // Plan coordinates to cell coordinates.
    QTransform PlanToCells() const;

    // The region of the free cell at the point, or of the nearest free cell within 3 cells;
    // 0 when there is none.
    int32_t RegionAt(TPlanPoint p) const;
    bool IsOpen(int32_t region) const { return Open.at(region); }
    // The region of each cell, row by row (0 for a blocked cell).
    const std::vector<int32_t>& Regions() const { return Labels; }
    int64_t CellCount(int32_t region) const { return Cells.at(region); }

private:
    void Label();

    int32_t Cell = 1;
    int32_t X0 = 0, Y0 = 0;
    QImage Blocked;
    std::vector<int32_t> Labels;
    std::vector<bool> Open;     // by region, 0 unused
    std::vector<int64_t> Cells; // by region
};
