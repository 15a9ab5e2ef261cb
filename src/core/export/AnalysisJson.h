#pragma once
// The analysis as JSON (what `analyze` prints): the system strength, the targets' strengths, the
// weak and the marked elements, and the report figures when there was a target.
#include "export/BuildingReport.h"
#include "export/ReportData.h"

#include <QJsonObject>

#include <vector>

QJsonObject AnalysisJson(const TReportData& report);

// A building: {"Floors": [each floor's analysis with its "Name"], "Building": the total}.
QJsonObject BuildingJson(const std::vector<TFloorReport>& floors, const TBuildingTotal& total);
