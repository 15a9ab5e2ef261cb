#pragma once
// How much of each target's room the motion detectors see: the share of the free area inside
// the closed contour of barriers round the target that at least one detector's zone (the fan
// the analysis builds, its rays cut at the barriers) reaches, counted on cells of one plan unit.
#include "check/Finding.h"

#include <QImage>
#include <QTransform>
#include <QtGlobal>

#include <cstdint>
#include <string>
#include <vector>

struct TTargetCoverage {
    TElementRef Target;
    bool Enclosed = false;   // false: no closed contour, and no area to count
    int64_t InnerArea = 0;   // square plan units
    int64_t CoveredArea = 0; // square plan units
    // 0 when there is no area.
    double Percent() const { return InnerArea > 0 ? 100.0 * double(CoveredArea) / double(InnerArea) : 0.0; }
};

// Protected objects, then control units, each in list order.
std::vector<TTargetCoverage> TargetCoverage(const TPlanLists& plan);

inline constexpr const char* NoContourText = QT_TRANSLATE_NOOP("PlanCheck", "нет замкнутого контура");

// The share in percent with one decimal, as "41,9" with the given separator; empty when the
// target has no closed contour.
std::string PercentText(const TTargetCoverage& c, const std::string& decimalSeparator);

// One line per target for reports: "Охраняемый объект 1: 41,9 %" with the given decimal
// separator, or "…: нет замкнутого контура".
std::string CoverageText(const std::vector<TTargetCoverage>& coverage, const std::string& decimalSeparator);

// The enclosed target rooms, cell by cell: a covered cell is 1, an uncovered one 2, any other
// cell 0 (Format_Grayscale8); CellsToPlan places the picture on the plan.
struct TCoverageMap {
    QImage Cells;
    QTransform CellsToPlan;
};
TCoverageMap CoverageMap(const TPlanLists& plan);
