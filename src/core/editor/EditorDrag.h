#pragma once
// The rubber band and the move test of a drag on the plan.
#include <cstdint>

// Starts the band at the point: both corners there.
void StartBand(int32_t x, int32_t y);
// While the band is active: its second corner follows the point and it selects what it encloses.
void UpdateBand(int32_t x, int32_t y);
// The band's four sides, under the elements.
void DrawBand();
// Whether the selection may follow the point. Raises the point to at least (5, 5) unless the
// band is active.
bool MoveAllowed(int32_t& x, int32_t& y);
