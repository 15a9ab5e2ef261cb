#include "export/ReportData.h"

#include "analysis/Pipeline.h"
#include "analysis/Report.h"
#include "export/PlanVector.h"

#include <QFileInfo>

TReportData AnalyseForReport(TAnalys& s, TPlanDocument& plan, const std::string& decimalSeparator,
                             const QDateTime& made, const TTargetProgress& onTarget)
{
    TReportData r;
    r.Project = plan.Project;
    // A document handed on names the file, not the folders it sat in here.
    r.FileName = QFileInfo(QString::fromStdString(plan.FileName)).fileName().toStdString();
    r.Made = made;

    // A document shows no selection: a selected element would be drawn as its dotted outline.
    ForEachListOrderB(plan, [](auto& list) { list.UnselectAll(); });
    ResetAnalysis(s, plan);
    std::vector<uint8_t> strengths;
    TWeakSplit split;
    const TTargetProgress nextTarget = [&](int32_t target, int32_t count) {
        split.push_back(s.WeakElements.Count());
        if (onTarget)
            onTarget(target, count);
    };
    r.SystemStrength = RunAnalysis(s, plan, false, &strengths, {}, TAnalysisEngine::Fast, nextTarget);
    split.push_back(s.WeakElements.Count());

    r.Targets = TargetRows(s, plan, strengths, split, TargetCoverage(plan), decimalSeparator);
    r.WeakElements.assign(s.WeakElements.begin(), s.WeakElements.end());
    r.Marked = MarkedElements(plan);
    r.Figures = PrepareReport(s, plan, decimalSeparator);
    if (r.Figures)
        r.Sums = ComputeReportSums(s);
    r.Bill = BillOfMaterials(plan);
    r.Plan = PlanVectorPicture(plan);
    return r;
}
