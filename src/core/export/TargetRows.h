#pragma once
// One row per target of an analysis: the target, its strength and the weakest element of its
// contours. A further figure per target (a column of the report) is one more field here, filled
// in TargetRows.
#include "analysis/AnalysisState.h"
#include "check/Coverage.h"
#include "document/PlanLists.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TReportElement {
    uint8_t Kind = 0;
    int32_t Number = 0;
    std::string Description;
    uint8_t Strength = 0;
};

struct TTargetRow {
    TReportElement Target;                 // Strength: the target's strength from the analysis
    std::optional<TReportElement> Weakest; // none when no contour closes around the target
    std::string Coverage;                  // the detectors' share of its room, as PercentText
};

// Where each target's weak elements start in the analysis's list: the count of weak elements as
// each target's turn began, then the count at the end.
using TWeakSplit = std::vector<int32_t>;

// The rows in target order. strengths and split come from the same run as s; coverage is the
// plan's TargetCoverage.
std::vector<TTargetRow> TargetRows(const TAnalys& s, const TPlanLists& plan, const std::vector<uint8_t>& strengths,
                                   const TWeakSplit& split, const std::vector<TTargetCoverage>& coverage,
                                   const std::string& decimalSeparator);

// The description of the plan element (kind, number); empty when there is none.
std::string DescriptionOf(const TPlanLists& plan, uint8_t kind, int32_t number);
