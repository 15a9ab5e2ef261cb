#pragma once
// What the strength analysis makes of a plan, to compare two plans that should analyse alike: the
// system strength, each target's strength and the report's four figures.
#include "analysis/AnalysisState.h"
#include "analysis/Pipeline.h"
#include "analysis/Report.h"

#include <optional>
#include <string>
#include <vector>

struct TFigures {
    uint8_t System = 0;
    std::vector<uint8_t> Targets;
    std::string Report;
    friend bool operator==(const TFigures&, const TFigures&) = default;
};

inline TFigures Analyse(TPlanLists& plan)
{
    TAnalys s;
    ResetAnalysis(s, plan);
    TFigures f;
    f.System = RunAnalysis(s, plan, false, &f.Targets);
    if (const std::optional<ReportTexts> report = PrepareReport(s, plan, "."))
        f.Report = report->Edit1 + "|" + report->Edit2 + "|" + report->Edit3 + "|" + report->Edit4;
    return f;
}
