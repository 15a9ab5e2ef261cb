#pragma once
// The plan's underlay as JSON (what `info` adds when a plan has one).
#include "underlay/Underlay.h"

#include <QJsonObject>

// {"kind", "file", "page", "bytes", "width", "height", "opacity", "shown", "locked",
//  "calibration": {"matrix": [m11, m12, m21, m22, dx, dy], "planUnitsPerSourceUnit", "metresPerSourceUnit"},
//  and for a DXF drawing "layers": [{"name", "lines", "shown"}]}
QJsonObject UnderlayJson(const TUnderlay& underlay);
