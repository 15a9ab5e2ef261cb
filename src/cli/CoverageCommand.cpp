// coverage: the share of each target's room that the motion detectors see, as JSON.
#include "Commands.h"
#include "PlanInput.h"

#include "check/Coverage.h"
#include "export/CheckJson.h"
#include "export/Json.h"

int RunCoverage(const TCliArgs& args, std::ostream& out)
{
    RequireArgCount(args, 1, 1);
    const auto plan = LoadPlanInput(args[0]);
    WriteJson(out, CoverageJson(TargetCoverage(*plan)));
    return 0;
}
