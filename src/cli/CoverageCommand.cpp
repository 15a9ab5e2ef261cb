// coverage: the share of each target's room that the motion detectors see, as JSON.
#include "Commands.h"
#include "Options.h"
#include "PlanInput.h"

#include "check/Coverage.h"
#include "export/CheckJson.h"
#include "export/Json.h"

int RunCoverage(const TCliArgs& given, std::ostream& out)
{
    TCliArgs args = given;
    const TFloorChoice floor = TakeValue(args, "--floor");
    RequireArgCount(args, 1, 1);
    const auto plan = LoadPlanInput(args[0], floor);
    WriteJson(out, CoverageJson(TargetCoverage(*plan)));
    return 0;
}
