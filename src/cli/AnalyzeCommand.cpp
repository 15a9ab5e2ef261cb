// analyze: the strength analysis of a project file, its report figures and warning marks.
#include "Commands.h"
#include "Json.h"
#include "PlanInput.h"

#include "analysis/Pipeline.h"
#include "analysis/Report.h"
#include "document/Marking.h"

#include <QJsonArray>

namespace {

QJsonObject Named(uint8_t kind, int32_t number) { return QJsonObject{{"Kind", kind}, {"Number", number}}; }

QJsonObject WithStrength(uint8_t kind, int32_t number, uint8_t strength)
{
    QJsonObject o = Named(kind, number);
    o["Strength"] = strength;
    return o;
}

} // namespace

int RunAnalyze(const TCliArgs& args, std::ostream& out)
{
    RequireArgCount(args, 1, 1);
    const auto plan = LoadPlanInput(args[0]);
    ResetAnalysis(Analysis, *plan);
    std::vector<uint8_t> strengths;
    const uint8_t system = RunAnalysis(Analysis, *plan, false, &strengths); // no target: its message goes to stderr

    QJsonArray targets, weak;
    for (int32_t i = 0; i <= Analysis.TargetHigh(); ++i)
        targets.append(WithStrength(Analysis.Targets[i].Kind, Analysis.Targets[i].Number,
                                    strengths.at(static_cast<std::size_t>(i))));
    for (const TElRecord& e : Analysis.WeakElements)
        weak.append(WithStrength(e.Kind, e.Number, e.Strength));
    QJsonArray marked;
    for (const TMarkedElement& m : MarkedElements(*plan))
        marked.append(Named(m.Kind, m.Number));
    QJsonObject result{{"SystemStrength", system}, {"Targets", targets}, {"WeakElements", weak}, {"Marked", marked}};
    if (const std::optional<ReportTexts> report = PrepareReport(Analysis, *plan, "."))
        result["Report"] = QJsonObject{{"Edit1", JsonText(report->Edit1)},
                                       {"Edit2", JsonText(report->Edit2)},
                                       {"Edit3", JsonText(report->Edit3)},
                                       {"Edit4", JsonText(report->Edit4)}};
    WriteJson(out, result);
    return 0;
}
