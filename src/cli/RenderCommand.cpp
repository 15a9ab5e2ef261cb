// render: the plan of a project file as a PNG picture, drawn as the canvas shows it in edit mode,
// or as an SVG drawing.
#include "Commands.h"
#include "Options.h"
#include "PlanInput.h"

#include "analysis/AnalysisState.h"
#include "analysis/Pipeline.h"
#include "export/ExportFiles.h"

namespace {

struct TRenderOptions {
    std::string Input;
    std::string Output;
    uint8_t Scale = 1;
    bool Analysis = false; // run the strength analysis first, so its warning marks show
    bool Underlay = false; // draw the plan's underlay under it
    TFloorChoice Floor = std::nullopt;
};


TRenderOptions ParseRenderOptions(TCliArgs args)
{
    const bool analysis = TakeFlag(args, "--analysis");
    const bool underlay = TakeFlag(args, "--underlay");
    const TFloorChoice floor = TakeValue(args, "--floor");
    const TCliOptions options = ParseOptions(args, {"-o", "--scale"});
    RequireArgCount(options.Positional, 1, 1);
    TRenderOptions o{options.Positional[0], options.Required("-o")};
    o.Analysis = analysis;
    o.Underlay = underlay;
    o.Floor = floor;
    if (const auto scale = options.Value("--scale")) {
        if (*scale != "1" && *scale != "2" && *scale != "4")
            throw UsageError("--scale must be 1, 2 or 4");
        o.Scale = static_cast<uint8_t>(std::stoi(*scale));
    }
    return o;
}

} // namespace

int RunRender(const TCliArgs& args, std::ostream&)
{
    const TRenderOptions o = ParseRenderOptions(args);
    const auto plan = LoadUnselectedPlan(o.Input, o.Floor);
    if (o.Analysis) {
        ResetAnalysis(Analysis, *plan);
        RunAnalysis(Analysis, *plan, false);
    }
    // Any name but .svg gets a PNG, as it always did (/dev/null too).
    ExportPlan(*plan, PlanFormatOf(o.Output).value_or(TPlanFormat::Png), o.Output, o.Scale, o.Underlay);
    return 0;
}
