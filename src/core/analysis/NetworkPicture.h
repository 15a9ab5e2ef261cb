#pragma once
// The pictures the analysis draws on the plan window while it runs.
#include "analysis/AnalysisState.h"
#include "surface/Colour.h"

// Grey of an element: 100 % is black, 0 % white; a strength above 100 is a range error.
TColor StrengthGrey(uint8_t strength);

// Draws every element in a grey by its strength and every target as a red dot.
void DrawNetwork(const TAnalys& s);
// If draw is set: the network alone on a white surface, presented at once.
void RedrawNetwork(const TAnalys& s, bool draw);
// The pause before and after the contours' picture.
inline constexpr int ContourPauseMs = 1000;

// If draw is set: the contours from green to blue, shown for a second before and after.
void DrawContours(const TAnalys& s, bool draw);
