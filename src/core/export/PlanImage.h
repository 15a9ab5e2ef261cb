#pragma once
// The plan as a picture file: a PNG drawn as the canvas shows it in edit mode (the grid, then the
// plan) at a scale of 1, 2 or 4, or an SVG drawn as vectors.
#include "document/PlanLists.h"
#include "underlay/Underlay.h"

#include <QByteArray>
#include <QImage>

// Draws on a surface of its own (the canvas's surface, if any, is left as it was); an underlay,
// when given, lies under the grid.
QImage PlanBitmap(const TPlanLists& plan, uint8_t scale, const TUnderlay* underlay = nullptr);

QByteArray PngBytes(const QImage& image);

// Well-formed SVG whose user units are plan units; every element is at least one <path>.
QByteArray PlanSvg(const TPlanLists& plan, const std::string& title, const TUnderlay* underlay = nullptr);
