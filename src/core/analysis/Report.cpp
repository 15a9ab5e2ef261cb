#include "analysis/Report.h"

#include "analysis/Import.h"
#include "analysis/ReportFigures.h"
#include "shell/StatusLine.h"

std::optional<ReportTexts> PrepareReport(TAnalys& s, const std::string& decimalSeparator)
{
    if (s.TargetHigh() == -1)
        return std::nullopt;
    ClearElements(s);
    PutMessageOnStateline("Подготовка отчета");
    ExportToAnalysis(s, WindowList);
    ExportToAnalysis(s, PerimeterDetectorList);
    ExportForReport(s, MotionDetectorList);
    return ComputeReportTexts(s, decimalSeparator);
}

void ShowReport(TAnalys& s, const std::string& decimalSeparator)
{
    if (const std::optional<ReportTexts> texts = PrepareReport(s, decimalSeparator))
        Ui().ShowReport(*texts);
}
