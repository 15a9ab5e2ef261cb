// analyze: the strength analysis of a project file, its report figures and warning marks.
#include "Commands.h"
#include "Options.h"
#include "PlanInput.h"

#include "export/AnalysisJson.h"
#include "export/Json.h"
#include "export/ReportText.h"

#include <ostream>

int RunAnalyze(const TCliArgs& given, std::ostream& out)
{
    TCliArgs args = given;
    const TFloorChoice floor = TakeValue(args, "--floor");
    const TCliOptions options = ParseOptions(args, {"--format"});
    RequireArgCount(options.Positional, 1, 1);
    const std::string format = options.Value("--format").value_or("json");
    if (format != "json" && format != "text")
        throw UsageError("--format must be json or text");
    // No target: its message goes to stderr, and the report has no figures.
    const std::vector<TFloorReport> floors = AnalyseFloorsInput(options.Positional[0], floor);
    if (floors.size() == 1) {
        const TReportData& report = floors[0].Report;
        if (format == "text")
            out << ReportText(report) << '\n';
        else
            WriteJson(out, AnalysisJson(report));
        return 0;
    }
    const TBuildingTotal total = BuildingTotal(floors, ".");
    if (format == "text")
        out << BuildingText(floors, total) << '\n';
    else
        WriteJson(out, BuildingJson(floors, total));
    return 0;
}
