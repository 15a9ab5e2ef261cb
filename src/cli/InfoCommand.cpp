// info: the project record and every element of a project file, as JSON.
#include "Commands.h"
#include "PlanInput.h"

#include "export/Json.h"
#include "export/PlanJson.h"

int RunInfo(const TCliArgs& args, std::ostream& out)
{
    RequireArgCount(args, 1, 1);
    WriteJson(out, PlanJson(*LoadPlanInput(args[0])));
    return 0;
}
