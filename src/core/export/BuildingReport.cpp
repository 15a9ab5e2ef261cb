#include "export/BuildingReport.h"

#include <algorithm>

std::vector<TFloorReport> AnalyseBuilding(TAnalys& s, TPlanDocument& plan, const std::string& decimalSeparator,
                                          const QDateTime& made)
{
    const std::size_t shown = plan.Floors.Shown;
    std::vector<TFloorReport> floors;
    for (std::size_t k = 0; k < plan.Floors.List.size(); ++k) {
        ShowFloor(plan.Floors, k, plan, plan.Underlay);
        floors.push_back({plan.Floors.List[k].Name, AnalyseForReport(s, plan, decimalSeparator, made)});
    }
    ShowFloor(plan.Floors, shown, plan, plan.Underlay);
    return floors;
}

TBuildingTotal BuildingTotal(const std::vector<TFloorReport>& floors, const std::string& decimalSeparator)
{
    TBuildingTotal total;
    for (const TFloorReport& floor : floors) {
        if (!floor.Report.Figures)
            continue;
        total.DeviceCost += floor.Report.Sums.DeviceCost;
        total.ObjectsCost += floor.Report.Sums.ObjectsCost;
        total.Strengths.emplace_back(floor.Name, floor.Report.SystemStrength);
    }
    const auto weakest = std::min_element(total.Strengths.begin(), total.Strengths.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    if (weakest != total.Strengths.end())
        total.WeakestFloor = weakest->first;
    total.CostRatio = CostRatioText(total.DeviceCost, total.ObjectsCost, decimalSeparator);
    return total;
}
