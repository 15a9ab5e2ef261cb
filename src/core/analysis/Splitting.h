#pragma once
// Making the hand-drawn network consistent: after these stages two elements are connected
// exactly when they share an end point.
#include "analysis/AnalysisState.h"

// Splits an element where an end point of another element lies on it.
void SplitTouching(TAnalys& s);
// Splits both of two crossing elements at the crossing point.
void SplitCrossing(TAnalys& s);
// Joins end points closer than 12 and deletes elements of length 0.
void JoinPoints(TAnalys& s);
