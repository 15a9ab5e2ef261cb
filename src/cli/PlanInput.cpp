#include "PlanInput.h"

#include "document/PlanPicture.h"
#include "project/PlanFile.h"

std::unique_ptr<TPlanDocument> LoadPlanInput(const std::string& fileName)
{
    auto plan = std::make_unique<TPlanDocument>();
    LoadProject(*plan, fileName);
    RedrawPlan(*plan);
    return plan;
}
