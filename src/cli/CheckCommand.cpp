// check: the plan check of a project file as JSON; with --fix, the fixed plan to a new file.
#include "Commands.h"
#include "Options.h"
#include "PlanInput.h"

#include "check/PlanCheck.h"
#include "export/CheckJson.h"
#include "export/Json.h"
#include "project/PlanFile.h"

int RunCheck(const TCliArgs& given, std::ostream& out)
{
    TCliArgs args = given;
    const bool fix = TakeFlag(args, "--fix");
    const TFloorChoice floor = TakeValue(args, "--floor");
    const TCliOptions options = ParseOptions(args, {"-o"});
    RequireArgCount(options.Positional, 1, 1);
    if (fix != options.Value("-o").has_value())
        throw UsageError("--fix and -o go together");

    const auto plan = LoadPlanInput(options.Positional[0], floor);
    QJsonObject result{{"Findings", FindingsJson(CheckPlan(*plan))}};
    if (fix) {
        result["FixesApplied"] = ApplyAllFixes(*plan);
        result["Remaining"] = FindingsJson(CheckPlan(*plan));
        SaveProject(*plan, options.Required("-o"));
    }
    WriteJson(out, result);
    return 0;
}
