#pragma once
// The sample plans that the command-line tool writes as project files.
#include "project/PlanBuilder.h"

#include <string>
#include <vector>

struct TExamplePlan {
    const char* Name;    // as given on the command line
    const char* Summary;
    TPlan (*Build)();
};

// In the order they are listed to the user.
const std::vector<TExamplePlan>& ExamplePlans();

// The example with that name, or null.
const TExamplePlan* FindExamplePlan(const std::string& name);

// A room of 400 x 300 units with its outer sides on x = 40, 440 and y = 40, 340: four sides of
// walls 10 thick whose midlines meet near the corners, a door filling a gap in the bottom side,
// a window with a glass-break sensor filling a gap in the top side, and inside a protected
// object, a control unit and a motion detector on the left looking into the room.
TPlan RoomPlan();

// An office floor: `rooms` rooms of 300 x 240 units in a grid of ceil(√rooms) columns, filled row
// by row, neighbours sharing their walls. Every room has a window in its top side (every other one
// with a glass-break sensor), a door in its left side, a protected object in the upper left part
// (off the room's diagonals) and a motion detector in the lower left corner looking along the
// room; the first room also has the control unit. Fewer than one room is a range error.
TPlan OfficePlan(int rooms);
// The office floor of the sample list.
constexpr int OfficeSampleRooms = 8;
