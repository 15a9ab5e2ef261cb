#pragma once
// The analysis as JSON (what `analyze` prints): the system strength, the targets' strengths, the
// weak and the marked elements, and the report figures when there was a target.
#include "export/ReportData.h"

#include <QJsonObject>

QJsonObject AnalysisJson(const TReportData& report);
