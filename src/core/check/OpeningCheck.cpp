// A door or window drawn on a wall that runs on under it: the analysis takes the wall piece
// beside the opening, so the opening never counts. The fix cuts the opening out of the wall.
#include "check/Checks.h"
#include "check/ElementNames.h"
#include "check/StripEdit.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include "analysis/Splitting.h"

#include <algorithm>
#include <vector>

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

// A wall's ends and length, and the box round it within which an opening must come to lie on it.
struct TWallLine {
    const TWall1* Wall;
    TPlanPoint End1, End2;
    double Length;
    int64_t Left, Right, Bottom, Top;
};

std::vector<TWallLine> WallLines(const TWallList& walls)
{
    // Wider than the split tolerance by a unit, against the rounding of the distances.
    constexpr int64_t margin = SplitTolerance + 1;
    std::vector<TWallLine> lines;
    walls.ForEach([&](const TWall1& w) {
        const TPlanPoint a = w.End1(), b = w.End2();
        lines.push_back({&w, a, b, Along(b, a, b).T, int64_t{std::min(a.X, b.X)} - margin,
                         int64_t{std::max(a.X, b.X)} + margin, int64_t{std::min(a.Y, b.Y)} - margin,
                         int64_t{std::max(a.Y, b.Y)} + margin});
    });
    return lines;
}

template <class List>
void FindOn(const List& openings, const std::vector<TWallLine>& walls, TFindings& out)
{
    openings.ForEach([&](const auto& o) {
        const TPlanPoint o1 = o.End1(), o2 = o.End2();
        for (const TWallLine& line : walls) {
            // Both ends lie near the wall's line and overlap its span, so some point of the
            // opening lies near the wall itself: an opening outside the box is on another wall.
            if (std::max(o1.X, o2.X) < line.Left || std::min(o1.X, o2.X) > line.Right ||
                std::max(o1.Y, o2.Y) < line.Bottom || std::min(o1.Y, o2.Y) > line.Top)
                continue;
            const TWall1& w = *line.Wall;
            const TAlong a = Along(o1, line.End1, line.End2), b = Along(o2, line.End1, line.End2);
            if (line.Length == 0 || a.Off >= SplitTolerance || b.Off >= SplitTolerance)
                continue;
            const double lo = std::max(0.0, std::min(a.T, b.T)), hi = std::min(line.Length, std::max(a.T, b.T));
            if (hi - lo <= JoinTolerance)
                continue;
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
        }
    });
}

} // namespace

void FindOpeningsOnWalls(const TPlanLists& plan, TFindings& out)
{
    const std::vector<TWallLine> walls = WallLines(plan.WallList);
    FindOn(plan.DoorList, walls, out);
    FindOn(plan.WindowList, walls, out);
}
