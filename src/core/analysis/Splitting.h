#pragma once
// Making the hand-drawn network consistent: after these stages two elements are connected
// exactly when they share an end point.
#include "analysis/AnalysisState.h"

// End points closer than this are joined into one.
inline constexpr int32_t JoinTolerance = 12;

// Splits an element where an end point of another element lies on it.
void SplitTouching(TAnalys& s);
// Splits both of two crossing elements at the crossing point.
void SplitCrossing(TAnalys& s);
// Joins end points closer than 12 and deletes elements of length 0.
void JoinPoints(TAnalys& s);

// The single steps of the two splitting stages, for the ordered pair (i, j), i ≠ j: true when
// they split. Both may also snap an end of element i without splitting.
bool SplitTouchingPair(TAnalys& s, int32_t i, int32_t j);
bool SplitCrossingPair(TAnalys& s, int32_t i, int32_t j);
// The part of JoinPoints that moves the ends of element j within 12 of an end of element i.
void JoinEndsOnto(TAnalys& s, int32_t i, int32_t j);
// The part of JoinPoints that deletes the elements of length 0.
void DeleteZeroLength(TAnalys& s);
