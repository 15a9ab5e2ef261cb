#pragma once
// Everything a report shows, gathered once from one analysis run of a plan: the project, the
// file and the date, the figures, the targets, the weak and marked elements, the bill of
// materials and the plan with its warning marks as a vector picture.
#include "analysis/AnalysisState.h"
#include "analysis/Pipeline.h"
#include "analysis/ReportFigures.h"
#include "document/Marking.h"
#include "document/PlanDocument.h"
#include "export/BillOfMaterials.h"
#include "export/TargetRows.h"
#include "platform/UiServices.h"

#include <QDateTime>
#include <QPicture>

#include <optional>
#include <string>
#include <vector>

struct TReportData {
    TProjectInfo Project;
    std::string FileName; // without its folder; empty for a plan never saved
    QDateTime Made;

    uint8_t SystemStrength = 100;
    std::vector<TTargetRow> Targets;
    std::vector<TElRecord> WeakElements; // as the analysis collected them, contour by contour
    std::vector<TMarkedElement> Marked;
    std::optional<ReportTexts> Figures; // none when the plan has no target
    TReportSums Sums;                  // behind the figures, when there are any
    std::vector<TBillRow> Bill;
    QPicture Plan; // in plan units
    QPicture UnderPlan; // the underlay, when the report is to show it; in plan units
};

// Unselects the plan, runs the strength analysis on it (its warning marks are set as the analysis
// command sets them; nothing is drawn) and gathers the report. The ratio uses decimalSeparator.
// onTarget is told as each target's turn begins, and may throw to end the run.
TReportData AnalyseForReport(TAnalys& s, TPlanDocument& plan, const std::string& decimalSeparator,
                             const QDateTime& made, const TTargetProgress& onTarget = {});
