#include "check/PlanCheck.h"

#include "analysis/Import.h"
#include "check/BarrierNetwork.h"
#include "check/Checks.h"

std::vector<TFinding> CheckPlan(const TPlanLists& plan)
{
    TAnalys network = BarrierNetwork(plan);
    ExportToAnalysis(network, plan.ProtectedObjectList);
    ExportToAnalysis(network, plan.ControlUnitList);
    const TPlanRaster raster(plan, network);

    TFindings findings;
    FindOpeningsOnWalls(plan, findings);
    FindWallGaps(plan, network, findings);
    FindUnenclosedTargets(network, raster, findings);
    FindDetectorsInBarriers(plan, findings);
    FindUnknownModels(plan, findings);
    FindDuplicates(plan, findings);
    return findings;
}

bool ApplyFix(TPlanDocument& document, const TFinding& finding)
{
    if (!finding.Fix)
        return false;
    finding.Fix->Apply(document);
    return document.RecordStep(finding.Fix->Name);
}

int ApplyAllFixes(TPlanDocument& document)
{
    // A fix that leaves its finding in place changes nothing the second time, so this ends; the
    // bound only guards against fixes that would undo each other.
    constexpr int MaxFixes = 10000;
    int applied = 0;
    for (bool changed = true; changed && applied < MaxFixes;) {
        changed = false;
        for (const TFinding& f : CheckPlan(document))
            if (ApplyFix(document, f)) {
                ++applied;
                changed = true;
                break;
            }
    }
    return applied;
}
