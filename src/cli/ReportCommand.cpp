// report: the strength analysis of a project file as a document: the whole report as PDF, or
// its bill of materials as CSV.
#include "Commands.h"
#include "Options.h"
#include "PlanInput.h"

#include "export/ExportFiles.h"

int RunReport(const TCliArgs& args, std::ostream&)
{
    const TCliOptions options = ParseOptions(args, {"-o"});
    RequireArgCount(options.Positional, 1, 1);
    const std::string output = options.Required("-o");
    const std::optional<TReportFormat> format = ReportFormatOf(output);
    if (!format)
        throw UsageError("-o must name a .pdf or a .csv file");
    ExportReport(AnalysePlanInput(options.Positional[0]), *format, output);
    return 0;
}
