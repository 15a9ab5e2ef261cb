/*
 * Turns lengths in plan units into metre texts with two decimals.
 */
#include "model/PlanUnits.h"

#include "platform/Translate.h"

#include <cstdio>

std::string MetresNumber(double units)
{
    char text[32];
    // 47 units give 2.35; -0.05 units give -0.0025, which prints as -0.00 and needs the correction
    // below.
    std::snprintf(text, sizeof text, "%.2f", units / PlanUnitsPerMetre);
    // Minus zero reads as zero.
    return std::string(text) == "-0.00" ? "0.00" : text;
}

std::string MetresText(double units) { return MetresNumber(units) + " " + Translate("Units", "м"); }
