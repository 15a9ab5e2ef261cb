/*
 * Reuses the analysis state after a run to gather the plan's devices and turn them into report
 * texts, which are then shown if there are any.
 */
#include "analysis/Report.h"

#include "analysis/Import.h"
#include "analysis/ReportFigures.h"
#include "platform/Translate.h"

std::optional<ReportTexts> PrepareReport(TAnalys& s, const TPlanLists& plan, const std::string& decimalSeparator,
                                         const TProgress& progress)
{
    // Tested before anything is cleared, so without a target the state stays as the run left it.
    if (s.TargetHigh() == -1)
        return std::nullopt;
    ClearElements(s);
    if (progress)
        progress(Translate("Analysis", "Подготовка отчета"));
    ExportToAnalysis(s, plan.WindowList);
    ExportToAnalysis(s, plan.PerimeterDetectorList);
    ExportForReport(s, plan.MotionDetectorList);
    return ComputeReportTexts(s, decimalSeparator);
}

void ShowReport(TAnalys& s, const TPlanLists& plan, const std::string& decimalSeparator, const TProgress& progress)
{
    if (const std::optional<ReportTexts> texts = PrepareReport(s, plan, decimalSeparator, progress))
        Ui().ShowReport(*texts);
}
