// network: the analysis network built from a project file, up to a chosen stage.
#include "Commands.h"
#include "PlanInput.h"
#include "export/Json.h"
#include "Options.h"

#include "analysis/Pipeline.h"

#include <QJsonArray>

#include <array>
#include <utility>

namespace {

// The words --stage accepts; StageNamed searches this table, so a new stage becomes selectable
// with a new row and a matching array size.
constexpr std::array<std::pair<const char*, TNetworkStage>, 4> Stages = {{
    {"import", TNetworkStage::Import},
    {"touching", TNetworkStage::Touching},
    {"crossing", TNetworkStage::Crossing},
    {"join", TNetworkStage::Join},
}};

// The match is exact, so "Join" is refused where "join" is taken. An unknown name throws, so no
// stage is ever assumed for it.
TNetworkStage StageNamed(const std::string& name)
{
    for (const auto& [text, stage] : Stages)
        if (name == text)
            return stage;
    throw UsageError("unknown stage '" + name + "'");
}

} // namespace

int RunNetwork(const TCliArgs& args, std::ostream& out)
{
    const TCliOptions o = ParseOptions(args, {"--stage"});
    RequireArgCount(o.Positional, 1, 1);
    const std::optional<std::string> stageName = o.Value("--stage");
    // Without --stage the network is built up to Join. The name is resolved before the plan is
    // loaded, so a mistyped stage is reported without reading the project.
    const TNetworkStage stage = stageName ? StageNamed(*stageName) : TNetworkStage::Join;

    const auto plan = LoadPlanInput(o.Positional[0]);
    // A local analysis state, so the elements printed below come from this BuildNetwork call and
    // the Analysis object other commands share is not touched.
    TAnalys s;
    BuildNetwork(s, *plan, stage);

    QJsonArray elements;
    for (const TElRecord& e : s.Elements)
        elements.append(QJsonObject{{"Kind", e.Kind},
                                    {"Number", e.Number},
                                    {"Strength", e.Strength},
                                    {"Detection", e.Detection},
                                    {"FalseRate", e.FalseRate},
                                    {"Cost", e.Cost},
                                    {"X1", e.X1},
                                    {"Y1", e.Y1},
                                    {"X2", e.X2},
                                    {"Y2", e.Y2}});
    WriteJson(out, QJsonObject{{"BarrierHigh", s.BarrierHigh}, {"Elements", elements}});
    return 0;
}
