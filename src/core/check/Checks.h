#pragma once
// The single checks behind CheckPlan, each adding its findings in plan order.
#include "analysis/AnalysisState.h"
#include "check/Finding.h"
#include "check/PlanRaster.h"

#include <vector>

using TFindings = std::vector<TFinding>;

// Wall ends closer than this to another barrier look meant to meet it.
inline constexpr double NearMissDistance = 40;

void FindOpeningsOnWalls(const TPlanLists& plan, TFindings& out);
void FindWallGaps(const TPlanLists& plan, const TAnalys& network, TFindings& out);
void FindUnenclosedTargets(const TAnalys& network, const TPlanRaster& raster, TFindings& out);
void FindDetectorsInBarriers(const TPlanLists& plan, TFindings& out);
void FindUnknownModels(const TPlanLists& plan, TFindings& out);
void FindDuplicates(const TPlanLists& plan, TFindings& out);
