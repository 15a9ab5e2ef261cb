#pragma once
// Walls found in the lines of a drawing's wall layers, in millimetres with the plan's axes.
#include "import/Segments.h"

#include <vector>

// The lines of the wall layers: open paths as their pieces, closed outlines whole.
struct TWallLines {
    std::vector<TSeg> Lines;
    std::vector<std::vector<TVec>> Outlines;
};

struct TWallPiece {
    TSeg Centre;       // the wall's centre line
    double Thickness;  // millimetres
};

// Faces of one wall lie this far apart at least and at most.
inline constexpr double MinFaceGap = 50, MaxFaceGap = 600;

// A thin closed outline of four corners is one wall; two parallel lines MinFaceGap…MaxFaceGap
// apart are the faces of one wall along their overlap; a lone line is a wall of
// `defaultThickness` on it. Pieces that meet at a corner or end on another piece are joined.
std::vector<TWallPiece> TraceWalls(const TWallLines& lines, double defaultThickness);
