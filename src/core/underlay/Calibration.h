#pragma once
// The steps that place an underlay on the plan. Each takes the map from source units to plan
// units as it is and gives the map after the step; points are in source units unless named
// plan. A step that cannot be done raises rt::InputError with the reason.
#include "underlay/Underlay.h"

#include <QPointF>
#include <QTransform>

// Scale: a and b lie metres apart. The map keeps its turn, and a stays where it was on the plan.
QTransform ScaledByTwoPoints(const QTransform& toPlan, QPointF a, QPointF b, double metres);

// Origin: the source point lands on the plan point; scale and turn are kept.
QTransform MovedToPoint(const QTransform& toPlan, QPointF source, QPointF plan);

// Straighten: the line from a to b turns about a to the nearest horizontal or vertical.
QTransform Straightened(const QTransform& toPlan, QPointF a, QPointF b);

// A PDF page drawn at a sheet scale of 1:denominator: one point of the page is denominator
// points of the real world. The map keeps its turn, and the page's corner stays where it was.
QTransform AtSheetScale(const TUnderlaySource& source, const QTransform& toPlan, int denominator);

// The map's scale: plan units per source unit.
double PlanUnitsPerSourceUnit(const QTransform& toPlan);

// A drawing just loaded and shown: an image at one plan unit a pixel, a PDF page at a sheet scale
// of 1:100, its top left corner at the plan's origin, not locked; a DXF drawing by its units where
// the DXF import lays it, locked.
TUnderlay NewUnderlay(const TUnderlaySource& source);
