#pragma once
// Doors and windows placed along the walls found, from the shapes drawn for them.
#include "import/WallTracing.h"

#include <optional>
#include <vector>

struct TOpeningPlace {
    TSeg Span;        // on the wall's centre line, in millimetres
    std::size_t Wall; // the index of the wall it lies along
};

// Places openings along a set of walls.
class TOpeningPlacer {
public:
    explicit TOpeningPlacer(const std::vector<TWallPiece>& walls);

    // Where an opening goes. `points` are all the points of its symbol (a block insert or a
    // closed outline). It spans the symbol's extent along the nearest wall, or, where that extent
    // nearly fills a gap between two wall ends, exactly the gap. Nothing when no wall is near.
    std::optional<TOpeningPlace> Place(const std::vector<TVec>& points) const;

private:
    const std::vector<TWallPiece>& Walls;
    TSegGrid Grid;
};
