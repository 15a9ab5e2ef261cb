#include "PlanGenerator.h"


#include <cmath>

namespace {

TElementData StripRecord(uint8_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness)
{
    // A strip from (x1, y1) to (x2, y2) along an axis, `thickness` wide on its inner side.
    const bool horizontal = y1 == y2;
    TElementData d;
    d.Kind = kind;
    d.X1 = x1, d.Y1 = y1, d.X2 = x2, d.Y2 = y2;
    d.X3 = horizontal ? x2 : x2 - thickness, d.Y3 = horizontal ? y2 + thickness : y2;
    d.X4 = horizontal ? x1 : x1 - thickness, d.Y4 = horizontal ? y1 + thickness : y1;
    d.Strength = 90;
    d.DetectorModel = 1;
    return d;
}

} // namespace

int32_t GenerateRoomGrid(TPlanLists& plan, int walls, int detectors)
{
    ClearLists(plan);
    const int side = static_cast<int>(std::ceil(std::sqrt(walls / 2.0)));
    const int32_t room = 200, origin = 20;
    int placed = 0;
    for (int row = 0; row <= side && placed < walls; ++row)
        for (int col = 0; col < side && placed < walls; ++col, ++placed)
            plan.WallList.Add(StripRecord(kindWall, origin + col * room, origin + row * room,
                                     origin + (col + 1) * room, origin + row * room, 10));
    for (int col = 0; col <= side && placed < walls; ++col)
        for (int row = 0; row < side && placed < walls; ++row, ++placed)
            plan.WallList.Add(StripRecord(kindWall, origin + col * room, origin + (row + 1) * room,
                                     origin + col * room, origin + row * room, -10));
    for (int i = 0; i < detectors; ++i) {
        const int32_t x = origin + (i % side) * room + 40, y = origin + (i / side % side) * room + 90;
        TElementData d = StripRecord(kindMotionDetector, x, y, x + 40, y, 20);
        plan.MotionDetectorList.Add(d);
    }
    return origin + side * room + 20;
}
