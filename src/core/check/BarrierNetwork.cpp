/*
 * Builds the network of a plan's barriers and finds the places where it stops short. The barrier
 * lists are imported, then split and joined by the analysis' own stages, so LooseEnds can compare
 * end points for exact equality.
 */
#include "check/BarrierNetwork.h"

#include "analysis/AnalysisEngine.h"
#include "analysis/Import.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

TAnalys BarrierNetwork(const TPlanLists& plan)
{
    // The barrier exports in the order the analysis makes them, which decides how pieces split.
    TAnalys s;
    ExportToAnalysis(s, plan.DoorList);
    ExportToAnalysis(s, plan.OtherObjectList);
    ExportToAnalysis(s, plan.WindowList);
    ExportToAnalysis(s, plan.WallList);
    ExportToAnalysis(s, plan.PerimeterDetectorList);
    // Set before the stages run, while the elements are still just the imported barriers.
    s.BarrierHigh = s.ElementHigh();
    const TNetworkStages& stages = NetworkStagesOf(TAnalysisEngine::Fast);
    stages.Touching(s);
    stages.Crossing(s);
    stages.Join(s);
    return s;
}

TNearest NearestOnSegment(TPlanPoint p, TPlanPoint a, TPlanPoint b)
{
    const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
    const double len2 = dx * dx + dy * dy;
    // For p (3,4) on the segment (0,0)–(10,0), t is 30/100 = 0.3, giving the point (3,0) at
    // distance 4. A segment of length 0 gives a itself.
    double t = len2 > 0 ? ((double(p.X) - a.X) * dx + (double(p.Y) - a.Y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double x = a.X + t * dx, y = a.Y + t * dy;
    return {{static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))},
            std::hypot(x - p.X, y - p.Y)};
}

std::vector<TLooseEnd> LooseEnds(const TAnalys& network)
{
    // Counts piece ends per point; a count of 1 marks a loose end.
    std::map<std::pair<int32_t, int32_t>, int> ends;
    for (const TElRecord& e : network.Elements) {
        ++ends[{e.X1, e.Y1}];
        ++ends[{e.X2, e.Y2}];
    }
    std::vector<TLooseEnd> loose;
    for (int32_t i = 0; i <= network.ElementHigh(); ++i)
        for (const TPlanPoint p : {network.Elements[i].P1(), network.Elements[i].P2()})
            if (ends[{p.X, p.Y}] == 1)
                loose.push_back({i, p});
    return loose;
}
