#pragma once
// The report as a paged document: on a PDF file or a printer, the same pages. A4 portrait.
#include "export/ReportData.h"

#include <QByteArray>
#include <QPagedPaintDevice>

// The title, the project, the figures, the plan with its warning marks, the targets and the bill
// of materials, in that order. Returns the number of pages.
int PaintReport(QPagedPaintDevice& device, const TReportData& report);

QByteArray ReportPdf(const TReportData& report);
