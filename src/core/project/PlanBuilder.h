#pragma once
// Plans built in code from the records the editor places with the palette as it starts: the
// sample projects, and rooms for tests.
//
//     TPlan plan;
//     plan.Strip(kindWall, {40, 40}, {440, 40});                    // a wall below the side (40,40)-(440,40)
//     plan.Strip(kindWindow, {200, 40}, {260, 40}).HasGlassSensor = true;
//     plan.Box(kindProtectedObject, {300, 180}).Cost = 5000;
//     PutPlan(document, plan);                                      // into the document
#include "document/PlanDocument.h"
#include "model/ElementData.h"
#include "model/ElementKinds.h"
#include "model/PlanPoint.h"
#include "document/ProjectInfo.h"

#include <vector>

struct TPlan {
    TProjectInfo Project; // the defaults of a new project
    std::vector<TElementData> Records; // each list receives its kind's records in this order

    TPlan();

    // A strip kind (wall, door, window, detectors) whose side 1-2 runs from `from` to `to` and
    // whose body lies `thickness` units to its right as seen on the screen (below a side that
    // runs to the right), as the editor builds strips. Without a thickness, the height the kind
    // is placed with (10, or 20 for detectors). A detector sits at mid(1, 4) and looks (or sends)
    // towards mid(2, 3). The result may be changed until the next record is added.
    TElementData& Strip(uint8_t kind, TPlanPoint from, TPlanPoint to);
    TElementData& Strip(uint8_t kind, TPlanPoint from, TPlanPoint to, int32_t thickness);

    // A box kind with corner 1 at topLeft and the corners clockwise; without a size, the size
    // the kind is placed with.
    TElementData& Box(uint8_t kind, TPlanPoint topLeft);
    TElementData& Box(uint8_t kind, TPlanPoint topLeft, int32_t width, int32_t height);
};

// Adds the record to the list of its kind (the new element is selected and snapped). A kind
// outside 1..8 raises RangeError.
void AddToList(TPlanLists& lists, const TElementData& record);

// Makes the plan the document's: empties the lists, takes the project record and adds every
// record; its history starts there. Nothing is drawn.
void PutPlan(TPlanDocument& document, const TPlan& plan);
