#pragma once
// Doors and windows placed along the walls found, from the shapes drawn for them.
#include "import/WallTracing.h"

#include <optional>
#include <vector>

// Where an opening goes: on the centre line of the wall it belongs to, in millimetres.
// `points` are all the points of its symbol (a block insert or a closed outline). It spans the
// symbol's extent along the nearest wall, or, where that extent nearly fills a gap between two
// wall ends, exactly the gap. Nothing when no wall is near.
std::optional<TSeg> PlaceOpening(const std::vector<TVec>& points, const std::vector<TWallPiece>& walls);
