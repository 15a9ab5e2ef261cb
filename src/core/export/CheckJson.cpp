/*
 * Turns findings and target coverage into JSON values, in the order of the input vectors.
 */
#include "export/CheckJson.h"

#include "export/Json.h"

#include <cmath>

QJsonArray FindingsJson(const std::vector<TFinding>& findings)
{
    QJsonArray list;
    for (const TFinding& f : findings) {
        QJsonArray elements;
        for (const TElementRef& e : f.Elements)
            elements.append(QJsonObject{{"Kind", e.Kind}, {"Number", e.Number}});
        // A finding without a fix still gets the "Fix" key, holding null, so each object has the
        // same keys.
        list.append(QJsonObject{{"Kind", FindingKindId(f.Kind)},
                                {"Text", JsonText(f.Text)},
                                {"Elements", elements},
                                {"Fix", f.Fix ? QJsonValue(JsonText(f.Fix->Name)) : QJsonValue()}});
    }
    return list;
}

QJsonObject CoverageJson(const std::vector<TTargetCoverage>& coverage)
{
    QJsonArray targets;
    // Percent is scaled, rounded and scaled back to keep two decimals: 66.6667 becomes 6666.67,
    // then 6667, then 66.67. The areas are cast to double, the number type of JSON values in Qt.
    for (const TTargetCoverage& c : coverage)
        targets.append(QJsonObject{{"Kind", c.Target.Kind},
                                   {"Number", c.Target.Number},
                                   {"Enclosed", c.Enclosed},
                                   {"InnerArea", static_cast<double>(c.InnerArea)},
                                   {"CoveredArea", static_cast<double>(c.CoveredArea)},
                                   {"Percent", std::round(c.Percent() * 100) / 100}});
    return QJsonObject{{"Targets", targets}};
}
