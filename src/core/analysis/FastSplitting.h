#pragma once
// The splitting and joining stages with the results of Splitting.h, in a fraction of the time:
// only pairs that can touch are tested, and a scan resumes where the restart would find the
// next change. Plans with coordinates large enough to overflow the checked arithmetic take
// the plain stages, so that the error comes at the same pair.
#include "analysis/AnalysisState.h"

void SplitTouchingFast(TAnalys& s);
void SplitCrossingFast(TAnalys& s);
void JoinPointsFast(TAnalys& s);

// True when every coordinate lies so near the origin that no checked product of the stages
// can overflow; the fast stages rely on it.
bool WithinSafeCoordinates(const TAnalys& s);
bool WithinSafeCoordinates(TPlanPoint p);

// The pairs of elements near enough to touch or cross, counted up to limit + 1.
int64_t NearPairs(const TAnalys& s, int64_t limit);
// Refuses (TAnalysisLimitError) a network with more near pairs than its NearPairLimit.
void CheckNearPairs(const TAnalys& s);
