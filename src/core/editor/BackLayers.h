#pragma once
// What lies under the grid on the canvas: the plan's underlay and, for tracing, the floor below
// the shown one drawn faint. Neither is part of the plan: the analysis, the check and the waves
// see only the shown floor's lists.
#include "document/Floors.h"
#include "underlay/Underlay.h"

#include <optional>

class TPlanDocument;

struct TBackLayers {
    std::optional<TUnderlay> Underlay;
    std::optional<TFloorRecords> FloorBelow;

    bool Empty() const { return !Underlay && !FloorBelow; }
    bool operator==(const TBackLayers&) const = default;
};

// How strongly the floor below shows through: enough to trace, never mistaken for the plan.
inline constexpr double FloorBelowOpacity = 0.25;

// The layers the canvas shows under the plan; the floor below only with floorBelow set and a
// floor under the shown one.
TBackLayers BackLayersOf(const TPlanDocument& plan, bool floorBelow);
// Whether layers are those BackLayersOf would give, without copying a floor.
bool SameBackLayers(const TBackLayers& layers, const TPlanDocument& plan, bool floorBelow);

// Sets the surface to draw the layers under its grid and grows it to take them in. The back is
// not drawn here.
void LayBackLayers(const TBackLayers& layers);
