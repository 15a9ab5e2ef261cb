#pragma once
// Placing a new element with the palette's values.
#include <cstdint>

// Adds an element of the kind (1..8) with its first corner at the point, built from the kind's
// page, and hands back to the edit tool.
void PlaceElement(uint8_t kind, int32_t x, int32_t y);
