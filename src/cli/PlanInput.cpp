#include "PlanInput.h"

#include "document/PlanPicture.h"
#include "project/PlanFile.h"
#include "surface/DrawSurface.h"

#include "platform/Errors.h"

std::size_t ChosenFloor(const TPlanDocument& plan, const std::string& choice, const std::string& fileName)
{
    const auto k = plan.Floors.Find(choice);
    if (!k)
        throw rt::RunError("no floor " + choice + " in " + fileName);
    return *k;
}

namespace {

std::unique_ptr<TPlanDocument> LoadedPlan(const std::string& fileName, const TFloorChoice& floor)
{
    auto plan = std::make_unique<TPlanDocument>();
    LoadProject(*plan, fileName);
    if (floor)
        ShowFloor(plan->Floors, ChosenFloor(*plan, *floor, fileName), *plan, plan->Underlay);
    return plan;
}

} // namespace

std::unique_ptr<TPlanDocument> LoadPlanInput(const std::string& fileName, const TFloorChoice& floor)
{
    auto plan = LoadedPlan(fileName, floor);
    // The loader leaves every element selected, and every grip would grow the surface on its own:
    // it grows once, as far as all of them reach.
    DrawSurface.GrowFor([&] { DrawPlanElements(*plan); });
    RedrawPlan(*plan);
    return plan;
}

std::unique_ptr<TPlanDocument> LoadUndrawnPlan(const std::string& fileName, const TFloorChoice& floor)
{
    auto plan = LoadedPlan(fileName, floor);
    // The second pass, which grows nothing, sets the canvas state as drawing the plan would.
    DrawSurface.GrowFor([&] {
        DrawPlanElements(*plan);
        DrawPlanElements(*plan);
    });
    return plan;
}

std::unique_ptr<TPlanDocument> LoadUnselectedPlan(const std::string& fileName, const TFloorChoice& floor)
{
    auto plan = LoadPlanInput(fileName, floor);
    ForEachListOrderB(*plan, [](auto& list) { list.UnselectAll(); });
    return plan;
}

std::vector<TFloorReport> AnalyseFloorsInput(const std::string& fileName, const TFloorChoice& floor)
{
    const auto plan = LoadUnselectedPlan(fileName, floor);
    plan->FileName = fileName;
    const QDateTime now = QDateTime::currentDateTime();
    if (floor || !plan->Floors.Several())
        return {{plan->Floors.List[plan->Floors.Shown].Name, AnalyseForReport(Analysis, *plan, ".", now)}};
    return AnalyseBuilding(Analysis, *plan, ".", now);
}
