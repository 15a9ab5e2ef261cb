#pragma once
// The report as a person reads it on a terminal: the title, then each table with its columns
// aligned.
#include "export/BuildingReport.h"
#include "export/ReportData.h"

#include <string>
#include <vector>

std::string ReportText(const TReportData& report);

// A building: each floor's report under the floor's name, then the building's total.
std::string BuildingText(const std::vector<TFloorReport>& floors, const TBuildingTotal& total);
