#pragma once
// The plan a command works on: a document of its own, loaded from the file named on the command
// line and drawn once, as opening it on the canvas would.
#include "document/PlanDocument.h"
#include "export/BuildingReport.h"
#include "export/ReportData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// floor (a number from 1 or a name, from --floor) picks the floor shown; without it the first.
using TFloorChoice = std::optional<std::string>;

// The floor named by a number from 1 or by its name; none raises "no floor …".
std::size_t ChosenFloor(const TPlanDocument& plan, const std::string& choice, const std::string& fileName);

std::unique_ptr<TPlanDocument> LoadPlanInput(const std::string& fileName, const TFloorChoice& floor = {});

// The plan loaded with the surface grown and its canvas state left as LoadPlanInput leaves them,
// but not drawn: for a command that draws it differently at once.
std::unique_ptr<TPlanDocument> LoadUndrawnPlan(const std::string& fileName, const TFloorChoice& floor = {});

// The plan loaded with nothing selected, as the analysis command leaves it.
std::unique_ptr<TPlanDocument> LoadUnselectedPlan(const std::string& fileName, const TFloorChoice& floor = {});

// The plan loaded, unselected and analysed, with everything its report shows; the date is now.
// That is the chosen floor, or the only one; a building of several floors without a choice gives
// every floor's report in turn.
std::vector<TFloorReport> AnalyseFloorsInput(const std::string& fileName, const TFloorChoice& floor);
