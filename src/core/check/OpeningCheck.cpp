// A door or window drawn on a wall that runs on under it: the analysis takes the wall piece
// beside the opening, so the opening never counts. The fix cuts the opening out of the wall.
#include "check/Checks.h"
#include "check/ElementNames.h"
#include "check/StripEdit.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include "analysis/Splitting.h"

#include <algorithm>

namespace {

// Cuts [lo, hi] (units from end 1) out of the wall; pieces no longer than the join tolerance go.
void CutWall(TWallList& walls, int32_t number, double lo, double hi)
{
    TWall1* wall = walls.Find(number);
    if (!wall)
        return;
    const double length = Along(wall->End2(), wall->End1(), wall->End2()).T;
    const bool before = lo > JoinTolerance, after = length - hi > JoinTolerance;
    const TCorners whole = wall->Corners;
    if (after) {
        TElementData rest = wall->StoredRecord();
        const TCorners part = StripPart(whole, hi / length, 1.0);
        for (int i = 0; i < 4; ++i)
            rest.setCorner(i + 1, part[i].X, part[i].Y);
        walls.Add(rest, TSnap::Free);
    }
    if (before)
        wall->Corners = StripPart(whole, 0.0, lo / length);
    else
        walls.Remove(number);
}

template <class List>
void FindOn(const List& openings, const TWallList& walls, TFindings& out)
{
    openings.ForEach([&](const auto& o) {
        walls.ForEach([&](const TWall1& w) {
            const TAlong a = Along(o.End1(), w.End1(), w.End2()), b = Along(o.End2(), w.End1(), w.End2());
            const double length = Along(w.End2(), w.End1(), w.End2()).T;
            if (length == 0 || a.Off >= SplitTolerance || b.Off >= SplitTolerance)
                return;
            const double lo = std::max(0.0, std::min(a.T, b.T)), hi = std::min(length, std::max(a.T, b.T));
            if (hi - lo <= JoinTolerance)
                return;
            const TElementRef opening{List::KindCode, o.Number}, wall{kindWall, w.Number};
            TFix fix{Translate("PlanCheck", "вырез проёма"),
                     [number = w.Number, lo, hi](TPlanLists& p) { CutWall(p.WallList, number, lo, hi); }};
            out.push_back({TFindingKind::OpeningOnWall,
                           WithArgs(Translate("PlanCheck", "%1 лежит на стене (%2), которая продолжается под проёмом: "
                                                           "анализ не учитывает проём. Стену нужно разрезать по "
                                                           "концам проёма"),
                                    ElementName(opening), ElementName(wall)),
                           {opening, wall},
                           std::move(fix)});
        });
    });
}

} // namespace

void FindOpeningsOnWalls(const TPlanLists& plan, TFindings& out)
{
    FindOn(plan.DoorList, plan.WallList, out);
    FindOn(plan.WindowList, plan.WallList, out);
}
