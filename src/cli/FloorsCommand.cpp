// floors: a building's floors changed one at a time: added, removed, renamed, or taken from other
// project files, the result written to a new file.
#include "Commands.h"
#include "Options.h"
#include "PlanInput.h"

#include "document/FloorEdits.h"
#include "export/Json.h"
#include "project/PlanFile.h"

#include <QJsonArray>

// The edit happens on a plan in memory and the file is written once at the end, so a wrong option
// or an unknown floor throws before anything reaches the output.
int RunFloors(const TCliArgs& given, std::ostream& out)
{
    TCliArgs args = given;
    const auto add = TakeValue(args, "--add");
    const auto remove = TakeValue(args, "--remove");
    const auto from = TakeValue(args, "--from");
    std::optional<std::pair<std::string, std::string>> rename;
    // --rename has two values, which neither TakeValue nor ParseOptions can take, so it is cut out
    // by hand before ParseOptions would refuse it as unknown. With "--rename 2" at the end only
    // two words remain, fewer than the three needed, and the command stops.
    if (const auto at = std::ranges::find(args, std::string("--rename")); at != args.end()) {
        if (args.end() - at < 3)
            throw UsageError("--rename needs a floor and a name");
        rename = std::pair(*(at + 1), *(at + 2));
        args.erase(at, at + 3);
    }
    const TCliOptions options = ParseOptions(args, {"-o"});
    RequireArgCount(options.Positional, 1, 1);
    // The four edits are counted, so both none and two at once are refused, and the chain below
    // can end in a plain else for --from.
    if (int(add.has_value()) + int(remove.has_value()) + int(from.has_value()) + int(rename.has_value()) != 1)
        throw UsageError("give one of --add, --remove, --rename and --from");
    const std::string output = options.Required("-o");

    const std::string& input = options.Positional[0];
    const auto plan = LoadPlanInput(input);
    if (add)
        AddFloor(*plan, *add);
    else if (remove)
        RemoveFloor(*plan, ChosenFloor(*plan, *remove, input));
    else if (rename)
        RenameFloor(*plan, ChosenFloor(*plan, rename->first, input), rename->second);
    else {
        const auto other = LoadPlanInput(*from);
        AppendFloorsOf(*plan, *other);
    }
    SaveProject(*plan, output);
    QJsonArray names;
    for (const TFloorRecords& floor : plan->Floors.List)
        names.append(QString::fromStdString(floor.Name));
    WriteJson(out, QJsonObject{{"floors", names}});
    return 0;
}
