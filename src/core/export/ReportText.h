#pragma once
// The report as a person reads it on a terminal: the title, then each table with its columns
// aligned.
#include "export/ReportData.h"

#include <string>

std::string ReportText(const TReportData& report);
