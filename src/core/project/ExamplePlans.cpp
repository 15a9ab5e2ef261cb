#include "project/ExamplePlans.h"

#include "platform/Checked.h"
#include "surface/Colour.h"

#include <algorithm>
#include <cmath>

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

TPlan OfficeSamplePlan() { return OfficePlan(OfficeSampleRooms); }

constexpr int32_t OfficeRoomWidth = 300, OfficeRoomHeight = 240, OfficeOrigin = 40, OfficeGap = 60;

// The side from `from` to `to` with an opening of `kind` in its middle, walls on both sides.
// Returns the opening's record.
TElementData& SideWithOpening(TPlan& p, uint8_t kind, TPlanPoint from, TPlanPoint to)
{
    const TPlanPoint mid{(from.X + to.X) / 2, (from.Y + to.Y) / 2};
    const int32_t dx = to.X == from.X ? 0 : (to.X > from.X ? 1 : -1) * OfficeGap / 2;
    const int32_t dy = to.Y == from.Y ? 0 : (to.Y > from.Y ? 1 : -1) * OfficeGap / 2;
    const TPlanPoint a{mid.X - dx, mid.Y - dy}, b{mid.X + dx, mid.Y + dy};
    p.Strip(kindWall, from, a);
    p.Strip(kindWall, b, to);
    return p.Strip(kind, a, b);
}

} // namespace

TPlan OfficePlan(int rooms)
{
    if (rooms < 1)
        throw rt::RangeError();
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(rooms))));
    const auto exists = [&](int column, int row) { return column < columns && row * columns + column < rooms; };
    TPlan p;
    p.Project.Name = "Этаж офиса";
    for (int r = 0; r < rooms; ++r) {
        const int column = r % columns, row = r / columns;
        const int32_t left = OfficeOrigin + column * OfficeRoomWidth, top = OfficeOrigin + row * OfficeRoomHeight;
        const int32_t right = left + OfficeRoomWidth, bottom = top + OfficeRoomHeight;
        // Each room draws its top and left sides; the right and bottom ones only on the outside.
        TElementData& window = SideWithOpening(p, kindWindow, {left, top}, {right, top});
        window.FrameDistance = 150;
        window.HasGlassSensor = r % 2 == 0;
        SideWithOpening(p, kindDoor, {left, bottom}, {left, top});
        if (!exists(column + 1, row))
            p.Strip(kindWall, {right, top}, {right, bottom});
        if (!exists(column, row + 1))
            p.Strip(kindWall, {right, bottom}, {left, bottom});
        p.Box(kindProtectedObject, {left + 70, top + 40}).Cost = 1000 + 100 * r;
        p.Strip(kindMotionDetector, {left + 20, bottom - 40}, {left + 60, bottom - 40});
        if (r == 0)
            p.Box(kindControlUnit, {left + 20, top + 20});
    }
    return p;
}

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
        {"office", "an office floor of rooms in a grid, each with a door, a window, a protected object and a "
                   "motion detector (--rooms sets their number, 8 without it)",
         &OfficeSamplePlan},
    };
    return plans;
}

const TExamplePlan* FindExamplePlan(const std::string& name)
{
    const auto& plans = ExamplePlans();
    const auto it = std::ranges::find_if(plans, [&](const TExamplePlan& p) { return name == p.Name; });
    return it == plans.end() ? nullptr : &*it;
}
