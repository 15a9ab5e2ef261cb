// report: the strength analysis of a project file as a document: the whole report as PDF, or
// its bill of materials as CSV.
#include "Commands.h"
#include "Options.h"
#include "PlanInput.h"

#include "export/ExportFiles.h"

int RunReport(const TCliArgs& given, std::ostream&)
{
    TCliArgs args = given;
    const TFloorChoice floor = TakeValue(args, "--floor");
    const TCliOptions options = ParseOptions(args, {"-o"});
    RequireArgCount(options.Positional, 1, 1);
    const std::string output = options.Required("-o");
    const std::optional<TReportFormat> format = ReportFormatOf(output);
    if (!format)
        throw UsageError("-o must name a .pdf or a .csv file");
    const std::vector<TFloorReport> floors = AnalyseFloorsInput(options.Positional[0], floor);
    if (floors.size() == 1)
        ExportReport(floors[0].Report, *format, output);
    else
        ExportBuildingReport(floors, BuildingTotal(floors, "."), *format, output);
    return 0;
}
