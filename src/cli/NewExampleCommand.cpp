// new-example: writes one of the sample plans as a project file.
#include "Commands.h"
#include "Options.h"

#include "project/ExamplePlans.h"
#include "project/PlanFile.h"

int RunNewExample(const TCliArgs& args, std::ostream&)
{
    const TCliOptions options = ParseOptions(args, {"-o"});
    RequireArgCount(options.Positional, 1, 1);
    const TExamplePlan* example = FindExamplePlan(options.Positional[0]);
    if (!example) {
        std::string names;
        for (const TExamplePlan& p : ExamplePlans())
            names += std::string(names.empty() ? "" : ", ") + p.Name;
        throw UsageError("unknown example '" + options.Positional[0] + "'; one of: " + names);
    }
    const std::string output = options.Required("-o");
    TPlanDocument plan;
    PutPlan(plan, example->Build());
    SaveProject(plan, output);
    return 0;
}
