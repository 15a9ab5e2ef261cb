/*
 * Turns finished analysis results into JSON objects without computing anything itself.
 * BuildingJson reuses AnalysisJson for each floor and adds the floor's name, so a floor has the
 * same keys as a single plan's analysis.
 */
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
    // Marked elements carry only kind and number, without a strength.
    for (const TMarkedElement& m : report.Marked)
        marked.append(Named(m.Kind, m.Number));
    QJsonObject result{
        {"SystemStrength", report.SystemStrength}, {"Targets", targets}, {"WeakElements", weak}, {"Marked", marked}};
    // The Report key is left out when there are no figures, so a reader must test for it.
    if (const std::optional<ReportTexts>& f = report.Figures)
        result["Report"] = QJsonObject{{"Edit1", JsonText(f->Edit1)},
                                       {"Edit2", JsonText(f->Edit2)},
                                       {"Edit3", JsonText(f->Edit3)},
                                       {"Edit4", JsonText(f->Edit4)}};
    return result;
}

QJsonObject BuildingJson(const std::vector<TFloorReport>& floors, const TBuildingTotal& total)
{
    QJsonArray perFloor, strengths;
    for (const TFloorReport& floor : floors) {
        QJsonObject one = AnalysisJson(floor.Report);
        one.insert("Name", QString::fromStdString(floor.Name));
        perFloor.append(one);
    }
    // An array of name and strength pairs, not an object keyed by name, keeps the order of the
    // totals and lets two floors share a name.
    for (const auto& [name, strength] : total.Strengths)
        strengths.append(QJsonObject{{"Name", QString::fromStdString(name)}, {"SystemStrength", strength}});
    QJsonObject building{{"DeviceCost", qint64(total.DeviceCost)},
                         {"CostRatio", QString::fromStdString(total.CostRatio)},
                         {"SystemStrengths", strengths}};
    // Without a weakest floor the key is absent rather than null or empty.
    if (total.WeakestFloor)
        building.insert("WeakestFloor", QString::fromStdString(*total.WeakestFloor));
    return QJsonObject{{"Floors", perFloor}, {"Building", building}};
}
