#pragma once
// The report after an analysis run: the four figures, computed apart from the window.
#include "analysis/AnalysisState.h"
#include "analysis/Pipeline.h"
#include "platform/UiServices.h"

#include <optional>
#include <string>

// The figures of the last run, or none when it had no target. Rebuilds Elements from the
// devices of the plan: windows, perimeter detectors and one record per motion detector.
std::optional<ReportTexts> PrepareReport(TAnalys& s, const TPlanLists& plan, const std::string& decimalSeparator,
                                         const TProgress& progress = {});

// Prepares the report and shows it modally; nothing at all when the run had no target.
void ShowReport(TAnalys& s, const TPlanLists& plan, const std::string& decimalSeparator,
                const TProgress& progress = {});
