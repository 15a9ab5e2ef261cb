#pragma once
// The plan on paper: a plan unit is 5 cm (20 a metre), and documents use the usual drawing scales
// 1:50, 1:100, 1:200, 1:500, 1:1000, … so that a plan reads the same whatever else the page holds.
#include "model/PlanUnits.h"

#include <QSizeF>

// The largest usual scale (the smallest N of 1:N) at which a plan of planUnits fits roomMm.
int StandardScale(QSizeF planUnits, QSizeF roomMm);

// Millimetres on paper of one plan unit at 1:scale.
inline double PlanUnitOnPaper(int scale) { return PlanUnitMm / scale; }

// The longest round length in metres (1, 2 or 5 times a power of ten) whose bar at 1:scale is
// no longer than maxMm.
double ScaleBarMetres(int scale, double maxMm);
