#pragma once
// Protection contours: connected groups of the reduced network, each as strong as its weakest
// element, combined as independent barriers.
#include "analysis/AnalysisState.h"

void ClearContours(TAnalys& s);
// Numbers the groups of unnumbered elements connected through shared ends 1, 2, … in element
// order; more than 255 is a range error.
void FindContours(TAnalys& s);
// The target's strength, 100 − Π(100 − weakest) with truncation after each contour; appends
// the weakest element of each contour (the last one on a tie) to the weak elements.
uint8_t ContourStrength(TAnalys& s);
