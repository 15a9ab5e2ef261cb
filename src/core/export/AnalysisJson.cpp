#include "export/AnalysisJson.h"

#include "export/Json.h"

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

QJsonObject AnalysisJson(const TReportData& report)
{
    QJsonArray targets, weak, marked;
    for (const TTargetRow& t : report.Targets)
        targets.append(WithStrength(t.Target.Kind, t.Target.Number, t.Target.Strength));
    for (const TElRecord& e : report.WeakElements)
        weak.append(WithStrength(e.Kind, e.Number, e.Strength));
    for (const TMarkedElement& m : report.Marked)
        marked.append(Named(m.Kind, m.Number));
    QJsonObject result{
        {"SystemStrength", report.SystemStrength}, {"Targets", targets}, {"WeakElements", weak}, {"Marked", marked}};
    if (const std::optional<ReportTexts>& f = report.Figures)
        result["Report"] = QJsonObject{{"Edit1", JsonText(f->Edit1)},
                                       {"Edit2", JsonText(f->Edit2)},
                                       {"Edit3", JsonText(f->Edit3)},
                                       {"Edit4", JsonText(f->Edit4)}};
    return result;
}
