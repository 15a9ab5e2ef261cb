#pragma once
// A generated floor drawing for the DXF benchmarks: a grid of rooms with walls drawn as face
// pairs, a door block in a gap of each room's lower wall and a window on each left wall.
#include <string>

// At least `entities` entities; returns the DXF text.
std::string DxfFloor(int entities);
