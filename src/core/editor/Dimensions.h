#pragma once
// An element's dimensions in metres and degrees, as the palette's "Размеры" group shows and
// edits them: the first corner, the length of side 1-2, the width from corner 1 to corner 4, and
// the direction of side 1-2 counter-clockwise from the right (for a detector, its aim).
#include "model/QuadGeometry.h"

#include <QtGlobal>

#include <optional>
#include <string>

inline constexpr const char* StepDimensions = QT_TRANSLATE_NOOP("UndoStep", "размеры");

enum class TDimension { X, Y, Length, Width, Angle };

struct TDimensions {
    double X = 0, Y = 0, Length = 0, Width = 0; // metres
    double Angle = 0;                           // degrees, 0 up to 360
};

TDimensions DimensionsOf(const TCorners& corners);

// The corners with one dimension set: corners 1 and 2 go to the nearest grid point (to the
// nearest unit when the grid is off), corners 3 and 4 lie the width away from them.
TCorners WithDimension(const TCorners& corners, TDimension which, double value, TSnap snap);

// The one selected element's dimensions; none unless exactly one element is selected.
std::optional<TDimensions> SelectedDimensions();

// A typed value for a dimension of the one selected element, applied as one undo step. A text
// that is not a number, or a value that breaks a limit of the element (the plan's extent, a
// length of at least one grid step, a perimeter system's maximum distance), is refused with a
// message naming the limit.
void TypeDimension(TDimension which, const std::string& text);

// The field's text: metres with two decimals, degrees with one.
std::string DimensionText(const TDimensions& d, TDimension which);
