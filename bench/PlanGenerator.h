#pragma once
// Large plans for benchmarks: the office floor of the sample plans.
#include "document/PlanDocument.h"

#include <cstdint>

// Makes the office floor of `rooms` rooms the document's plan. Returns the width and height of a
// surface that holds the whole plan, in units.
int32_t PutOfficeFloor(TPlanDocument& document, int rooms);
