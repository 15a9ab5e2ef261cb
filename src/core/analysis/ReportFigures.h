#pragma once
// The four figures of the analysis report, computed apart from the window that shows them.
#include "analysis/AnalysisState.h"
#include "platform/UiServices.h"

#include <string>

// Expects Elements rebuilt from the devices and the targets of the last run. The ratio of
// device cost to object cost uses decimalSeparator ("." or the locale's).
ReportTexts ComputeReportTexts(const TAnalys& s, const std::string& decimalSeparator);

// v in the general format: up to 15 significant digits, fixed notation for 1E-5 ≤ |v| < 1E15,
// otherwise d.dddE±x; trailing zeros and a bare decimal separator are dropped.
std::string FormatGeneral(long double v, const std::string& decimalSeparator);
