#include "project/PlanBuilder.h"

#include "model/ElementKinds.h"
#include "platform/Checked.h"

TPlan::TPlan() { InitProject(Project); }

TElementData& TPlan::Strip(uint8_t kind, TPlanPoint from, TPlanPoint to)
{
    return Strip(kind, from, to, PlacementOf(kind).Height);
}

TElementData& TPlan::Strip(uint8_t kind, TPlanPoint from, TPlanPoint to, int32_t thickness)
{
    // The same offset as a dragged strip end gets: the normal of side 1-2 scaled to the thickness.
    const double ny = rt::sub(from.Y, to.Y);
    const double nx = rt::sub(to.X, from.X);
    const double length = rt::fsqrt(ny * ny + nx * nx);
    const int32_t ox = rt::roundEven(thickness * rt::fdiv(ny, length));
    const int32_t oy = rt::roundEven(thickness * rt::fdiv(nx, length));
    TElementData r = PaletteRecord(kind);
    r.setCorner(1, from.X, from.Y);
    r.setCorner(2, to.X, to.Y);
    r.setCorner(3, rt::add(to.X, ox), rt::add(to.Y, oy));
    r.setCorner(4, rt::add(from.X, ox), rt::add(from.Y, oy));
    return Records.emplace_back(r);
}

TElementData& TPlan::Box(uint8_t kind, TPlanPoint topLeft)
{
    const TPlacement placement = PlacementOf(kind);
    return Box(kind, topLeft, placement.Width, placement.Height);
}

TElementData& TPlan::Box(uint8_t kind, TPlanPoint topLeft, int32_t width, int32_t height)
{
    const int32_t right = rt::add(topLeft.X, width), bottom = rt::add(topLeft.Y, height);
    TElementData r = PaletteRecord(kind);
    r.setCorner(1, topLeft.X, topLeft.Y);
    r.setCorner(2, right, topLeft.Y);
    r.setCorner(3, right, bottom);
    r.setCorner(4, topLeft.X, bottom);
    return Records.emplace_back(r);
}

void AddToList(TPlanLists& lists, const TElementData& record)
{
    bool added = false;
    ForEachListOrderB(lists, [&](auto& list) {
        if (list.KindCode == record.Kind) {
            list.Add(record);
            added = true;
        }
    });
    if (!added)
        throw rt::RangeError();
}

void PutPlan(TPlanDocument& document, const TPlan& plan)
{
    ClearLists(document);
    document.Project = plan.Project;
    for (const TElementData& record : plan.Records)
        AddToList(document, record);
    document.StartHistory();
}
