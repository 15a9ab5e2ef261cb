#pragma once
// Small plans for the plan check: a room of walls 10 thick drawn clockwise round (100, 100)–
// (500, 500), their midlines 5 inside, so that the ends meet within the join tolerance.
#include "document/PlanDocument.h"
#include "project/PlanBuilder.h"

#include <memory>

// Top, right, bottom and left side; the bottom side leaves a gap from x 340 to 260 when cut.
inline void AddRoomSides(TPlan& p, bool bottomCut)
{
    p.Strip(kindWall, {100, 100}, {500, 100});
    p.Strip(kindWall, {500, 100}, {500, 500});
    if (bottomCut) {
        p.Strip(kindWall, {500, 500}, {340, 500});
        p.Strip(kindWall, {260, 500}, {100, 500});
    } else {
        p.Strip(kindWall, {500, 500}, {100, 500});
    }
    p.Strip(kindWall, {100, 500}, {100, 100});
}

// The room with a door from x 340 to 260 in its bottom side, the side cut for it or running on
// under it, and a protected object inside.
inline TPlan RoomWithDoor(bool cut, uint8_t doorStrength = 80)
{
    TPlan p;
    AddRoomSides(p, cut);
    p.Strip(kindDoor, {340, 500}, {260, 500}).Strength = doorStrength;
    p.Box(kindProtectedObject, {300, 220});
    return p;
}

inline std::unique_ptr<TPlanDocument> DocumentOf(const TPlan& plan)
{
    auto document = std::make_unique<TPlanDocument>();
    PutPlan(*document, plan);
    return document;
}
