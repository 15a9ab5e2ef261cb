/*
 * Builds element records from palette defaults plus computed corners and copies them into a
 * document. The short forms of Strip and Box look up the placement size and call the full ones,
 * which append to Records; PutPlan later replays Records in order through AddToList.
 */
#include "project/PlanBuilder.h"

#include "model/ElementKinds.h"
#include "model/StripCorners.h"
#include "platform/Checked.h"

TPlan::TPlan() { InitProject(Project); }

TElementData& TPlan::Strip(uint8_t kind, TPlanPoint from, TPlanPoint to)
{
    return Strip(kind, from, to, PlacementOf(kind).Height);
}

TElementData& TPlan::Strip(uint8_t kind, TPlanPoint from, TPlanPoint to, int32_t thickness)
{
    const std::array<TPlanPoint, 4> corners = StripCorners(from, to, thickness);
    TElementData r = PaletteRecord(kind);
    for (int i = 0; i < 4; ++i)
        r.setCorner(i + 1, corners[i].X, corners[i].Y);
    // The reference points into the vector, so a later append that reallocates leaves it dangling.
    return Records.emplace_back(r);
}

TElementData& TPlan::Box(uint8_t kind, TPlanPoint topLeft)
{
    const TPlacement placement = PlacementOf(kind);
    return Box(kind, topLeft, placement.Width, placement.Height);
}

TElementData& TPlan::Box(uint8_t kind, TPlanPoint topLeft, int32_t width, int32_t height)
{
    // For instance, topLeft (300, 180) with size 40 by 20 gives right 340 and bottom 200.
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
    // AddToList adds to whatever the lists hold, so the old elements would otherwise stay among
    // the new.
    ClearLists(document);
    document.Project = plan.Project;
    for (const TElementData& record : plan.Records)
        AddToList(document, record);
    document.StartHistory();
}
