// coverage: the share of each target's room that the motion detectors see, as JSON.
#include "Commands.h"
#include "Json.h"
#include "PlanInput.h"

#include "check/Coverage.h"

#include <QJsonArray>

#include <cmath>

int RunCoverage(const TCliArgs& args, std::ostream& out)
{
    RequireArgCount(args, 1, 1);
    const auto plan = LoadPlanInput(args[0]);
    QJsonArray targets;
    for (const TTargetCoverage& c : TargetCoverage(*plan))
        targets.append(QJsonObject{{"Kind", c.Target.Kind},
                                   {"Number", c.Target.Number},
                                   {"Enclosed", c.Enclosed},
                                   {"InnerArea", static_cast<double>(c.InnerArea)},
                                   {"CoveredArea", static_cast<double>(c.CoveredArea)},
                                   {"Percent", std::round(c.Percent() * 100) / 100}});
    WriteJson(out, QJsonObject{{"Targets", targets}});
    return 0;
}
