/*
 * Gathers what is drawn beneath the grid and hands the surface a callback that paints it.
 * BackLayersOf copies the underlay and the floor below out of the plan, and SameBackLayers
 * compares such a copy with the plan as it is now. LayBackLayers records the floor as a picture,
 * extends the surface, then installs the callback.
 */
#include "editor/BackLayers.h"

#include "document/PlanDocument.h"
#include "export/PlanVector.h"
#include "surface/DrawSurface.h"
#include "underlay/UnderlayDrawing.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <memory>

namespace {

// The floor's elements as the canvas draws them, in plan units.
QPicture FloorPicture(const TFloorRecords& floor)
{
    TPlanLists lists;
    std::optional<TUnderlay> noUnderlay;
    PutFloor(floor, lists, noUnderlay);
    ForEachListOrderB(lists, [](auto& list) { list.UnselectAll(); }); // a selection draws as outlines
    return PlanVectorPicture(lists);
}

void ExtendToPicture(const QPicture& picture)
{
    const QRect drawn = picture.boundingRect();
    if (drawn.isEmpty())
        return;
    // Keeps both values within the plan's coordinates before they are turned into pixels, however
    // far the picture reaches.
    const auto inside = [](int v) { return std::clamp(v, 1, int(MaxPlanCoordinate)); };
    DrawSurface.Extend(DrawSurface.ToPixels(inside(drawn.right())), DrawSurface.ToPixels(inside(drawn.bottom())));
}

const TFloorRecords* FloorBelow(const TPlanDocument& plan, bool floorBelow)
{
    // Floor 0 has nothing beneath it, so the index never goes below zero.
    return floorBelow && plan.Floors.Shown > 0 ? &plan.Floors.List[plan.Floors.Shown - 1] : nullptr;
}

} // namespace

TBackLayers BackLayersOf(const TPlanDocument& plan, bool floorBelow)
{
    TBackLayers layers{plan.Underlay, std::nullopt};
    if (const TFloorRecords* below = FloorBelow(plan, floorBelow))
        layers.FloorBelow = *below;
    return layers;
}

bool SameBackLayers(const TBackLayers& layers, const TPlanDocument& plan, bool floorBelow)
{
    const TFloorRecords* below = FloorBelow(plan, floorBelow);
    // Presence is compared first, so the floor is dereferenced only when both sides have one.
    return layers.Underlay == plan.Underlay && bool(layers.FloorBelow) == bool(below) &&
           (!below || *layers.FloorBelow == *below);
}

void LayBackLayers(const TBackLayers& layers)
{
    if (layers.Empty()) {
        DrawSurface.UnderGrid = {};
        return;
    }
    std::shared_ptr<const QPicture> below;
    if (layers.FloorBelow) {
        below = std::make_shared<const QPicture>(FloorPicture(*layers.FloorBelow));
        ExtendToPicture(*below);
    }
    if (layers.Underlay)
        ExtendToUnderlay(*layers.Underlay);
    // Captured by value, since the callback outlives this call. The picture is shared and
    // replayed, not recorded again per draw, and lies over the underlay.
    DrawSurface.UnderGrid = [underlay = layers.Underlay, below] {
        if (underlay)
            DrawUnderlay(*underlay);
        if (below)
            DrawSurface.DrawUnder(QTransform(), FloorBelowOpacity, [&](QPainter& p) { DrawInPlanUnits(p, *below); });
    };
}
