#pragma once
// Placing a new element with the palette's values.
#include "model/QuadGeometry.h"

#include <array>
#include <cstdint>

// Adds an element of the kind (1..8) with its first corner at the point, built from the kind's
// page. Returns its number; the step is the caller's to record.
int32_t PlaceElement(uint8_t kind, int32_t x, int32_t y);

// Adds an element of the kind with these corners, built from the kind's page. A door or window
// cuts the wall under it unless the editor's options say otherwise. Returns its number.
int32_t AddFromPage(uint8_t kind, const std::array<TPlanPoint, 4>& corners, TSnap snap);

// After a placement: back to the edit tool, unless the options keep the tool chosen.
void EndPlacing(uint8_t kind);
