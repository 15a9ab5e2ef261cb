#include "project/ExamplePlans.h"

#include "surface/Colour.h"

#include <algorithm>

namespace {

TPlan EmptyPlan() { return TPlan(); }

// Two rooms side by side behind one front door, the inner one reached through a second door:
// furniture and a perimeter barrier in the outer room; a column, two protected objects, a
// control unit and a motion detector in the inner one.
TPlan TwoRoomsPlan()
{
    TPlan p;
    p.Project.Name = "Два помещения";
    p.Project.ATempMin = -30;
    p.Project.Fog = true;

    // Outer sides clockwise, so that every wall lies inside the outline.
    p.Strip(kindWall, {40, 40}, {140, 40});
    p.Strip(kindWindow, {140, 40}, {220, 40}).HasGlassSensor = true;
    p.Strip(kindWall, {220, 40}, {500, 40});
    p.Strip(kindWindow, {500, 40}, {560, 40}).FrameMaterial = 3;
    p.Strip(kindWall, {560, 40}, {640, 40});
    p.Strip(kindWall, {640, 40}, {640, 340});
    p.Strip(kindWall, {640, 340}, {160, 340});
    p.Strip(kindDoor, {160, 340}, {100, 340});
    p.Strip(kindWall, {100, 340}, {40, 340});
    p.Strip(kindWall, {40, 340}, {40, 40});

    // The partition: brick, with a code-locked door.
    const auto brick = [](TElementData& wall) {
        wall.Material = 2;
        wall.Thickness = 250;
        wall.Strength = 70;
        wall.Colour = static_cast<int32_t>(RGB(128, 64, 0));
    };
    brick(p.Strip(kindWall, {340, 40}, {340, 160}));
    TElementData& inner = p.Strip(kindDoor, {340, 160}, {340, 220});
    inner.HasCodeLock = true;
    inner.Strength = 90;
    brick(p.Strip(kindWall, {340, 220}, {340, 340}));

    p.Box(kindOtherObject, {80, 80}, 60, 40);
    TElementData& column = p.Box(kindOtherObject, {600, 60}, 20, 20);
    column.ObjectType = 1;
    column.Strength = 95;
    column.Colour = static_cast<int32_t>(RGB(128, 128, 128));
    p.Strip(kindPerimeterDetector, {60, 260}, {300, 260});

    p.Box(kindProtectedObject, {540, 260}).Cost = 5000;
    p.Box(kindProtectedObject, {460, 280}).CostExcessive = true;
    TElementData& unit = p.Box(kindControlUnit, {600, 300});
    unit.FailureProbability = 2;
    unit.HasBattery = true;
    unit.Cost = 2000;
    p.Strip(kindMotionDetector, {360, 100}, {400, 100}).DetectorModel = 2;
    return p;
}

} // namespace

TPlan RoomPlan()
{
    TPlan p;
    p.Project.Name = "Комната";

    // Clockwise, so that every wall lies inside the outline.
    p.Strip(kindWall, {40, 40}, {200, 40});
    p.Strip(kindWindow, {200, 40}, {260, 40}).HasGlassSensor = true;
    p.Strip(kindWall, {260, 40}, {440, 40});
    p.Strip(kindWall, {440, 40}, {440, 340});
    p.Strip(kindWall, {440, 340}, {280, 340});
    p.Strip(kindDoor, {280, 340}, {220, 340});
    p.Strip(kindWall, {220, 340}, {40, 340});
    p.Strip(kindWall, {40, 340}, {40, 40});

    p.Box(kindProtectedObject, {300, 180}).Cost = 5000;
    p.Box(kindControlUnit, {60, 300});
    p.Strip(kindMotionDetector, {60, 180}, {100, 180});
    return p;
}

const std::vector<TExamplePlan>& ExamplePlans()
{
    static const std::vector<TExamplePlan> plans = {
        {"empty", "a new project without elements", &EmptyPlan},
        {"room", "one room with a door, a window, a protected object, a control unit and a motion detector",
         &RoomPlan},
        {"two-rooms", "two rooms with furniture, a perimeter barrier and two protected objects", &TwoRoomsPlan},
    };
    return plans;
}

const TExamplePlan* FindExamplePlan(const std::string& name)
{
    const auto& plans = ExamplePlans();
    const auto it = std::ranges::find_if(plans, [&](const TExamplePlan& p) { return name == p.Name; });
    return it == plans.end() ? nullptr : &*it;
}
