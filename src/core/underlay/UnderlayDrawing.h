#pragma once
// The underlay on the drawing surface, under the grid.
#include "underlay/Underlay.h"

// Draws the underlay when it is shown, with its opacity over the white sheet: its picture, or the
// lines of its DXF layers that are not hidden.
void DrawUnderlay(const TUnderlay& underlay);

// Grows the surface so that the drawing shows whole, as far as the surface may grow.
void ExtendToUnderlay(const TUnderlay& underlay);
