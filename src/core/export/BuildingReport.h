#pragma once
// A building's analysis: each floor's own report, then a total over the floors. The total adds
// what adds up (the device cost, and the cost ratio against every protected object) and invents
// no overall strength: it lists the floors' strengths and names the weakest floor.
#include "export/ReportData.h"

#include <optional>
#include <string>
#include <vector>

struct TFloorReport {
    std::string Name;
    TReportData Report;
};

struct TBuildingTotal {
    int64_t DeviceCost = 0;
    int64_t ObjectsCost = 0;
    std::string CostRatio;
    // Floors with a target, in building order.
    std::vector<std::pair<std::string, uint8_t>> Strengths;
    std::optional<std::string> WeakestFloor; // the first of the lowest strength
};

// Every floor of the plan analysed in turn, the shown floor shown again at the end, also when a
// floor's analysis fails or is ended. onTarget is told as each target's turn begins, counting the
// targets of the whole building, and may throw to end the run.
std::vector<TFloorReport> AnalyseBuilding(TAnalys& s, TPlanDocument& plan, const std::string& decimalSeparator,
                                          const QDateTime& made, const TTargetProgress& onTarget = {});

TBuildingTotal BuildingTotal(const std::vector<TFloorReport>& floors, const std::string& decimalSeparator);
