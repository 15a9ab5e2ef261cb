/*
 * Puts a sample office plan into a document and measures the square that holds it.
 */
#include "PlanGenerator.h"

#include "project/ExamplePlans.h"

#include <algorithm>

int32_t PutOfficeFloor(TPlanDocument& document, int rooms)
{
    const TPlan plan = OfficePlan(rooms);
    PutPlan(document, plan);
    // X and Y share one maximum, starting from 0.
    int32_t extent = 0;
    for (const TElementData& r : plan.Records)
        extent = std::max({extent, r.X1, r.X2, r.X3, r.X4, r.Y1, r.Y2, r.Y3, r.Y4});
    return extent + 20;
}
