#pragma once
// The project record and every element of a plan as JSON (what `info` prints).
#include "document/PlanDocument.h"

#include <QJsonObject>

// {"project": {...}, "elements": [...]}: the elements in order B, each with the record fields of
// its kind under their own names.
QJsonObject PlanJson(const TPlanDocument& plan);
