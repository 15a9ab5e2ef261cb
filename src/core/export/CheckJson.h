#pragma once
// The plan check and the coverage as JSON (what `check` and `coverage` print).
#include "check/Coverage.h"
#include "check/Finding.h"

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

// One object per finding: its kind's identifier, text, elements and the fix's name (or null).
QJsonArray FindingsJson(const std::vector<TFinding>& findings);

// {"Targets": [...]}: each target with its areas and its share in percent (two decimals).
QJsonObject CoverageJson(const std::vector<TTargetCoverage>& coverage);
