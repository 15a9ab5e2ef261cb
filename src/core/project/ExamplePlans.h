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
