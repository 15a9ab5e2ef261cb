// info: the project record and every element of a project file, as JSON.
#include "Commands.h"
#include "PlanInput.h"

#include "export/Json.h"
#include "export/PlanJson.h"
#include "export/UnderlayJson.h"

#include <QJsonArray>

int RunInfo(const TCliArgs& args, std::ostream& out)
{
    RequireArgCount(args, 1, 1);
    const auto plan = LoadPlanInput(args[0]);
    QJsonObject json = PlanJson(*plan);
    // A plain project prints as it always did.
    if (!plan->Floors.Plain()) {
        QJsonArray floors;
        for (const TFloorRecords& floor : plan->Floors.List)
            floors.append(QString::fromStdString(floor.Name));
        json.insert("floors", floors);
    }
    if (plan->Underlay)
        json.insert("underlay", UnderlayJson(*plan->Underlay));
    WriteJson(out, json);
    return 0;
}
