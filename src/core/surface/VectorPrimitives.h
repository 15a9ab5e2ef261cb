#pragma once
// The surface's primitives drawn as vectors in plan units, for documents (PDF, SVG, paper). Line
// widths are plan units too, so a picture fitted to a page keeps its proportions.
#include "surface/Colour.h"

#include <QLineF>
#include <QPolygonF>

class QPainter;

void VectorPixel(QPainter& p, int32_t x, int32_t y, TColor colour);
void VectorLine(QPainter& p, const QLineF& line, int style, TColor colour, int width);
void VectorQuad(QPainter& p, const QPolygonF& quad, TColor colour);
void VectorDisc(QPainter& p, int32_t x, int32_t y, int radius, TColor colour);
