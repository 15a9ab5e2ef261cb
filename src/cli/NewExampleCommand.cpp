// new-example: writes one of the sample plans as a project file.
#include "Commands.h"
#include "Options.h"

#include "project/ExamplePlans.h"
#include "project/PlanFile.h"

namespace {

constexpr int MaxOfficeRooms = 2000;

// Accepts the text only if std::stoi used all of it: "12x" yields 12 but uses two of three
// characters, so it is refused rather than read as 12.
TPlan OfficeOfOption(const std::string& text)
{
    std::size_t used = 0;
    int rooms = 0;
    try {
        rooms = std::stoi(text, &used);
    } catch (const std::exception&) {
        // No digits, or a number too large for int, ends in the same message as a number out of
        // range.
        used = 0;
    }
    if (used == 0 || used != text.size() || rooms < 1 || rooms > MaxOfficeRooms)
        throw UsageError("--rooms must be a whole number from 1 to " + std::to_string(MaxOfficeRooms));
    return OfficePlan(rooms);
}

} // namespace

int RunNewExample(const TCliArgs& args, std::ostream&)
{
    const TCliOptions options = ParseOptions(args, {"-o", "--rooms"});
    RequireArgCount(options.Positional, 1, 1);
    const std::string& name = options.Positional[0];
    const TExamplePlan* example = FindExamplePlan(name);
    if (!example) {
        std::string names;
        for (const TExamplePlan& p : ExamplePlans())
            names += std::string(names.empty() ? "" : ", ") + p.Name;
        throw UsageError("unknown example '" + name + "'; one of: " + names);
    }
    const std::optional<std::string> rooms = options.Value("--rooms");
    // Checked before the plan is built, because OfficeOfOption would otherwise replace whichever
    // example was named with an office.
    if (rooms && name != "office")
        throw UsageError("--rooms is for the office example only");
    const std::string output = options.Required("-o");
    TPlanDocument plan;
    // Without --rooms the office example too comes from its own Build.
    PutPlan(plan, rooms ? OfficeOfOption(*rooms) : example->Build());
    SaveProject(plan, output);
    return 0;
}
