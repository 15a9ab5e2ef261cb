#pragma once
// The report as a paged document: on a PDF file or a printer, the same pages. A4 portrait.
#include "export/BuildingReport.h"
#include "export/ReportData.h"

#include <QByteArray>
#include <QPagedPaintDevice>

#include <vector>

// The title, the project, the figures, the plan with its warning marks, the targets and the bill
// of materials, in that order. Returns the number of pages.
int PaintReport(QPagedPaintDevice& device, const TReportData& report);

QByteArray ReportPdf(const TReportData& report);

// A building: the title and the project once, then each floor's figures, plan, targets and bill
// under the floor's name, then the building's total.
int PaintBuildingReport(QPagedPaintDevice& device, const std::vector<TFloorReport>& floors, const TBuildingTotal& total);
QByteArray BuildingReportPdf(const std::vector<TFloorReport>& floors, const TBuildingTotal& total);
