/*
 * Runs the report analysis once per floor by showing each floor in the plan in turn, then sums the
 * finished reports into building totals. AnalyseBuilding changes shared state, namely the shown
 * floor and the analyser's TellNoTarget, and a local guard object sets both again on the way out.
 * Targets are counted before the first switch of floor, because the progress callback needs the
 * building's count from the start. BuildingTotal works from the finished reports alone.
 */
#include "export/BuildingReport.h"

#include <algorithm>
#include <numeric>

namespace {

// The targets of floor k: its protected objects and control units.
int32_t FloorTargets(const TPlanDocument& plan, std::size_t k)
{
    // The shown floor is counted in the plan's own lists; the other floors are counted in their
    // entry of Floors.List, whose Lists run parallel to FloorListKinds().
    if (k == plan.Floors.Shown)
        return static_cast<int32_t>(plan.ProtectedObjectList.Size() + plan.ControlUnitList.Size());
    const auto& kinds = FloorListKinds();
    std::size_t n = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == kindProtectedObject || kinds[i] == kindControlUnit)
            n += plan.Floors.List[k].Lists[i].size();
    return static_cast<int32_t>(n);
}

} // namespace

std::vector<TFloorReport> AnalyseBuilding(TAnalys& s, TPlanDocument& plan, const std::string& decimalSeparator,
                                          const QDateTime& made, const TTargetProgress& onTarget)
{
    struct TShowAgain {
        TAnalys& S;
        TPlanDocument& Plan;
        std::size_t Shown;
        // Runs on a normal return and also when an exception leaves the loop, such as one thrown
        // by onTarget. TellNoTarget becomes true whatever it was before the call.
        ~TShowAgain()
        {
            S.TellNoTarget = true;
            Plan.ShowFloor(Shown);
        }
    } showAgain{s, plan, plan.Floors.Shown};
    s.TellNoTarget = false;

    std::vector<int32_t> targets;
    for (std::size_t k = 0; k < plan.Floors.List.size(); ++k)
        targets.push_back(FloorTargets(plan, k));
    const int32_t count = std::accumulate(targets.begin(), targets.end(), 0);
    int32_t before = 0;
    // Shifts a floor's target number by the targets of the floors before it and puts the
    // building's count in place of the floor's. With floors of 3 and 2 targets, the second floor's
    // target 1 is told as 4 of 5.
    const TTargetProgress buildingTarget = [&](int32_t target, int32_t) {
        if (onTarget)
            onTarget(before + target, count);
    };
    std::vector<TFloorReport> floors;
    for (std::size_t k = 0; k < plan.Floors.List.size(); ++k) {
        plan.ShowFloor(k);
        floors.push_back({plan.Floors.List[k].Name, AnalyseForReport(s, plan, decimalSeparator, made, buildingTarget)});
        before += targets[k];
    }
    return floors;
}

TBuildingTotal BuildingTotal(const std::vector<TFloorReport>& floors, const std::string& decimalSeparator)
{
    TBuildingTotal total;
    for (const TFloorReport& floor : floors) {
        // A floor without figures adds neither costs nor a strength, so it cannot become the
        // weakest floor.
        if (!floor.Report.Figures)
            continue;
        total.DeviceCost += floor.Report.Sums.DeviceCost;
        total.ObjectsCost += floor.Report.Sums.ObjectsCost;
        total.Strengths.emplace_back(floor.Name, floor.Report.SystemStrength);
    }
    // min_element returns the first of equal values: strengths 40, 25, 25 name the second floor.
    // With no strengths it returns end() and WeakestFloor stays empty.
    const auto weakest = std::min_element(total.Strengths.begin(), total.Strengths.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    if (weakest != total.Strengths.end())
        total.WeakestFloor = weakest->first;
    // The ratio comes from the summed costs, so it is not an average of the floors' ratios.
    total.CostRatio = CostRatioText(total.DeviceCost, total.ObjectsCost, decimalSeparator);
    return total;
}
