#include "PlanInput.h"

#include "document/PlanPicture.h"
#include "project/PlanFile.h"
#include "surface/DrawSurface.h"

std::unique_ptr<TPlanDocument> LoadPlanInput(const std::string& fileName)
{
    auto plan = std::make_unique<TPlanDocument>();
    LoadProject(*plan, fileName);
    // The loader leaves every element selected, and every grip would grow the surface on its own:
    // it grows once, as far as all of them reach.
    DrawSurface.GrowFor([&] { DrawPlanElements(*plan); });
    RedrawPlan(*plan);
    return plan;
}

std::unique_ptr<TPlanDocument> LoadUnselectedPlan(const std::string& fileName)
{
    auto plan = LoadPlanInput(fileName);
    ForEachListOrderB(*plan, [](auto& list) { list.UnselectAll(); });
    return plan;
}

TReportData AnalysePlanInput(const std::string& fileName)
{
    const auto plan = LoadUnselectedPlan(fileName);
    plan->FileName = fileName;
    return AnalyseForReport(Analysis, *plan, ".", QDateTime::currentDateTime());
}
