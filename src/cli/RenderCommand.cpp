// render: the plan of a project file as a PNG picture, drawn as the canvas shows it in edit mode.
#include "Commands.h"
#include "PlanInput.h"
#include "Options.h"
#include "Png.h"

#include "analysis/AnalysisState.h"
#include "analysis/Pipeline.h"

#include "document/PlanPicture.h"
#include "surface/DrawSurface.h"

#include <algorithm>

namespace {

struct TRenderOptions {
    std::string Input;
    std::string Output;
    uint8_t Scale = 1;
    bool Analysis = false; // run the strength analysis first, so its warning marks show
};

TRenderOptions ParseRenderOptions(TCliArgs args)
{
    const auto flag = std::ranges::find(args, std::string("--analysis"));
    const bool analysis = flag != args.end();
    if (analysis)
        args.erase(flag);
    const TCliOptions options = ParseOptions(args, {"-o", "--scale"});
    RequireArgCount(options.Positional, 1, 1);
    TRenderOptions o{options.Positional[0], options.Required("-o")};
    o.Analysis = analysis;
    if (const auto scale = options.Value("--scale")) {
        if (*scale != "1" && *scale != "2" && *scale != "4")
            throw UsageError("--scale must be 1, 2 or 4");
        o.Scale = static_cast<uint8_t>(std::stoi(*scale));
    }
    return o;
}

// Loads the plan and brings it into the state the picture shows: nothing selected.
std::unique_ptr<TPlanDocument> PreparePlan(const TRenderOptions& o)
{
    auto plan = LoadPlanInput(o.Input);
    ForEachListOrderB(*plan, [](auto& list) { list.UnselectAll(); });
    if (o.Analysis) {
        ResetAnalysis(Analysis, *plan);
        RunAnalysis(Analysis, *plan, false);
    }
    return plan;
}

// The canvas in edit mode: a fresh surface at the scale, the grid as background, the plan over it.
QImage DrawPlan(const TRenderOptions& o)
{
    DrawSurface.InitSurface();
    DrawSurface.SetScale(o.Scale);
    const auto plan = PreparePlan(o);
    return WholePlanPicture(*plan);
}

} // namespace

int RunRender(const TCliArgs& args, std::ostream&)
{
    const TRenderOptions o = ParseRenderOptions(args);
    WritePng(DrawPlan(o), o.Output);
    return 0;
}
