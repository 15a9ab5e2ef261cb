#include "editor/OpeningCut.h"

#include "check/Checks.h"

#include <algorithm>

void CutWallsUnder(TPlanLists& plan, TElementRef opening)
{
    const int32_t before = plan.WallList.Count;
    // The check is asked afresh after each cut, so that every fix sees the walls as the last
    // one left them; each cut takes the opening off one wall, and the bound only guards that.
    for (int round = 0; round < 64; ++round) {
        TFindings findings;
        FindOpeningsOnWalls(plan, findings);
        const auto cut = std::ranges::find_if(findings, [&](const TFinding& f) {
            return f.Kind == TFindingKind::OpeningOnWall && f.Elements.front() == opening && f.Fix;
        });
        if (cut == findings.end())
            break;
        cut->Fix->Apply(plan);
    }
    // The opening stays the one element selected by its placement.
    plan.WallList.ForEach([&](auto& wall) {
        if (wall.Number > before)
            wall.Unselect();
    });
}
