#pragma once
// The plan as a picture file: a PNG drawn as the canvas shows it in edit mode at a scale of 1, 2
// or 4, or an SVG drawn as vectors. Both frame the plan alike (its bounds and a margin), the grid
// under it if asked for.
#include "document/PlanLists.h"
#include "underlay/Underlay.h"

#include <QByteArray>
#include <QImage>

// Draws on a surface of its own (the canvas's surface, if any, is left as it was): the whole
// extent from the origin, the grid under the plan, as the canvas shows it; an underlay, when given,
// lies under the grid.
QImage PlanBitmap(const TPlanLists& plan, uint8_t scale, const TUnderlay* underlay = nullptr);

// The plan's bounds and a margin, at the scale, with or without the grid.
QImage FramedPlanBitmap(const TPlanLists& plan, uint8_t scale, bool grid, const TUnderlay* underlay = nullptr);

QByteArray PngBytes(const QImage& image);

// Well-formed SVG whose user units are plan units, framed as FramedPlanBitmap; every element is
// at least one <path>.
QByteArray PlanSvg(const TPlanLists& plan, const std::string& title, bool grid = false,
                   const TUnderlay* underlay = nullptr);
