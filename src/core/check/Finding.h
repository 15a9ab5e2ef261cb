#pragma once
// One finding of the plan check: what kind of slip, a text for the user in the interface language,
// the elements it concerns and, where the remedy is obvious, a fix.
#include "document/PlanLists.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class TFindingKind {
    OpeningOnWall,     // a door or window lies along a wall that runs on under it
    WallGap,           // a wall end misses another wall by more than the join tolerance
    UnenclosedTarget,  // no closed contour of barriers surrounds a target
    DetectorInBarrier, // a motion detector sits inside a barrier
    UnknownModel,      // a device model the catalogue does not hold
    Duplicate,         // two elements of one kind on the same corners
};

struct TElementRef {
    uint8_t Kind = 0;
    int32_t Number = 0;
    friend bool operator==(const TElementRef&, const TElementRef&) = default;
};

// A fix changes the plan's lists; recording it as an undo step is the caller's part.
struct TFix {
    std::string Name; // also the name of the undo step
    std::function<void(TPlanLists&)> Apply;
};

struct TFinding {
    TFindingKind Kind{};
    std::string Text;
    std::vector<TElementRef> Elements;
    std::optional<TFix> Fix;
};

// A stable identifier of the kind for files and the command line ("opening-on-wall", …).
const char* FindingKindId(TFindingKind kind);
