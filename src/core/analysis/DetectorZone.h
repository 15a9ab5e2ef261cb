#pragma once
// A motion detector's zone as a closed fan of pieces, its rays cut short at the barriers.
#include "analysis/AnalysisState.h"

#include <cstdint>

// Appends the fan S, Q0, Q1, …, Qm, S of the detector at s looking towards e: rays 20 × the
// model's view radius long, about 6.3° apart across its view angle. Every piece carries the
// model's device values, kind 6 and the detector's number.
void AddDetectorZone(TAnalys& s, TPlanPoint start, TPlanPoint axis, uint16_t id, int32_t number);

// The end of the ray of length l from start through aim, shortened to every crossing with
// elements 0..BarrierHigh in turn.
TPlanPoint CastRay(const TAnalys& s, TPlanPoint start, double aimX, double aimY, int32_t l);
