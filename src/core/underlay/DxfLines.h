#pragma once
// A DXF drawing as an underlay: its lines per layer, laid by the drawing's own units (20 plan
// units a metre), so it needs no calibration by clicks.
#include "dxf/DxfDrawing.h"
#include "model/PlanPoint.h"
#include "underlay/Underlay.h"

#include <QByteArray>
#include <QTransform>

#include <string>
#include <string_view>

// The bytes look like a DXF file: a text one, or the binary DXF or DWG the reader refuses with
// its own message.
bool LooksLikeDxf(std::string_view bytes);

// The lines per layer of a drawing read from bytes, which the source keeps. A drawing with no
// lines raises rt::InputError.
TUnderlaySource DxfLinesSource(const TDxfDrawing& drawing, const QByteArray& bytes, const std::string& fileName);

// Where the file's origin falls on the plan when nothing else says: the drawing's extent starts
// 30 units inside the plan's top left corner, and the file's grid stays the plan's grid.
// Raises rt::InputError when the drawing is too far out to fit the plan.
TPlanPoint DxfPlanOrigin(const TDxfBox& extent, double planUnitsPerUnit);

// A DXF source laid with the file's origin at a plan point, planUnitsPerUnit plan units to one
// unit of the drawing.
QTransform DxfToPlan(double planUnitsPerUnit, TPlanPoint origin);

// The plan units in one unit of the source's drawing.
double PlanUnitsPerDxfUnit(const TUnderlaySource& source);

// Whether the underlay draws the layer.
bool LayerShown(const TUnderlay& underlay, const std::string& layer);
