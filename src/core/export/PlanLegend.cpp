/*
 * Builds the legend from real elements: each kind is placed in a small plan of its own and drawn
 * by the same vector drawing as the plan, so the symbols follow any change in how elements look.
 * The warning mark is drawn directly, as it is no element.
 */
#include "export/PlanLegend.h"

#include "export/PlanVector.h"
#include "model/ElementKinds.h"
#include "platform/Translate.h"
#include "project/PlanBuilder.h"
#include "surface/DrawSurface.h"

namespace {

// One element of the kind as it is placed, unselected.
QPicture ElementSymbol(uint8_t kind)
{
    TPlan plan;
    const TPlacement placement = PlacementOf(kind);
    // These two kinds are placed by a single point; the others are strips, laid level from x = 100
    // over the kind's own placement width.
    if (kind == kindProtectedObject || kind == kindControlUnit)
        plan.Box(kind, {100, 100});
    else
        plan.Strip(kind, {100, 100}, {100 + placement.Width, 100});
    TPlanLists lists;
    AddToList(lists, plan.Records.front());
    ForEachListOrderB(lists, [](auto& list) { list.UnselectAll(); });
    return PlanVectorPicture(lists);
}

} // namespace

std::vector<TLegendEntry> PlanLegend()
{
    std::vector<TLegendEntry> legend;
    // The order here is the order in the printed legend, with the warning mark last.
    for (const uint8_t kind : {kindWall, kindDoor, kindWindow, kindMotionDetector, kindPerimeterDetector,
                               kindProtectedObject, kindControlUnit})
        legend.push_back({KindName(kind), ElementSymbol(kind)});
    legend.push_back({Translate("Report", "Отметка слабого места"),
                      VectorPicture([] { DrawSurface.DrawWarningTriangle(100, 100); })});
    return legend;
}
