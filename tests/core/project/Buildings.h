#pragma once
// Small buildings for the floor tests: one room per floor, each floor's records its own.
#include "document/FloorEdits.h"
#include "document/PlanDocument.h"
#include "project/PlanBuilder.h"

#include <initializer_list>
#include <memory>
#include <vector>

// A room whose walls start at x, so each floor's records differ.
inline TPlan Room(int32_t x)
{
    TPlan p;
    p.Strip(kindWall, {x, 40}, {x + 400, 40});
    p.Strip(kindWall, {x, 340}, {x + 400, 340});
    p.Strip(kindDoor, {x + 100, 340}, {x + 180, 340});
    p.Box(kindProtectedObject, {x + 150, 150}).Cost = 1000 + x;
    return p;
}

// One floor per room, the first shown.
inline std::unique_ptr<TPlanDocument> Building(std::initializer_list<int32_t> rooms)
{
    auto plan = std::make_unique<TPlanDocument>();
    auto at = rooms.begin();
    PutPlan(*plan, Room(*at));
    for (++at; at != rooms.end(); ++at) {
        TPlanDocument other;
        PutPlan(other, Room(*at));
        AppendFloorsOf(*plan, other);
    }
    return plan;
}

// Every floor's records, whichever is shown.
inline std::vector<TFloorRecords> AllFloors(TPlanDocument& plan)
{
    std::vector<TFloorRecords> floors;
    for (std::size_t k = 0; k < plan.Floors.List.size(); ++k)
        floors.push_back(RecordsOfFloor(plan.Floors, k, plan, plan.Underlay));
    return floors;
}
