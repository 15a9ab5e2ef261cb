#pragma once
// Drawing beyond a click: walls by dragging, the room outline, the ruler, and the cross where the
// point in hand will land, with its measures for the status line.
#include "model/PlanPoint.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* StepOutline = QT_TRANSLATE_NOOP("UndoStep", "контур помещения");

// A drawn end within this many degrees of horizontal or vertical is held on that line.
inline constexpr double StraightWithin = 10.0;

// The end moved onto the horizontal or vertical line through `from` when the line from `from`
// lies within StraightWithin degrees of it.
TPlanPoint KeptStraight(TPlanPoint from, TPlanPoint to);

using TStripCorners = std::array<TPlanPoint, 4>;

// One wall per side of the closed outline through the corners, turned so that each wall lies
// inside the outline and neighbours share the corner on the outline. A corner repeating the one
// before counts once; fewer than three corners give none.
std::vector<TStripCorners> OutlineWalls(std::vector<TPlanPoint> corners);

// The press with the wall tool placed the wall with that number: a drag draws it from its first
// corner to the mouse; a click leaves it as placed.
void BeginWallDraw(int32_t number, TPlanPoint press);
void DrawWallTo(int32_t x, int32_t y);
void EndWallDraw(int32_t x, int32_t y);

// The room outline: a corner per click; closing makes the walls as one step.
void AddOutlineCorner(int32_t x, int32_t y);
void CloseOutline();
// Gives up the corners clicked so far; false when there were none.
bool CancelOutline();

// The ruler: from the press to the mouse.
void BeginRuler(int32_t x, int32_t y);
void RulerTo(int32_t x, int32_t y);
// "5.00 м, 30°": the distance in metres and the angle counter-clockwise from the right.
std::string RulerText(TPlanPoint from, TPlanPoint to);

// After any mouse event: where the point in hand will land, and the measures shown beside the
// hover text (the landing point and the length of the element under the mouse, in metres).
void UpdateLanding(int32_t x, int32_t y);
std::string MeasureText(int32_t x, int32_t y);

// The cross, the outline so far and the ruler's line, under the elements.
void DrawMarks();
