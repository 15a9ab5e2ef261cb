#pragma once
// The four figures of the analysis report, computed apart from the window that shows them.
#include "analysis/AnalysisState.h"
#include "platform/UiServices.h"

#include <cstdint>
#include <string>

// The sums behind the figures: the devices' cost, the protected objects' cost, and the
// product Π(100 − p) of the failure probabilities that the false-alarm figure is 100 less.
struct TReportSums {
    int32_t DeviceCost = 0;
    int32_t ObjectsCost = 0;
    int32_t NoFailure = 100;
};
TReportSums ComputeReportSums(const TAnalys& s);

// Expects Elements rebuilt from the devices and the targets of the last run. The ratio of
// device cost to object cost uses decimalSeparator ("." or the locale's).
ReportTexts ComputeReportTexts(const TAnalys& s, const std::string& decimalSeparator);

// The cost ratio's text: device cost over objects' cost, or "Не уст." without objects.
std::string CostRatioText(int64_t deviceCost, int64_t objectsCost, const std::string& decimalSeparator);

// v in the general format: up to 15 significant digits, fixed notation for 1E-5 ≤ |v| < 1E15,
// otherwise d.dddE±x; trailing zeros and a bare decimal separator are dropped.
std::string FormatGeneral(long double v, const std::string& decimalSeparator);
