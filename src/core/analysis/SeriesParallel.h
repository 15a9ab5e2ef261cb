#pragma once
// Reduces the network around the target point until only closed loops enclosing it remain.
#include "analysis/SeriesParallelSteps.h"

// One pass of Bypass over all pairs; adds the steps made to changes and redraws whenever
// that count moves, and once at the end.
void BypassPass(TAnalys& s, TPlanPoint t, bool draw, int32_t& changes);
// With exactly one element touching four or more others, that element is cut out.
void FinalCut(TAnalys& s);
void SeriesParallel(TAnalys& s, TPlanPoint t, bool draw);
