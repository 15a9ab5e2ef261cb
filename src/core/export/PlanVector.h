#pragma once
// The plan as a vector picture: the elements' own drawing, recorded in plan units, without the
// grid. Documents fit it to a page or cut it into pages.
#include "document/PlanLists.h"

#include <QPicture>
#include <QRectF>

#include <functional>

class QPainter;

// Records what draw paints through the surface's primitives, in plan units.
QPicture VectorPicture(const std::function<void()>& draw);

// Records every element in order A, as the canvas draws it, warning marks included.
QPicture PlanVectorPicture(const TPlanLists& plan);

// The part of the plan the picture covers, with a margin of 10 plan units; an empty plan gives
// a small square at the origin.
QRectF PlanArea(const QPicture& picture);

// Plays the picture so that one plan unit is one unit of the painter's current coordinates.
void DrawInPlanUnits(QPainter& p, const QPicture& picture);

// Draws the part area of the picture into target (device units), scaled by scale (device units
// per plan unit) from target's top left corner, clipped to target.
void PaintPlanPart(QPainter& p, const QPicture& picture, const QRectF& area, const QRectF& target, double scale);
